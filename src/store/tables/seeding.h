// Puts the default tables into the store, at every enable.
#pragma once

#include "store/game_store.h"

namespace xinghe {

// The catalogues, exits, titles and the auction house's own lots get their defaults again. The
// bosses' state, the bounty pool and the owner's settings are written only where they are missing.
void SeedDefaultTables(GameStore& store);

}  // namespace xinghe
