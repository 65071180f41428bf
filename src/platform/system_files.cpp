#include "platform/system_files.h"

namespace xinghe {

bool SystemFiles::CreateDirectoryTree(const Path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return std::filesystem::is_directory(folder, ignored);
}

std::vector<Path> SystemFiles::List(const Path& folder) {
  std::vector<Path> paths;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  if (error && error != std::errc::no_such_file_or_directory) throw FileError("cannot list");
  return paths;
}

}  // namespace xinghe
