/*
 * Makes a randomly named folder that lasts as long as its object, and reads and writes whole files
 * as raw bytes. ReadFolder takes a snapshot that two moments can be compared by, and
 * WriteWholeFile finishes with GiveUniqueWriteTime.
 */
#include "support/scratch_folder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/code_pages.h"

namespace xinghe {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : ScratchFolder(Path("/dev/shm").is_absolute() && fs::is_directory("/dev/shm")
                        ? "/dev/shm"
                        : fs::temp_directory_path()) {}

ScratchFolder::ScratchFolder(const Path& parent) {
  // A name that is already taken makes create_directory return false, and another is drawn; a real
  // error throws.
  do {
    path_ = parent / ("xinghe-" + std::to_string(std::random_device()()));
  } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

FolderContents ReadFolder(const Path& folder) {
  FolderContents contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    contents[Utf16ToGbk(entry.path().filename().u16string())] = ReadWholeFile(entry.path());
  }
  return contents;
}

std::string ReadWholeFile(const Path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

void WriteWholeFile(const Path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary) << text;
  GiveUniqueWriteTime(file);
}

void GiveUniqueWriteTime(const Path& file) {
  static const auto start = fs::file_time_type::clock::now();
  static std::atomic<int> writes = 0;
  // Counts back from the first call: one second before it, then two.
  fs::last_write_time(file, start - std::chrono::seconds(++writes));
}

}  // namespace xinghe
