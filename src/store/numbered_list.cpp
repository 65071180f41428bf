#include "store/numbered_list.h"

namespace xinghe {

std::vector<NumberedList::Entry> NumberedList::Entries() const {
  std::vector<Entry> entries;
  for (Number position = 1;; ++position) {
    std::string value = At(position);
    if (value.size() < form_.shortest_value) return entries;
    if (value != form_.free_mark) entries.push_back({position, std::move(value)});
  }
}

std::optional<Number> NumberedList::Find(std::string_view value) const {
  if (value == form_.free_mark) return std::nullopt;
  for (Number position = 1;; ++position) {
    const std::string stored = At(position);
    if (stored.size() < form_.shortest_value) return std::nullopt;
    if (stored == value) return position;
  }
}

std::string NumberedList::At(Number position) const {
  return store_->IniRead({file_, section_}, ToText(position));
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
