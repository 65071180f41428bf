/*
 * Finds the slot that a message names and charges for the skill in it. The qi is tested and taken
 * before the caller strikes, so a caller must stop on an empty result.
 */
#include "game/combat/skill_use.h"

#include "game/model/catalogue.h"
#include "text/join.h"

namespace xinghe {

std::optional<TextField> SkillSlotOfAttack(std::string_view message) {
  for (const TextField slot : kSkillSlots) {
    if (message.starts_with(slot.name)) return slot;
  }
  return std::nullopt;
}

std::optional<UsedSkill> PayForSkillUse(Command& command, TextField slot) {
  Player player = command.player();
  const std::string name = player.Get(slot);
  const auto skill = Catalogue(command.store()).FindSkill(name);
  // A zero cost lets an unknown name through, even at zero qi.
  const Number cost = skill ? skill->qi_cost : 0;
  const Number qi = player.Get(kQi);
  if (qi < cost) {
    command.Reply(Join("\r\n斗气值不足！\r\n发动斗技[", name, "]需要消耗", cost, "点斗气！"));
    return std::nullopt;
  }

  player.Set(kQi, CappedSubtract(qi, cost));
  if (!skill) return UsedSkill{.name = name};
  return UsedSkill{.name = name, .damage = skill->damage};
}

}  // namespace xinghe
