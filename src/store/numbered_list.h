// A section whose keys are the positions 1, 2, 3 and so on. A value that is too short ends the
// list. A removed entry leaves a free mark in its place, so positions never shift; the mark is
// never an entry itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace xinghe {

class NumberedList {
 public:
  struct Form {
    std::string_view free_mark;
    std::size_t shortest_value;
  };
  struct Entry {
    Number position;
    std::string value;
  };

  NumberedList(GameStore& store, Section section, Form form = {kNone, 2})
      : store_(&store), file_(section.file), section_(section.name), form_(form) {}

  std::vector<Entry> Entries() const;
  // Calls visit(position, value) for each entry, in order, reading the section in one pass. The
  // value is valid during the call, which must not change the store.
  template <typename Visit>
  void ForEachEntry(Visit visit) const;
  // The same for a `visit` that may change the store: each position is read after the changes that
  // came before it.
  void ForEachEntryAnew(
      const std::function<void(Number position, std::string_view value)>& visit) const;
  // The first position that holds exactly `value`.
  std::optional<Number> Find(std::string_view value) const;
  bool Contains(std::string_view value) const { return Find(value).has_value(); }
  // The stored text of one position, be it an entry, a free mark or nothing.
  std::string At(Number position) const;

  // The first free position, or else the one after the end.
  Number FirstFreePosition(Number from = 1) const;
  // Gives the position that it took.
  Number Insert(std::string_view value);
  void Put(Number position, std::string_view value);
  void Free(Number position) { Put(position, form_.free_mark); }
  // Frees every position that holds `value`.
  void Remove(std::string_view value);

 private:
  // Whether no value before `position` is too short, so that a walk from 1 comes to it.
  bool Reaches(Number position) const;

  GameStore* store_;
  std::string file_;
  std::string section_;
  Form form_;
};

template <typename Visit>
void NumberedList::ForEachEntry(Visit visit) const {
  IniSectionView section = store_->ViewIniSection({file_, section_});
  for (Number position = 1;; ++position) {
    const std::string_view value = section.Read(ToText(position));
    if (value.size() < form_.shortest_value) return;
    if (value != form_.free_mark) visit(position, value);
  }
}

}  // namespace xinghe
