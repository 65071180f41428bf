// Rolls that several commands share, and the shapes in which tables describe a roll.
#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// Both ends are included.
struct Range {
  Number low;
  Number high;
};

inline Number Roll(Command& command, Range range) {
  return command.RandomInt(range.low, range.high);
}

// One of `choices`, by a roll from 1 to their number.
const auto& RollOneOf(Command& command, const std::ranges::random_access_range auto& choices) {
  return std::ranges::begin(choices)[command.RandomInt(1, std::ranges::ssize(choices)) - 1];
}

// The first of `bands` whose `up_to` is at least `value`. The last band takes all that is left.
const auto& BandOf(const std::ranges::random_access_range auto& bands, Number value) {
  return *std::find_if(std::ranges::begin(bands), std::ranges::end(bands) - 1,
                       [value](const auto& band) { return value <= band.up_to; });
}

std::string_view RollAptitude(Command& command);

// Flags for MakeRandomText(). Without any it makes digits.
enum CharacterClasses { kDigits = 1, kLowerCase = 2, kUpperCase = 4, kPunctuation = 8 };

std::string MakeRandomText(Command& command, int length, int classes = 0);

}  // namespace xinghe
