// The rules for a character's name that registration and renaming share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

inline constexpr std::string_view kNameTakenAnswer = "该注册名已被注册，换一个吧！";

// `typed` without its spaces, or nothing if that is no name. The spaces count toward `most_bytes`.
std::optional<std::string> ParseCharacterName(std::string_view typed, std::size_t most_bytes);

// Whether a player of the registry has `name`, found by the name's value rather than by reading
// every player. A name holds at least two bytes, so a player without a name line never has it.
bool IsCharacterNameTaken(GameStore& store, std::string_view name);

}  // namespace xinghe
