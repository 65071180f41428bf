// The list of all registered players, in the order of their slots.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/model/player.h"
#include "store/accounts.h"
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

  // Calls visit(id) for each registered id, in the order of the slots, in one pass over the
  // registry. The id is valid during the call, which must not change the store.
  template <typename Visit>
  void ReadEachId(Visit visit) const {
    slots_.ForEachEntry([&](Number, std::string_view id) {
      if (IsAccountId(id)) visit(id);
    });
  }
  // For each registered player, in the order of the slots, a `change` that may change the store.
  void ChangeEachPlayer(const std::function<void(Player&)>& change) const;
  bool Contains(std::string_view id) const;
  bool AnyOtherPlayerAt(std::string_view place, const Player& player) const;

  // Lists the account, writes its starting record and inventory, and starts its tutorial.
  Player Register(std::string_view id, const NewCharacter& character);

 private:
  GameStore& store_;
  NumberedList slots_;
};

}  // namespace xinghe
