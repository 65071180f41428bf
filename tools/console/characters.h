// Whether an account has a character in the game, for the terminal's greeting. The plugin tells no
// host that, and a message sent to ask would be a player's command, with all that a command sets
// off. This host runs on the machine that holds the game's files, so it reads the one list that
// registration keeps of the accounts, and nothing else of them.
#pragma once

#include <filesystem>
#include <string_view>

namespace xinghe {

// `data_folder` is the game's, config/星河问道 beside the host's program.
bool HasCharacter(const std::filesystem::path& data_folder, std::string_view account);

}  // namespace xinghe
