// The page of a place: where the player stands, who or what is there, the commands that work there
// and the exits. Making one changes nothing.
#pragma once

#include <string>

#include "game/model/command.h"
#include "game/world/places.h"

namespace xinghe {

// A few pages greet a player who walks in with words of their own.
enum class Approach { kOnFoot, kOtherwise };

// As the sender sees it now, without the reply header.
std::string LocationPage(const Command& command, const MapPlace& place, Approach approach);

}  // namespace xinghe
