// Which chats the game answers in. Until an operator opens the first group it answers everywhere;
// from then on only in the listed ones, where private chats go by kPrivateChatGroup.
#pragma once

#include <string_view>

#include "store/game_store.h"

namespace xinghe {

bool IsGroupRunning(GameStore& store, std::string_view group);

// False, and no change, for a text that cannot be a group's id.
[[nodiscard]] bool OpenGroup(GameStore& store, std::string_view group);
[[nodiscard]] bool CloseGroup(GameStore& store, std::string_view group);

}  // namespace xinghe
