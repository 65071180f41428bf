/*
 * Rolls a brewing attempt against the chance stored for that player and pill, then stores the
 * raised chance. A stored 0 counts as 5.
 */
#include "game/items/brewing_chance.h"

#include <algorithm>

#include "text/join.h"

namespace xinghe {

Number BrewingChance(const Player& player, std::string_view pill) {
  const Number stored = player.Get(NumberField{kAlchemyFile, Join(pill, kBrewingChanceSuffix)});
  return stored == 0 ? kFirstBrewingChance : stored;
}

BrewingAttempt AttemptBrewing(Command& command, std::string_view pill) {
  constexpr Number kGainOnSuccess = 5;
  constexpr Number kGainOnFailure = 1;
  Player player = command.player();
  const Number chance = BrewingChance(player, pill);
  const bool has_succeeded = command.RandomInt(1, 100) <= chance;
  // The roll used the old chance; only later attempts profit. A success at 98 gives 103, cut to
  // 100, where no roll fails.
  const Number new_chance = std::min(
      CappedAdd(chance, has_succeeded ? kGainOnSuccess : kGainOnFailure), kCertainBrewingChance);
  player.Set(NumberField{kAlchemyFile, Join(pill, kBrewingChanceSuffix)}, new_chance);
  return {.has_succeeded = has_succeeded, .new_chance = new_chance};
}

}  // namespace xinghe
