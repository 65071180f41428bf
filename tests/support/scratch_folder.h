// A temporary folder, and plain access to files that goes past the store.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace xinghe {

class ScratchFolder {
 public:
  // In memory where the system offers that, so that flushing is free.
  ScratchFolder();
  explicit ScratchFolder(const Path& parent);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// The contents of a folder's files by their GBK names.
using FolderContents = std::map<std::string, std::string>;

FolderContents ReadFolder(const Path& folder);
std::string ReadWholeFile(const Path& file);
// In place, as an editor does.
void WriteWholeFile(const Path& file, std::string_view text);

// Gives a file a write time that no other write has had. Tests write faster than a file system's
// clock ticks, which no owner does.
void GiveUniqueWriteTime(const Path& file);

}  // namespace xinghe
