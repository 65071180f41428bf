#include "bench/failure_reporter.h"

#include <iostream>
#include <utility>

namespace xinghe {

LibraryReport::LibraryReport(std::unique_ptr<BenchmarkReporter> report,
                             std::vector<std::string> counters)
    : report_(std::move(report)), counters_(std::move(counters)) {}

std::unique_ptr<LibraryReport> LibraryReport::ForFile(const std::string& format,
                                                      std::vector<std::string> counters) {
  std::unique_ptr<BenchmarkReporter> report;
  if (format == "console") {
    report = std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
  }
  if (format == "json") report = std::make_unique<benchmark::JSONReporter>();
    // The library warns that it may drop the format one day; until then it is what --help offers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (format == "csv") report = std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
  if (!report) return nullptr;
  return std::make_unique<LibraryReport>(std::move(report), std::move(counters));
}

bool LibraryReport::ReportContext(const Context& context) {
  report_->SetOutputStream(&GetOutputStream());
  report_->SetErrorStream(&GetErrorStream());
  return report_->ReportContext(context);
}

void LibraryReport::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> complete = runs;
  for (Run& run : complete) {
    for (const std::string& counter : counters_) run.counters.try_emplace(counter, 0);
  }
  report_->ReportRuns(complete);
}

void LibraryReport::Finalize() { report_->Finalize(); }

FailureReporter::FailureReporter(std::string command,
                                 std::unique_ptr<BenchmarkReporter> library_report)
    : command_(std::move(command)), library_report_(std::move(library_report)) {
  // The library says only this reporter's error stream before the runs; the reports have their
  // own.
  SetErrorStream(&complaint_);
}

bool FailureReporter::ReportContext(const Context& context) {
  return !library_report_ || library_report_->ReportContext(context);
}

void FailureReporter::ReportRuns(const std::vector<Run>& runs) {
  if (library_report_) library_report_->ReportRuns(runs);
  for (const Run& run : runs) {
    if (!run.error_occurred) continue;
    // The library's whole name goes on after the size, as in "sign-in/1000/iterations:41/
    // manual_time", and an unanchored filter would choose sign-in/10000 too.
    const std::string name = run.run_name.function_name + '/' + run.run_name.args;
    std::cerr << name << " failed: " << run.error_message << "\nTo run it again alone: " << command_
              << " --benchmark_filter='^" << name << "/'\n";
    ++count_;
  }
}

void FailureReporter::Finalize() {
  if (library_report_) library_report_->Finalize();
}

}  // namespace xinghe
