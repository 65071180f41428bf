/*
 * Runs units of work on INI files that stay cached between units. Transact() holds the lock, and
 * inside it documents are reached through Use(), which compares a file's stamp with the disk on
 * its first use in the unit and reads the file again if they differ. Edits go through Change(),
 * which marks the file, and Save() hands the marked ones to the journal in one call. An exception
 * that reaches Transact() drops the marked files from the cache, so the text on the disk counts
 * again.
 */
#include "store/game_store.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/code_pages.h"
#include "store/file_encoding.h"

namespace xinghe {
GameStore::GameStore(FileSystem& files, const Path& folder)
    : files_(files), folder_(folder), journal_(files, folder) {}

void GameStore::Open(const Path& folder) {
  const std::lock_guard lock(mutex_);
  folder_ = folder;
  journal_ = Journal(files_, folder);
  cache_.clear();
}

bool GameStore::Transact(const std::function<void()>& work) {
  const std::lock_guard lock(mutex_);
  // Resets flags only: the documents stay cached, and a file whose stamp still matches is not read
  // again.
  for (auto& [name, file] : cache_) file.is_checked = false;
  bool is_saved = true;
  is_in_unit_ = true;
  try {
    // Must come before `work`, whose first use of a file looks at the disk.
    journal_.Recover();
    work();
    Save();
  } catch (...) {
    // Forgetting a changed file undoes the change: it is read again when it is next used.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.is_changed; });
    is_saved = false;
  }
  is_in_unit_ = false;
  return is_saved;
}

std::string GameStore::IniRead(Section section, std::string_view key, std::string_view fallback) {
  return std::string(Use(section.file).document.Find(section.name, key).value_or(fallback));
}

IniSectionView GameStore::ViewIniSection(Section section) {
  return IniSectionView(Use(section.file).document.FindSection(section.name));
}

std::vector<std::string> GameStore::IniSectionNames(std::string_view file) {
  return Use(file).document.SectionNames();
}

std::vector<std::string> GameStore::ListIniSectionKeys(Section section) {
  return Use(section.file).document.Keys(section.name);
}

std::vector<std::string> GameStore::ListIniKeysWithValue(Section section, std::string_view value) {
  return Use(section.file).document.KeysWithValue(section.name, value);
}

std::string GameStore::CutIniSectionText(Section section) {
  return Use(section.file).document.SectionText(section.name);
}

void GameStore::IniWrite(Section section, std::string_view key, std::string_view value) {
  if (!IsStorableSectionName(section.name) || !IsStorableKey(key) || !IsStorableValue(value)) {
    throw std::invalid_argument("the text would change the structure of the file");
  }
  Change(section.file, [&](IniDocument& ini) { return ini.Set(section.name, key, value); });
}

void GameStore::DeleteKey(Section section, std::string_view key) {
  Change(section.file, [&](IniDocument& ini) { return ini.EraseKey(section.name, key); });
}

void GameStore::DeleteSection(Section section) {
  Change(section.file, [&](IniDocument& ini) { return ini.EraseSection(section.name); });
}

void GameStore::EmptyFile(std::string_view file) {
  // Clearing a missing file changes nothing in memory, so its absence alone must mark it for
  // saving.
  const bool is_missing = !Use(file).stamp;
  Change(file, [&](IniDocument& ini) { return ini.Clear() || is_missing; });
}

bool GameStore::HasFolder(std::string_view file) {
  return files_.Stamp(PathFrom(folder_, GbkToUtf16(file)).parent_path()).has_value();
}

std::string GameStore::FileAt(std::string_view path) {
  const Path file = files_.Canonical(PathFrom(files_.HostFolder(), GbkToUtf16(path)));
  const bool is_in_folder = file.parent_path() == files_.Canonical(folder_);
  const std::u16string name = (is_in_folder ? file.filename() : file).u16string();
  std::string gbk = Utf16ToGbk(name);
  // A character that GBK lacks does not survive the way there and back, and the name would then
  // mean another path.
  if (GbkToUtf16(gbk) != name) throw FileError("the path cannot be written in GBK");
  return gbk;
}

GameStore::File& GameStore::Use(std::string_view name) {
  if (!is_in_unit_) throw std::logic_error("the store is used outside a unit of work");
  auto found = cache_.find(name);
  if (found == cache_.end()) found = cache_.emplace(name, File{.path = GbkToUtf16(name)}).first;
  File& file = found->second;
  if (file.is_checked) return file;

  const Path path = PathFrom(folder_, file.path);
  // A new entry has no stamp, so a missing file matches at once and stays an empty document.
  if (const auto stamp = files_.Stamp(path); stamp != file.stamp) {
    // The old text goes first: a 32-bit host has little room for two copies of a large file.
    file = File{.path = std::move(file.path)};
    if (stamp) {
      std::string text = files_.Read(path);
      file.is_unicode = IsSavedAsUnicode(text);
      if (!file.is_unicode) file.document = IniDocument(std::move(text));
    }
    // Set last: if reading threw, the missing stamp makes the next use read the file again.
    file.stamp = stamp;
  }
  // The stamp is already kept, so further uses fail here without another read until the file
  // changes.
  if (file.is_unicode) throw FileError("saved as Unicode, not GBK");
  file.is_checked = true;
  return file;
}

void GameStore::Change(std::string_view name, const std::function<bool(IniDocument&)>& edit) {
  File& file = Use(name);
  // An edit that throws half way must count as a change, so that it is undone.
  const bool was_changed = std::exchange(file.is_changed, true);
  // An edit that changes nothing must not clear the mark of an earlier one.
  file.is_changed = edit(file.document) || was_changed;
}

void GameStore::Save() {
  std::vector<Journal::Change> changes;
  for (auto& [name, file] : cache_) {
    if (file.is_changed) changes.push_back({file.path, file.document.Text(), file.stamp});
  }
  if (changes.empty()) return;

  const std::vector<FileStamp> stamps = journal_.Save(changes);
  auto stamp = stamps.begin();
  for (auto& [name, file] : cache_) {
    // Stamps are taken in the map's order, the same in which the changes were collected. Without
    // its new stamp, a file just saved would be read again in the next unit.
    if (std::exchange(file.is_changed, false)) file.stamp = *stamp++;
  }
}

}  // namespace xinghe
