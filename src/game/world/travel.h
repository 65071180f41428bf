// Getting from place to place: walking, teleporting, and the arrival in which every journey ends.
#pragma once

#include "game/model/command.h"
#include "game/world/location_page.h"

namespace xinghe {

// Moves the sender to `place` and answers with its page. If his level is too low for it, refuses
// him, changes nothing and gives false.
bool ArriveAt(Command& command, const MapPlace& place, Approach approach);

}  // namespace xinghe
