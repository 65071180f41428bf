// The one door between the message entries and the game.
#pragma once

#include "game/model/command.h"

namespace xinghe {

// Applies the rules that hold for every message, several of which end it, and then runs the keyword
// chain.
void DispatchGameCommand(Command& command);

}  // namespace xinghe
