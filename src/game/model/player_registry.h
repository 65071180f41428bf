// The list of all registered players, in the order of their slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/player.h"
#include "store/numbered_list.h"

namespace xinghe {

// What differs between one new character and the next.
struct NewCharacter {
  std::string_view name;
  std::string_view gender;
  Number soul;
  std::string_view aptitude;
};

class PlayerRegistry {
 public:
  explicit PlayerRegistry(GameStore& store) : store_(store), slots_(store, kRegistry) {}

  std::vector<Player> Players() const;
  bool Contains(std::string_view id) const;
  bool AnyOtherPlayerAt(std::string_view place, const Player& player) const;

  // Lists the account, writes its starting record and inventory, and starts its tutorial.
  Player Register(std::string_view id, const NewCharacter& character);

 private:
  GameStore& store_;
  NumberedList slots_;
};

}  // namespace xinghe
