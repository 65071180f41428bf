// The alien fire (异火) that a player has equipped, and what it adds to his attack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/player.h"

namespace xinghe {

inline constexpr Number kHighestFireLevel = 100;

std::optional<std::string> EquippedFire(const Player& player);
// The fire that he had before goes back into his inventory. The new one is not taken from it.
void ReplaceEquippedFire(Player player, std::string_view fire);

// The level at which a stored level counts: from 1 to kHighestFireLevel.
Number EffectiveFireLevel(Number stored_level);
// In percent; 0 for anything that is not a fire.
Number FireBonus(std::string_view fire, Number stored_level);
Number BoostedAttack(Number attack, Number bonus);

}  // namespace xinghe
