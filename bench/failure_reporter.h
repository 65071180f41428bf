// What Google Benchmark shows of a run while this benchmark prints its own tables: only the
// benchmarks that failed, each with its reason. The library's machine context, its warnings and its
// table of iterations would repeat the tables, or say nothing about them.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace xinghe {

class FailureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;

  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace xinghe
