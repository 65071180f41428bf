// A bounty of the academy's board. It is stored as one text, in one of two forms:
//   【彰显实力】去商铺击杀[海波东]10次*【回阳丹】*1
//   【收集材料】收集3株[回阳草]*【生骨丹】*10
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/player.h"

namespace xinghe {

// After giving one up, a player waits this long for the next.
inline constexpr Number kBountyCoolDownSeconds = 3600;

struct Bounty {
  enum class Kind { kKill, kCollect, kUnknown };

  // Nothing for a text without "*", which is how an empty hand or a taken slot is stored.
  static std::optional<Bounty> Parse(std::string_view text);

  std::string Text() const { return title + "*" + reward; }

  std::string title;   // Before the first "*".
  std::string reward;  // After it.
  Kind kind = Kind::kUnknown;
  std::string target;  // The enemy or the material.
  Number count = 0;    // 0 for an unknown kind.
  std::string reward_item;
  Number reward_count = 0;
};

inline std::optional<Bounty> HeldBounty(const Player& player) {
  return Bounty::Parse(player.Get(kHeldBounty));
}

}  // namespace xinghe
