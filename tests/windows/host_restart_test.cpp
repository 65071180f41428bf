/*
 * Starts a copy of a small host program and waits until that process has ended and a named event
 * is set. The copy's name has spaces, an ampersand and Chinese characters, which the restart has
 * to cope with.
 */
#include <gmock/gmock.h>
#include <windows.h>

#include "platform/system_files.h"
#include "support/scratch_folder.h"

namespace xinghe {
namespace {

TEST(RealHostRestart, EndsTheHostAndStartsItAgain) {
  constexpr DWORD kPatience = 240'000;  // Less than the host waits to be ended.
  const ScratchFolder folder;
  const Path program = folder.path() / u"我的 host & co.exe";
  std::filesystem::copy_file(SystemFiles().HostFolder() / "xinghe-throwaway-host.exe", program);
  // Created before the host starts, so that it is there to be signalled.
  const HANDLE restarted = CreateEventW(nullptr, TRUE, FALSE, L"xinghe-host-has-restarted");

  // An array, because CreateProcessW may write to its command line.
  wchar_t command_line[] = L"host first";
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION host;
  ASSERT_TRUE(CreateProcessW(program.c_str(), command_line, nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &host));

  const HANDLE ended_and_restarted[] = {host.hProcess, restarted};
  EXPECT_EQ(WaitForMultipleObjects(2, ended_and_restarted, TRUE, kPatience), WAIT_OBJECT_0);
  for (const HANDLE handle : {host.hProcess, host.hThread, restarted}) CloseHandle(handle);
}

}  // namespace
}  // namespace xinghe
