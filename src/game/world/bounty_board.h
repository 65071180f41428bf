// The academy's bounty board (悬赏令): five slots that all students share.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// Looking at the board is what refills it: each slot whose time is up gets a new bounty.
void ShowBountyBoard(Command& command);
// `slot_number` is as typed.
void ClaimBounty(Command& command, std::string_view slot_number);

}  // namespace xinghe
