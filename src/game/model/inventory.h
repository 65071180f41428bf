// What a player holds (纳戒): a count for each item, material and fire, and for gold and the other
// currencies of schema.h. A name that a player typed is checked against a catalogue before it gets
// here, or he could pick any section of the file.
#pragma once

#include <string_view>

#include "store/schema.h"

namespace xinghe {

class Inventory {
 public:
  // A sect's warehouse has the same form in a file of its own.
  Inventory(GameStore& store, std::string_view holder, std::string_view file = kInventoryFile)
      : record_(store, holder), file_(file) {}

  Number Count(std::string_view item) const { return record_.Get(FieldOf(item)); }
  void Set(std::string_view item, Number count) { record_.Set(FieldOf(item), count); }

  // False if the sum would not fit. A command that moves or buys goods asks before it changes
  // anything.
  bool HasRoomFor(std::string_view item, Number amount) const {
    return CheckedAdd(Count(item), amount).has_value();
  }
  // Gives the new count.
  Number Add(std::string_view item, Number amount = 1) {
    return record_.Add(FieldOf(item), amount);
  }
  // Takes the whole amount, or nothing if there is too little or the amount is negative.
  [[nodiscard]] bool Spend(std::string_view item, Number amount = 1) {
    if (amount < 0 || Count(item) < amount) return false;
    Add(item, -amount);
    return true;
  }

 private:
  NumberField FieldOf(std::string_view item) const { return {file_, item}; }

  Record record_;
  std::string_view file_;
};

}  // namespace xinghe
