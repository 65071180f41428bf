#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace xinghe {
namespace {

FileStamp StampOf(const struct stat& status) {
  return {.identity = status.st_ino,
          .size = static_cast<std::uint64_t>(status.st_size),
          .write_time = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

class OpenFile {
 public:
  OpenFile(const Path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) throw FileError("cannot open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  int descriptor() const { return descriptor_; }

  FileStamp Stamp() const {
    struct stat status;
    if (fstat(descriptor_, &status) != 0) throw FileError("cannot examine");
    return StampOf(status);
  }

 private:
  int descriptor_;
};

// A rename survives a power cut only once its folder is flushed. It has happened either way, so a
// failure here is not reported.
void FlushFolder(const Path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

Path SystemFiles::HostFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path SystemFiles::Canonical(const Path& path) {
  std::error_code error;
  Path canonical = std::filesystem::weakly_canonical(path, error);
  if (error) throw FileError("cannot resolve");
  return canonical;
}

std::optional<FileStamp> SystemFiles::Stamp(const Path& file) {
  struct stat status;
  if (stat(file.c_str(), &status) == 0) return StampOf(status);
  if (errno == ENOENT) return std::nullopt;
  throw FileError("cannot examine");
}

// Neither an open file nor its permissions stand in the way of a rename here.
std::optional<FileStamp> SystemFiles::StampIfReplaceable(const Path& file) {
  return SystemFiles::Stamp(file);
}

std::string SystemFiles::Read(const Path& file) {
  const OpenFile input(file, O_RDONLY);
  std::string text(input.Stamp().size, '\0');
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t count = read(input.descriptor(), &text[done], text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw FileError("cannot read");
    done += count;
  }
  return text;
}

FileStamp SystemFiles::Write(const Path& file, std::span<const std::string_view> pieces) {
  const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
  for (std::string_view rest : pieces) {
    while (!rest.empty()) {
      const ssize_t count = write(output.descriptor(), rest.data(), rest.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) throw FileError("cannot write");
      rest.remove_prefix(count);
    }
  }
  if (fsync(output.descriptor()) != 0) throw FileError("cannot flush");
  return output.Stamp();
}

void SystemFiles::Replace(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) throw FileError("cannot rename");
  FlushFolder(to.parent_path());
}

void SystemFiles::Remove(const Path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) throw FileError("cannot remove");
}

}  // namespace xinghe
