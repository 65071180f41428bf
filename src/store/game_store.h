// The INI files of the data folder: the whole state of the game and of its settings.
//
// The files are the truth, and an owner may edit one between any two messages. All access happens
// inside Transact(), which notices such edits and saves its own changes all or nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/mutex.h"
#include "store/ini_document.h"
#include "store/journal.h"

namespace xinghe {

// What a player is told when his command could not be saved, and so changed nothing.
inline constexpr std::string_view kSaveFailedAnswer = "数据保存失败，本次操作未生效，请稍后再试！";

struct Section {
  std::string_view file;  // A name in the data folder, or what FileAt() gave.
  std::string_view name;
};

// One section of a file as the store parsed it, for reading many keys in one pass: it finds the
// file and the section once, and reads keys that come in the order of their lines one line after
// the other. It, and every text that it gives, is valid only until the store next changes, and
// within the unit of work that made it.
class IniSectionView {
 public:
  // As GameStore::IniRead() with no fallback: a missing key reads as empty.
  std::string_view Read(std::string_view key) {
    if (!section_) return {};
    return section_->FindFrom(key, next_line_).value_or(std::string_view());
  }

 private:
  friend class GameStore;
  explicit IniSectionView(const IniSection* section) : section_(section) {}

  const IniSection* section_;  // Null for a missing section.
  std::size_t next_line_ = 1;  // After the header.
};

class GameStore {
 public:
  GameStore(FileSystem& files, const Path& folder);

  // Starts afresh on `folder`, as after a restart.
  void Open(const Path& folder);

  // Runs one unit of work under the lock and saves each file that it changed, once. False means
  // that nothing of it is stored: a file could not be read or written, or `work` threw.
  //
  // `work` must not call the host, wait for the owner or begin another unit.
  [[nodiscard]] bool Transact(const std::function<void()>& work);

  // Everything below is for use inside a unit of work, and sees its earlier writes.

  // `fallback` stands in for a missing key, not for an empty value.
  std::string IniRead(Section section, std::string_view key, std::string_view fallback = {});
  IniSectionView ViewIniSection(Section section);
  std::vector<std::string> IniSectionNames(std::string_view file);
  std::vector<std::string> ListIniSectionKeys(Section section);
  // The keys whose value IniRead() gives as exactly `value`, in file order, found through an index.
  std::vector<std::string> ListIniKeysWithValue(Section section, std::string_view value);
  // The lines below the section's header, as they stand in the file.
  std::string CutIniSectionText(Section section);

  // A name or value that is not storable (see ini_document.h) fails the whole unit.
  void IniWrite(Section section, std::string_view key, std::string_view value);
  void DeleteKey(Section section, std::string_view key);
  void DeleteSection(Section section);
  // Creates the file if it is missing.
  void EmptyFile(std::string_view file);

  // Whether the folder that would hold the file exists, so that the file can be saved at all. A
  // missing file reads as empty, which does not tell a missing folder.
  bool HasFolder(std::string_view file);

  // The store's name for the file at any path, a relative one starting at the host's folder. A
  // file of the data folder comes back as its bare name, so that it stays one and the same file.
  std::string FileAt(std::string_view path);

 private:
  struct File {
    Path path;
    IniDocument document;
    std::optional<FileStamp> stamp;  // Of the text that `document` was read from or saved as.
    // Saved by an editor as Unicode, which would read as empty or garbled and could not be
    // converted back once GBK lines were written into it: refused until it changes on the disk.
    bool is_unicode = false;
    bool is_checked = false;  // Held against the disk in this unit.
    bool is_changed = false;
  };

  File& Use(std::string_view name);
  void Change(std::string_view name, const std::function<bool(IniDocument&)>& edit);
  void Save();

  FileSystem& files_;
  Mutex mutex_;
  Path folder_;
  Journal journal_;
  std::map<std::string, File, std::less<>> cache_;
  bool is_in_unit_ = false;
};

}  // namespace xinghe
