#include "bench/failure_reporter.h"

#include <iostream>
#include <utility>

namespace xinghe {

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
