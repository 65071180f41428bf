#include "platform/system_files.h"

#include <windows.h>

namespace xinghe {
namespace {

constexpr DWORD kLongestPath = 32768;

// A virus scanner, an indexer or an editor may hold a file for a moment; this outwaits it.
bool SucceedsSoon(auto attempt) {
  constexpr int kAttempts = 20;
  constexpr DWORD kPauseMilliseconds = 25;
  for (int attempts = 1; !attempt(); ++attempts) {
    const DWORD error = GetLastError();
    const bool is_held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                         error == ERROR_ACCESS_DENIED;
    if (!is_held || attempts == kAttempts) return false;
    Sleep(kPauseMilliseconds);
  }
  return true;
}

bool FailedAsMissing() {
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::uint64_t Combine(DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; }

class OpenFile {
 public:
  // Opens files and folders alike. A missing one is no failure: see exists().
  OpenFile(const Path& path, DWORD access, DWORD disposition = OPEN_EXISTING,
           DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) {
    const bool opened = SucceedsSoon([&] {
      handle_ = CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
      return exists();
    });
    if (!opened && !FailedAsMissing()) throw FileError("cannot open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (exists()) CloseHandle(handle_);
  }

  bool exists() const { return handle_ != INVALID_HANDLE_VALUE; }

  HANDLE handle() const {
    if (!exists()) throw FileError("cannot open");
    return handle_;
  }

  BY_HANDLE_FILE_INFORMATION Facts() const {
    BY_HANDLE_FILE_INFORMATION facts;
    if (!GetFileInformationByHandle(handle(), &facts)) throw FileError("cannot examine");
    return facts;
  }

  FileStamp Stamp() const {
    const BY_HANDLE_FILE_INFORMATION facts = Facts();
    const FILETIME time = facts.ftLastWriteTime;
    return {
        .identity = Combine(facts.nFileIndexHigh, facts.nFileIndexLow),
        .size = Combine(facts.nFileSizeHigh, facts.nFileSizeLow),
        .write_time = static_cast<std::int64_t>(Combine(time.dwHighDateTime, time.dwLowDateTime))};
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The path that `ask` puts into a buffer, returning its length.
Path AskPath(auto ask) {
  std::wstring path(kLongestPath, L'\0');
  const DWORD length = ask(path.data());
  if (length == 0 || length >= kLongestPath) throw FileError("cannot resolve");
  return path.substr(0, length);
}

}  // namespace

Path SystemFiles::HostFolder() {
  return AskPath([](wchar_t* path) { return GetModuleFileNameW(nullptr, path, kLongestPath); })
      .parent_path();
}

Path SystemFiles::Canonical(const Path& path) {
  const Path full = AskPath([&](wchar_t* result) {
    return GetFullPathNameW(path.c_str(), kLongestPath, result, nullptr);
  });
  const OpenFile file(full, FILE_READ_ATTRIBUTES);
  if (!file.exists()) {
    return full.has_relative_path() ? Canonical(full.parent_path()) / full.filename() : full;
  }
  return AskPath([&](wchar_t* result) {
    return GetFinalPathNameByHandleW(file.handle(), result, kLongestPath, FILE_NAME_NORMALIZED);
  });
}

std::optional<FileStamp> SystemFiles::Stamp(const Path& file) {
  const OpenFile examined(file, FILE_READ_ATTRIBUTES);
  if (!examined.exists()) return std::nullopt;
  return examined.Stamp();
}

// Windows replaces neither a file that anybody has open nor one that is marked read-only.
std::optional<FileStamp> SystemFiles::StampIfReplaceable(const Path& file) {
  constexpr DWORD kWithNobody = 0;
  const OpenFile alone(file, DELETE | FILE_READ_ATTRIBUTES, OPEN_EXISTING, kWithNobody);
  if (!alone.exists()) return std::nullopt;
  if (alone.Facts().dwFileAttributes & FILE_ATTRIBUTE_READONLY) throw FileError("read-only");
  return alone.Stamp();
}

std::string SystemFiles::Read(const Path& file) {
  const OpenFile input(file, GENERIC_READ);
  const std::uint64_t size = input.Stamp().size;
  if (size > MAXLONG) throw FileError("too large");
  std::string text(static_cast<std::size_t>(size), '\0');
  DWORD count = 0;
  if (!ReadFile(input.handle(), text.data(), text.size(), &count, nullptr) || count != size) {
    throw FileError("cannot read");
  }
  return text;
}

FileStamp SystemFiles::Write(const Path& file, std::span<const std::string_view> pieces) {
  {
    const OpenFile output(file, GENERIC_WRITE, CREATE_ALWAYS);
    for (const std::string_view piece : pieces) {
      DWORD count = 0;
      if (!WriteFile(output.handle(), piece.data(), piece.size(), &count, nullptr) ||
          count != piece.size()) {
        throw FileError("cannot write");
      }
    }
    if (!FlushFileBuffers(output.handle())) throw FileError("cannot flush");
  }
  // The write time is final only once the file is closed.
  return OpenFile(file, FILE_READ_ATTRIBUTES).Stamp();
}

void SystemFiles::Replace(const Path& from, const Path& to) {
  constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (!SucceedsSoon([&] { return MoveFileExW(from.c_str(), to.c_str(), kFlags); })) {
    throw FileError("cannot rename");
  }
}

void SystemFiles::Remove(const Path& file) {
  if (!SucceedsSoon([&] { return DeleteFileW(file.c_str()); }) && !FailedAsMissing()) {
    throw FileError("cannot remove");
  }
}

}  // namespace xinghe
