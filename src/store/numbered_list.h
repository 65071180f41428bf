// A section whose keys are the positions 1, 2, 3 and so on. A value that is too short ends the
// list. A removed entry leaves a free mark in its place, so positions never shift; the mark is
// never an entry itself.
#pragma once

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

}  // namespace xinghe
