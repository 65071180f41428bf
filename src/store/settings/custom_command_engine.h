// Carries out the owner's custom commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// If `sender` is the owner, runs the command that `message` selects as a unit of work of its own,
// and gives the answer to send. `chat_id` replaces the group placeholder. A change that is made
// answers the success prompt. The failure prompt answers only the failure that it is for, a text
// mode finding the item that it adds or missing the one that it deletes, and is sent as it stands,
// even empty. Every other failure changes nothing and answers its own cause in a fixed text: a
// number that would leave the range, a content with a line break, or a save that failed. A file
// whose folder is missing could not be saved, so a command on it answers that, whatever its mode.
//
// Spaces in the message are ignored. It selects the command whose word and separator it begins
// with, and of several the one with the longest word; the rest of it is the content.
std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id);

}  // namespace xinghe
