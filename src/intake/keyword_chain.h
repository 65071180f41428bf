// Routes a registered player's message to the command handlers.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// Calls the handler of every row that matches, in order, until a row stops the chain. `location` is
// where the player stood when the message came, even if he has moved since.
void RunKeywordChain(Command& command, std::string_view location);

}  // namespace xinghe
