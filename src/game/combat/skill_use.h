// Using the fighting skill in one of the four slots, be it on an enemy or on another player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// The slot whose word, 斗技1 to 斗技4, begins the message. Nothing for a plain attack.
std::optional<TextField> SkillSlotOfAttack(std::string_view message);

struct UsedSkill {
  std::string name;
  // Nothing for a free slot, or for a name that the catalogue lacks. Those cost no qi.
  std::optional<Number> damage;
};

// Takes the skill's qi cost from the sender. Nothing if he has too little, which he is told.
[[nodiscard]] std::optional<UsedSkill> PayForSkillUse(Command& command, TextField slot);

}  // namespace xinghe
