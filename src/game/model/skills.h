// A player's fighting skills: the books that he owns for good, and the four slots he fights from.
#pragma once

#include <optional>
#include <string_view>

#include "game/model/player.h"

namespace xinghe {

// The messages that attack the enemy of a place: plainly, or with the skill in a slot. A slot's
// word is also the name of its section.
inline constexpr std::string_view kFightWords[] = {"攻击", "斗技1", "斗技2", "斗技3", "斗技4"};

bool OwnsSkill(const Player& player, std::string_view skill);
// Adds nothing if he owns it already.
void AddSkillBook(Player player, std::string_view skill);
// Adds the book even if he owns it already, as a quest's reward does.
void AppendSkillBook(Player player, std::string_view skill);

bool HasEquipped(const Player& player, std::string_view skill);
// The lowest of kSkillSlots that holds kNone.
std::optional<TextField> FirstFreeSlot(const Player& player);

}  // namespace xinghe
