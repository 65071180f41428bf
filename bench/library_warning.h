// Google Benchmark warns on its error stream when the library itself was built without NDEBUG, as
// Debian's is. While one of these lives, that stream passes through unchanged, and the warning is
// followed by a line that says what it means for these tables.
#pragma once

#include <streambuf>
#include <string>

namespace xinghe {

class LibraryWarningNote : std::streambuf {
 public:
  LibraryWarningNote();
  ~LibraryWarningNote() override;
  LibraryWarningNote(const LibraryWarningNote&) = delete;
  LibraryWarningNote& operator=(const LibraryWarningNote&) = delete;

 private:
  int overflow(int character) override;
  int sync() override;
  void PassOn();

  std::streambuf* const passed_to_;
  std::string line_;
};

}  // namespace xinghe
