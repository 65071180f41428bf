// Carries out the owner's custom commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// If `sender` is the owner, runs the command that `message` selects as a unit of work of its own,
// and gives the prompt to send, which may be empty. `chat_id` replaces the group placeholder.
//
// Spaces in the message are ignored. It selects the command whose word and separator it begins
// with, and of several the one with the longest word; the rest of it is the content.
std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id);

}  // namespace xinghe
