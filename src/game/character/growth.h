// What a character gains with a new level.
#pragma once

#include <optional>
#include <string>

#include "game/model/player.h"

namespace xinghe {

// Health, qi and soul are the maximums.
struct StatGains {
  Number attack = 0;
  Number defence = 0;
  Number health = 0;
  Number qi = 0;
  Number soul = 0;
};

// Adds `per_level` times his level to his stats. Gives the gains as they were before the cap.
StatGains RaiseStats(Player player, const StatGains& per_level);

// Spends the experience for one level, raises his stats and heals him. At a level that has no realm
// of its own he keeps the one that he had.
StatGains GainLevel(Player player);

// The lines of an answer that list `gains`, then the realm and experience that he has now.
std::string DescribeGains(const Player& player, const StatGains& gains,
                          std::optional<Number> title_bonus = std::nullopt);

}  // namespace xinghe
