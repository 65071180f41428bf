// The data clean-up: removing for good what is stored of chosen players and of dissolved sects.
#pragma once

#include <functional>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// False for an account that is not registered. One that is listed already stays listed once.
bool QueueForCleanup(GameStore& store, std::string_view id);

// Removes everybody and everything on the clean-up list, then empties the list and drops every
// pending request. `on_progress` is called again and again while it works.
void CleanUpData(GameStore& store, const std::function<void()>& on_progress);

}  // namespace xinghe
