#include "bench/failure_reporter.h"

#include <ostream>

namespace xinghe {

void FailureReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      GetErrorStream() << run.benchmark_name() << " failed: " << run.error_message << '\n';
    }
  }
}

}  // namespace xinghe
