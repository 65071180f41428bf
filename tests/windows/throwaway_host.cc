// A host for the restart test. Its first run restarts itself and waits to be ended. Its second run
// tells the test that it has come.
#include <windows.h>

#include <string_view>

#include "host/host_restart.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "first") {
    xinghe::SystemProcesses processes;
    xinghe::RestartHost(processes);
    Sleep(300'000);
    return 0;
  }
  SetEvent(OpenEventW(EVENT_MODIFY_STATE, FALSE, L"xinghe-host-has-restarted"));
  return 0;
}
