// Finding a row in one of the game's tables.
#pragma once

#include <algorithm>
#include <ranges>

namespace xinghe {

// The first row whose `column` equals `value`, or null: FindRow(kMeals, &Meal::word, message).
template <std::ranges::range Table>
const std::ranges::range_value_t<Table>* FindRow(const Table& table, auto column,
                                                 const auto& value) {
  const auto row = std::ranges::find(table, value, column);
  return row == std::ranges::end(table) ? nullptr : &*row;
}

// Whether a list of words or numbers has `value`.
bool Includes(const std::ranges::range auto& list, const auto& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

}  // namespace xinghe
