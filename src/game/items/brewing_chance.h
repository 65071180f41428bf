// A player's chance, in percent, of brewing a pill. Brewing and the exams share it, and every
// attempt at either improves it.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

inline constexpr Number kFirstBrewingChance = 5;
inline constexpr Number kCertainBrewingChance = 100;

Number BrewingChance(const Player& player, std::string_view pill);

struct BrewingAttempt {
  bool has_succeeded;
  Number new_chance;
};

// Rolls for the sender and stores his improved chance. It neither spends nor yields anything.
BrewingAttempt AttemptBrewing(Command& command, std::string_view pill);

}  // namespace xinghe
