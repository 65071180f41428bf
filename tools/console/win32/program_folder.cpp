#include "console/program_folder.h"

#include <windows.h>

#include <string>

namespace xinghe {

std::filesystem::path ProgramFolder() {
  std::wstring path(32768, L'\0');  // The longest path that Windows has.
  path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
  return std::filesystem::path(path).parent_path();
}

}  // namespace xinghe
