#include "bench/failure_reporter.h"

#include <ostream>

namespace xinghe {

void FailureReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (!run.error_occurred) continue;
    // In the form that --benchmark_filter takes, to run it again alone.
    GetErrorStream() << run.run_name.function_name << '/' << run.run_name.args
                     << " failed: " << run.error_message << '\n';
    ++count_;
  }
}

}  // namespace xinghe
