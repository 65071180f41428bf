// Moving goods or gold from one player to another, so that nothing is made or lost on the way.
#pragma once

#include <string_view>

#include "game/model/player.h"

namespace xinghe {

// Takes the whole amount from `giver` and adds it to `receiver`, who may be the same player.
// Changes nothing if the one has too little or the other's total would not fit.
[[nodiscard]] inline bool HandOver(const Player& giver, const Player& receiver,
                                   std::string_view item, Number amount) {
  const bool has_room =
      giver.id() == receiver.id() || receiver.inventory().HasRoomFor(item, amount);
  if (!has_room || !giver.inventory().Spend(item, amount)) return false;
  receiver.inventory().Add(item, amount);
  return true;
}

}  // namespace xinghe
