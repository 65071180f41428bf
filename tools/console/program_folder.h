// The folder of the terminal host's program file, where a host keeps its own files as well as the
// game's data.
#pragma once

#include <filesystem>

namespace xinghe {

std::filesystem::path ProgramFolder();

}  // namespace xinghe
