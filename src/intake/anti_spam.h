// Slows down scripted fighting. A player who fights too fast, too regularly or for too long is held
// until he sends back a six-digit code.
#pragma once

#include "game/model/command.h"

namespace xinghe {

// Counts the message if it is a fight word. True if the player is held: he has been answered, and
// the message goes no further.
[[nodiscard]] bool HoldIfSpamming(Command& command);

}  // namespace xinghe
