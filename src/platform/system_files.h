// The real file system. What the standard library does alike on every system is in
// system_files.cpp, the rest in win32/ and posix/.
#pragma once

#include "platform/file_system.h"

namespace xinghe {

class SystemFiles : public FileSystem {
 public:
  Path HostFolder() override;
  bool CreateDirectoryTree(const Path& folder) override;
  Path Canonical(const Path& path) override;
  std::vector<Path> List(const Path& folder) override;

  std::optional<FileStamp> Stamp(const Path& file) override;
  std::optional<FileStamp> StampIfReplaceable(const Path& file) override;
  std::string Read(const Path& file) override;
  FileStamp Write(const Path& file, std::span<const std::string_view> pieces) override;
  void Replace(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
};

}  // namespace xinghe
