/*
 * Keeps the running groups as the values of one ini section, where a closed group's entry is
 * overwritten with kNone rather than removed.
 */
#include "intake/group_switch.h"

#include "store/numbered_list.h"
#include "store/schema.h"

namespace xinghe {
namespace {

// kNone marks a freed entry, so it cannot pass for a group.
bool IsGroupId(std::string_view text) { return text != kNone && IsStorableKey(text); }

// Every key counts, so that a hand-written list may have gaps.
std::vector<std::string> KeysHolding(GameStore& store, std::string_view group) {
  std::vector<std::string> keys = store.ListIniSectionKeys(kRunningGroups);
  std::erase_if(keys, [&](const auto& key) { return store.IniRead(kRunningGroups, key) != group; });
  return keys;
}

}  // namespace

bool IsGroupRunning(GameStore& store, std::string_view group) {
  // The section must have no keys at all for the game to run everywhere. Once the last open group
  // is closed, its key remains and the game answers nowhere.
  return (IsGroupId(group) && !KeysHolding(store, group).empty()) ||
         store.ListIniSectionKeys(kRunningGroups).empty();
}

bool OpenGroup(GameStore& store, std::string_view group) {
  if (!IsGroupId(group)) return false;
  if (KeysHolding(store, group).empty()) {
    NumberedList(store, kRunningGroups, {.free_mark = kNone, .shortest_value = 1}).Insert(group);
  }
  return true;
}

bool CloseGroup(GameStore& store, std::string_view group) {
  if (!IsGroupId(group)) return false;
  // A group that is listed twice loses both entries.
  for (const std::string& key : KeysHolding(store, group))
    store.IniWrite(kRunningGroups, key, kNone);
  return true;
}

}  // namespace xinghe
