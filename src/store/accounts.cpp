#include "store/accounts.h"

#include <algorithm>

#include "store/schema.h"
#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

bool IsAccountId(std::string_view text) {
  // A single byte would end the registry and hide every later player.
  return text.size() >= 2 && text != kNone && IsStorableKey(text);
}

std::string_view TypedAccountId(std::string_view typed) {
  return TrimWhiteSpaceOfBothWidths(typed);
}

bool IsOperator(GameStore& store, std::string_view id) {
  const std::string operators = ReadSetting(store, kOperators);
  return IsAccountId(id) && std::ranges::count(Split(operators, "#"), id) > 0;
}

bool IsBlacklisted(GameStore& store, std::string_view id) {
  const std::string blacklist = ReadSetting(store, kBlacklist);
  return !id.empty() && std::ranges::count(Split(blacklist, "|"), id) > 0;
}

bool CanBeBlacklisted(std::string_view id) { return !Contains(id, "|") && IsStorableValue(id); }

void AddToRegistrationBlacklist(GameStore& store, std::string_view id) {
  if (id.empty() || !CanBeBlacklisted(id) || IsBlacklisted(store, id)) return;
  std::string list = ReadSetting(store, kBlacklist);
  if (!list.empty() && !EndsWith(list, "|")) list += "|";  // Written by hand.
  WriteSetting(store, kBlacklist, Join(list, id, "|"));
}

void RemoveFromRegistrationBlacklist(GameStore& store, std::string_view id) {
  if (!IsBlacklisted(store, id)) return;
  const std::string list = ReadSetting(store, kBlacklist);
  std::vector<std::string_view> entries = Split(list, "|");
  std::erase(entries, id);
  WriteSetting(store, kBlacklist, JoinWith("|", entries));
}

bool IsReviewModeOn(GameStore& store) {
  return store.IniRead(kReviewMode.field, kReviewMode.key, kTrue) == kTrue;
}

}  // namespace xinghe
