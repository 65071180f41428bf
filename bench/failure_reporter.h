// What Google Benchmark shows of a run. By default only the benchmarks that failed, each with its
// reason and the command that runs it again alone: the library's machine context, its warnings and
// its table of iterations would repeat the benchmark's own tables, or say nothing about them. Where
// a format was asked of the library, its own report as well. Either way the failures are counted,
// and what the library says before it runs anything, such as that a filter matched nothing, is
// kept back for the benchmark to say in its own words.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace xinghe {

class FailureReporter : public benchmark::BenchmarkReporter {
 public:
  // `command` runs the same plan, as in "scripts/bench --large"; `library_report`, unless null,
  // gets every run too.
  FailureReporter(std::string command, std::unique_ptr<BenchmarkReporter> library_report);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  int Count() const { return count_; }
  // What the library said before it ran anything, or nothing.
  std::string Complaint() const { return complaint_.str(); }

 private:
  const std::string command_;
  const std::unique_ptr<BenchmarkReporter> library_report_;
  std::ostringstream complaint_;
  int count_ = 0;
};

}  // namespace xinghe
