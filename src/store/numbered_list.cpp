#include "store/numbered_list.h"

namespace xinghe {

std::vector<NumberedList::Entry> NumberedList::Entries() const {
  std::vector<Entry> entries;
  ForEachEntry([&](Number position, std::string_view value) {
    entries.push_back({position, std::string(value)});
  });
  return entries;
}

void NumberedList::ForEachEntryAnew(
    const std::function<void(Number position, std::string_view value)>& visit) const {
  for (Number position = 1;; ++position) {
    const std::string value = At(position);
    if (value.size() < form_.shortest_value) return;
    if (value != form_.free_mark) visit(position, value);
  }
}

std::optional<Number> NumberedList::Find(std::string_view value) const {
  if (value == form_.free_mark || value.size() < form_.shortest_value) return std::nullopt;
  // The store's index gives the keys that hold the value, of which only positions count: the keys
  // that a walk reads.
  std::optional<Number> first;
  for (const std::string& key : store_->ListIniKeysWithValue({file_, section_}, value)) {
    const Number position = ToInt64(key);
    if (position < 1 || ToText(position) != key) continue;
    if (!first || position < *first) first = position;
  }
  if (!first || !Reaches(*first)) return std::nullopt;
  return first;
}

std::string NumberedList::At(Number position) const {
  return store_->IniRead({file_, section_}, ToText(position));
}

bool NumberedList::Reaches(Number position) const {
  for (Number before = 1; before < position; ++before) {
    if (At(before).size() < form_.shortest_value) return false;
  }
  return true;
}

Number NumberedList::FirstFreePosition(Number from) const {
  for (Number position = from;; ++position) {
    const std::string value = At(position);
    if (value.size() < form_.shortest_value || value == form_.free_mark) return position;
  }
}

Number NumberedList::Insert(std::string_view value) {
  const Number position = FirstFreePosition();
  Put(position, value);
  return position;
}

void NumberedList::Put(Number position, std::string_view value) {
  store_->IniWrite({file_, section_}, ToText(position), value);
}

void NumberedList::Remove(std::string_view value) {
  for (const Entry& entry : Entries()) {
    if (entry.value == value) Free(entry.position);
  }
}

}  // namespace xinghe
