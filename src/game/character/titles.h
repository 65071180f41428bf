// A title (称号) is an honour from the owner. Activating it raises the maximum health, once in a
// player's life.
#pragma once

#include "game/model/player.h"

namespace xinghe {

// The bonus that is advertised for his title; 0 without one.
Number ShownTitleBonus(const Player& player);

}  // namespace xinghe
