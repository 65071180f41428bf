// The lists of accounts and of dissolved sects that wait for the owner's next data clean-up.
#pragma once

#include "store/numbered_list.h"

namespace xinghe {

// `list` is kCleanupAccounts or kCleanupSects. It ends at its first empty value, and no place in it
// is ever refilled.
inline NumberedList CleanupQueue(GameStore& store, Section list) {
  return NumberedList(store, list, {.free_mark = "", .shortest_value = 1});
}

}  // namespace xinghe
