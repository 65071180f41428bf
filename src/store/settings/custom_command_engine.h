// Carries out the owner's custom commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// If `sender` is the owner, runs the command that `message` selects as a unit of work of its own,
// and gives the answer to send. `chat_id` replaces the group placeholder. A change that is made
// answers the success prompt, one that is not the failure prompt. An empty failure prompt stands
// as it is where a text mode finds or misses its item; where a number would leave the range or
// the change cannot be saved, a fixed text tells that nothing changed.
//
// Spaces in the message are ignored. It selects the command whose word and separator it begins
// with, and of several the one with the longest word; the rest of it is the content.
std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id);

}  // namespace xinghe
