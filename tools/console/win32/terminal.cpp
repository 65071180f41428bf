#include "console/terminal.h"

#include <windows.h>

#include "platform/code_pages.h"
#include "text/join.h"

namespace xinghe {
namespace {

bool IsConsole(DWORD stream) {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(stream), &mode);
}

template <typename Unit>
std::optional<std::basic_string<Unit>> ReadUnits(auto read) {
  std::basic_string<Unit> line;
  for (Unit unit; true; line += unit) {
    DWORD count = 0;
    if (!read(GetStdHandle(STD_INPUT_HANDLE), &unit, 1, &count, nullptr) || count == 0) {
      if (line.empty()) return std::nullopt;
      break;
    }
    if (unit == '\n') break;
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

DWORD WINAPI ReadLineInto(void* result) {
  auto& line = *static_cast<std::optional<std::string>*>(result);
  if (IsInteractive()) {
    if (const auto typed = ReadUnits<char16_t>(ReadConsoleW)) line = Utf16ToGbk(*typed);
  } else if (const auto piped = ReadUnits<char>(ReadFile)) {
    line = Utf8ToGbk(*piped);
  }
  return 0;
}

}  // namespace

bool IsInteractive() { return IsConsole(STD_INPUT_HANDLE); }

// Under Wine the windows go to an X display, which Windows itself does not have. scripts/wine marks
// the one that it starts where there is none, as nobody can see that one.
std::optional<std::string> WindowPlace() {
  const auto variable = [](const wchar_t* name) {
    wchar_t value[256];
    const DWORD size = GetEnvironmentVariableW(name, value, std::size(value));
    return size < std::size(value) ? Utf16ToGbk(std::u16string(value, value + size)) : "";
  };
  const std::string display = variable(L"DISPLAY");
  if (display.empty()) return "the desktop";
  if (variable(L"XINGHE_VIRTUAL_DISPLAY").empty()) return Join("the display ", display);
  return Join("the virtual display ", display,
              ", which nothing shows; to see them, play where DISPLAY is set");
}

// Another thread waits for the line, so that this one can run a message loop as a host does.
std::optional<std::string> ReadLine() {
  std::optional<std::string> line;
  const HANDLE reader = CreateThread(nullptr, 0, ReadLineInto, &line, 0, nullptr);
  if (!reader) return std::nullopt;
  while (MsgWaitForMultipleObjects(1, &reader, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  WaitForSingleObject(reader, INFINITE);
  CloseHandle(reader);
  return line;
}

void Print(std::string_view text) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD count;
  if (IsConsole(STD_OUTPUT_HANDLE)) {
    const std::u16string wide = GbkToUtf16(text);
    WriteConsoleW(output, wide.data(), wide.size(), &count, nullptr);
  } else {
    const std::string bytes = GbkToUtf8(text);
    WriteFile(output, bytes.data(), bytes.size(), &count, nullptr);
  }
}

}  // namespace xinghe
