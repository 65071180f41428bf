// The listing of what a player has in his bag.
#pragma once

#include <string>

#include "game/model/player.h"

namespace xinghe {

// A line such as 1.[复活石]*3 for each entry of `catalogue` that he holds, in its order. The empty
// text if he holds none.
std::string ListCatalogueHoldings(const Player& player, Section catalogue);

}  // namespace xinghe
