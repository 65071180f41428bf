/*
 * Checks the command line that restarts the host, using fake processes that record it instead of
 * running it.
 */
#include "host/host_restart.h"

#include <gmock/gmock.h>

#include "platform/code_pages.h"

namespace xinghe {
namespace {

struct FakeProcesses : Processes {
  std::uint32_t QueryProcessId() override { return id; }
  std::u16string ExecutablePath() override { return path; }
  // Appends, so a second start would show up in the compared text.
  void StartHidden(std::u16string command_line) override { started += Utf16ToGbk(command_line); }

  std::uint32_t id = 0;
  std::u16string path;
  std::string started;
};

std::string RestartCommand(std::uint32_t id, const char16_t* path) {
  FakeProcesses processes;
  processes.id = id;
  processes.path = path;
  RestartHost(processes);
  return processes.started;
}

TEST(HostRestart, NamesTheProcessOrElseItsProgram) {
  EXPECT_EQ(RestartCommand(512, uR"(D:\我的 bot\host.exe)"),
            R"(cmd /c taskkill /f /pid 512 &start "" "D:\我的 bot\host.exe" &exit)");
  // Without a process id the program is ended by its file name, quoted because of the space.
  EXPECT_EQ(RestartCommand(0, uR"(D:\bot\my host.exe)"),
            R"(cmd /c taskkill /f /im "my host.exe" &start "" "my host.exe" &exit)");
}

TEST(HostRestart, DoesNotEndAHostThatItCouldNotStartAgain) {
  // The id alone would be enough to end the host, but with no path nothing is run.
  EXPECT_EQ(RestartCommand(512, u""), "");
}

}  // namespace
}  // namespace xinghe
