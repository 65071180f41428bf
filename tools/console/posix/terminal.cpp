/*
 * Reads and prints UTF-8 on the terminal's side and GBK on the plugin's, and drops the CR of a
 * line that ended in CR LF.
 */
#include "console/terminal.h"

#include <unistd.h>

#include <iostream>

#include "platform/code_pages.h"

namespace xinghe {

bool IsInteractive() { return isatty(STDIN_FILENO); }

std::optional<std::string> WindowPlace() { return std::nullopt; }

std::optional<std::string> ReadLine() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  if (line.ends_with('\r')) line.pop_back();
  return Utf8ToGbk(line);
}

void Print(std::string_view text) { std::cout << GbkToUtf8(text) << std::flush; }

}  // namespace xinghe
