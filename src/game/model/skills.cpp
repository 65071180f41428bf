/*
 * Keeps owned skill books in one text field and equipped skills in the separate slots of
 * kSkillSlots. Adding a book never fills a slot.
 */
#include "game/model/skills.h"

#include <algorithm>

#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

bool OwnsSkill(const Player& player, std::string_view skill) {
  return !skill.empty() && Contains(player.Get(kSkillBooks), skill);
}

void AddSkillBook(Player player, std::string_view skill) {
  if (!OwnsSkill(player, skill)) AppendSkillBook(player, skill);
}

void AppendSkillBook(Player player, std::string_view skill) {
  // Each name is closed by "|", so adding B to "A|" gives "A|B|".
  player.Set(kSkillBooks, Join(player.Get(kSkillBooks), skill, "|"));
}

// A free slot holds kNone, so asking for kNone tells whether a slot is free.
bool HasEquipped(const Player& player, std::string_view skill) {
  return std::ranges::any_of(kSkillSlots,
                             [&](TextField slot) { return player.Get(slot) == skill; });
}

std::optional<TextField> FirstFreeSlot(const Player& player) {
  for (const TextField slot : kSkillSlots) {
    if (player.Get(slot) == kNone) return slot;
  }
  return std::nullopt;
}

}  // namespace xinghe
