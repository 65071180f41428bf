// The files of the machine, as far as the store needs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xinghe {

using Path = std::filesystem::path;

// `path` as seen from `folder`. The Windows toolchain's own operator/ takes a path that begins with
// two separators (a network path, or what Canonical() gives) for one on the drive of `folder`.
inline Path PathFrom(const Path& folder, const Path& path) {
  const auto is_separator = [](auto unit) {
    return unit == '/' || unit == Path::preferred_separator;
  };
  const auto& text = path.native();
  return text.size() >= 2 && is_separator(text[0]) && is_separator(text[1]) ? path : folder / path;
}

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Differs whenever a file has been edited or replaced. Renaming a file keeps its stamp.
struct FileStamp {
  std::uint64_t identity = 0;
  std::uint64_t size = 0;
  std::int64_t write_time = 0;  // At the full resolution of the file system.

  bool operator==(const FileStamp&) const = default;
};

// An operation that fails throws FileError, unless it says otherwise.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The folder of the program that has loaded the plugin.
  virtual Path HostFolder() = 0;
  // Creates the folder and those above it as needed; false if it does not exist afterwards.
  virtual bool CreateDirectoryTree(const Path& folder) = 0;
  // The same for every spelling of an absolute path, whether or not its file exists.
  virtual Path Canonical(const Path& path) = 0;
  // What the folder holds; nothing for a missing folder.
  virtual std::vector<Path> List(const Path& folder) = 0;

  // Nothing for a missing file.
  virtual std::optional<FileStamp> Stamp(const Path& file) = 0;
  // The same, but fails if Replace() could not overwrite the file now.
  virtual std::optional<FileStamp> StampIfReplaceable(const Path& file) = 0;
  virtual std::string Read(const Path& file) = 0;
  // Writes the pieces as the whole file and flushes them to the disk.
  virtual FileStamp Write(const Path& file, std::span<const std::string_view> pieces) = 0;
  // Renames `from` over `to` in one durable step.
  virtual void Replace(const Path& from, const Path& to) = 0;
  // A missing file is no failure.
  virtual void Remove(const Path& file) = 0;
};

}  // namespace xinghe
