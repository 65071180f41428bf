#include "platform/processes.h"

#include <windows.h>

namespace xinghe {

std::uint32_t SystemProcesses::QueryProcessId() { return GetCurrentProcessId(); }

std::u16string SystemProcesses::ExecutablePath() {
  constexpr DWORD kLongestPath = 32768;
  std::u16string path(kLongestPath, u'\0');
  path.resize(GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()), kLongestPath));
  return path;
}

void SystemProcesses::StartHidden(std::u16string command_line) {
  STARTUPINFOW startup{
      .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_HIDE};
  PROCESS_INFORMATION started;
  // A console of its own, so that it outlives a host that has one.
  if (CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(command_line.data()), nullptr, nullptr,
                     FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started)) {
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
  }
}

}  // namespace xinghe
