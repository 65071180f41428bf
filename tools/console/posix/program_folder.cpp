/*
 * Follows Linux's link to the running executable, whatever the working directory.
 */
#include "console/program_folder.h"

namespace xinghe {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace xinghe
