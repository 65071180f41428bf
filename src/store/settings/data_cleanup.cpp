#include "store/settings/data_cleanup.h"

#include <algorithm>
#include <set>

#include "store/cleanup_queue.h"
#include "store/numbered_list.h"
#include "store/schema.h"

namespace xinghe {
namespace {

using Names = std::set<std::string>;

// The once-only gifts, titles and bonds are not among these: they outlast a character.
constexpr std::string_view kFilesOfPlayers[] = {
    kPlayerFile, kInventoryFile, kQuestFile, kAcademyFile,  kAlchemyFile, kVipFile,
    kInnFile,    kTutorialFile,  kDuelFile,  kAntiSpamFile, kNoticeFile,  kExamFile};
constexpr std::string_view kFilesOfSects[] = {kSectFile, kWarehouseFile};

// Their keys are positions, even where a sect or an account has the same name.
constexpr Section kNumberedLists[] = {kRegistry, kBountyPool, kSectList};

// The clean-up reads the registry up to its first empty value.
NumberedList Registry(GameStore& store) { return NumberedList(store, kRegistry, {kNone, 1}); }

Names QueuedNames(GameStore& store, Section list) {
  Names names;
  for (const NumberedList::Entry& entry : CleanupQueue(store, list).Entries())
    names.insert(entry.value);
  return names;
}

bool IsNumberedList(Section section) {
  return std::ranges::any_of(kNumberedLists, [&](Section list) {
    return list.file == section.file && list.name == section.name;
  });
}

void CutKeys(GameStore& store, std::span<const std::string_view> files, const Names& keys,
             const std::function<void()>& on_progress) {
  if (keys.empty()) return;
  for (const std::string_view file : files) {
    for (const std::string& name : store.IniSectionNames(file)) {
      const Section section{file, name};
      if (IsNumberedList(section)) continue;
      for (const std::string& key : store.ListIniSectionKeys(section)) {
        if (keys.contains(key)) store.DeleteKey(section, key);
      }
      on_progress();
    }
  }
}

}  // namespace

bool QueueForCleanup(GameStore& store, std::string_view id) {
  if (!Registry(store).Contains(id)) return false;
  NumberedList queue = CleanupQueue(store, kCleanupAccounts);
  if (!queue.Contains(id)) queue.Insert(id);
  return true;
}

void CleanUpData(GameStore& store, const std::function<void()>& on_progress) {
  Names accounts = QueuedNames(store, kCleanupAccounts);
  accounts.erase(std::string(kNone));
  NumberedList registry = Registry(store);
  for (const NumberedList::Entry& entry : registry.Entries()) {
    if (accounts.contains(entry.value)) registry.Free(entry.position);
  }
  CutKeys(store, kFilesOfPlayers, accounts, on_progress);

  // The name of a dissolved sect may have been taken by a new one since.
  Names sects = QueuedNames(store, kCleanupSects);
  for (const std::string& position : store.ListIniSectionKeys(kSectList)) {
    sects.erase(store.IniRead(kSectList, position));
  }
  CutKeys(store, kFilesOfSects, sects, on_progress);

  store.EmptyFile(kCleanupFile);
  store.EmptyFile(kRequestFile);
}

}  // namespace xinghe
