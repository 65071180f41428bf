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

// One of the library's own reports, with the same counters in every run: the library drops those
// of a run that failed, and its CSV report stops at a run with a counter that the first run lacked.
class LibraryReport : public benchmark::BenchmarkReporter {
 public:
  // `counters` are those that every run sets; a run that lacks one gets it as 0.
  LibraryReport(std::unique_ptr<BenchmarkReporter> report, std::vector<std::string> counters);
  // The report that the library makes for a file in `format`: console, json or csv.
  static std::unique_ptr<LibraryReport> ForFile(const std::string& format,
                                                std::vector<std::string> counters);

  // Hands the streams that the library gave this report on to the one that it wraps.
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  const std::unique_ptr<BenchmarkReporter> report_;
  const std::vector<std::string> counters_;
};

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
