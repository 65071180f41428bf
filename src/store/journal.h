// Replaces several files as one: all of them or none, also when the process is killed half way.
//
// Every new text is first staged beside its file, as NAME.staged. Then a marker that lists the
// files appears in the data folder: that is the point of no return. The staged files are renamed
// into place and the marker is removed. After a crash, staged files are finished if the marker is
// there and discarded if it is not. A single file needs no marker, as one rename is all it takes.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace xinghe {

class Journal {
 public:
  struct Change {
    Path file;  // Absolute, or relative to the data folder.
    std::vector<std::string_view> text;
    std::optional<FileStamp> stamp;  // Of the file that `text` was made from, if there was one.
  };

  Journal(FileSystem& files, Path folder) : files_(&files), folder_(std::move(folder)) {}

  // Finishes or discards what a crash or a failure left behind, and throws if it cannot. The files
  // may be read and saved only after it has returned. It is free when there is nothing to do.
  void Recover();

  // Gives the new stamp of each file. If it throws, no file has changed or will. If it returns,
  // the change is safe on the disk, though a file that somebody holds may be left to Recover().
  // A file that somebody else has written since it was read is not overwritten: the save throws.
  std::vector<FileStamp> Save(std::span<const Change> changes);

 private:
  Path Full(const Path& file) const { return PathFrom(folder_, file); }
  Path Marker() const;
  void ReplaceTogether(std::span<const Change> changes);
  void Finish(std::span<const Path> files);

  FileSystem* files_;
  Path folder_;
  bool is_tidy_ = false;
};

}  // namespace xinghe
