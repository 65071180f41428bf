// A bond between two players, stored on both sides: master and apprentice, or a couple.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/player.h"

namespace xinghe {

// A bond as one of its two players sees it.
struct Bond {
  // What he calls the other, and what the other calls him.
  std::string_view word() const { return own_side.name; }
  std::string_view opposite_word() const { return other_side.name; }

  TextField own_side;        // Where he keeps the other's id.
  TextField other_side;      // Where the other keeps his.
  std::string_view to_self;  // The refusal of a bond with himself.
};

// clang-format off
inline constexpr Bond kBondToMaster{.own_side = kMaster, .other_side = kApprentice, .to_self = "\r\n不可以和自己结为师徒哟！"};
inline constexpr Bond kBondToApprentice{.own_side = kApprentice, .other_side = kMaster, .to_self = kBondToMaster.to_self};
inline constexpr Bond kBondToPartner{.own_side = kPartner, .other_side = kPartner, .to_self = "\r\n不可以和自己结为情侣哟！"};
// clang-format on

// The player whom `side` of `player` names, if any.
std::optional<Player> BondedPlayer(const Player& player, TextField side);

void FormBond(Player player, const Bond& bond, Player other);
// The other's side is cleared only if it names `player`; the result tells whether it did.
[[nodiscard]] bool EndBond(Player player, const Bond& bond, Player other);

// The lines that show `other` to the player who is bound to him.
std::string DescribeBonded(const Bond& bond, const Player& other);
// A notice about a bond always shows the realm in its header, never the badge.
std::string BondNoticeHeader(const Player& player);

}  // namespace xinghe
