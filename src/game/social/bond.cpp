/*
 * Stores a bond as two ids, one in each player's record, and lets the Bond passed in choose the
 * fields. Since either side can change alone, a lookup trusts only the asking player's own side,
 * and EndBond() checks the other before clearing it.
 */
#include "game/social/bond.h"

#include "game/social/full_id.h"
#include "text/join.h"

namespace xinghe {

std::optional<Player> BondedPlayer(const Player& player, TextField side) {
  const std::string id = player.Get(side);
  if (!IsFullId(id)) return std::nullopt;
  return Player(player.store(), id);
}

// Both sides are overwritten without a look at what they held, so any check for an earlier bond
// belongs before this call.
void FormBond(Player player, const Bond& bond, Player other) {
  player.Set(bond.own_side, other.id());
  other.Set(bond.other_side, player.id());
}

bool EndBond(Player player, const Bond& bond, Player other) {
  player.Set(bond.own_side, "");
  // If the other player is by now bound to someone else, his side stays untouched.
  if (other.Get(bond.other_side) != player.id()) return false;
  other.Set(bond.other_side, "");
  return true;
}

std::string DescribeBonded(const Bond& bond, const Player& other) {
  const std::string line = Join("\r\n", bond.word());
  return Join("\r\n----------------", line, "QQ：", other.id(), line, "昵称：", other.name(), line,
              "等级：LV", other.Get(kLevel), line, "性别：", other.Get(kGender), line, "属性：",
              other.Get(kElement), line, "境界：", other.Get(kRealm));
}

std::string BondNoticeHeader(const Player& player) {
  return ReplyHeader(player, player.Get(kRealm));
}

}  // namespace xinghe
