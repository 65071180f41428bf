// 攻击 and 斗技1 to 斗技4 without a target: the player pays qi and strikes the enemy of his place.
#include "game/combat/handlers.h"
#include "game/combat/location_enemy.h"
#include "game/combat/skill_use.h"
#include "game/combat/strike.h"
#include "game/model/rolls.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr AttackPath kPlainPath = {
    .earns_sect_bonus = true,
    .hints_at_level_up = true,
    .rare_fire_odds = 5000,
    .rare_fire_roll = 1,
    .dungeon_commands = "\r\n退出副本\r\n关闭宗门提醒",
};

// A kill by skill turns up the rare fire on one value in 1000, a plain one on one in 5000. Which
// value is picked has no effect on the odds, as long as it lies within the range.
constexpr AttackPath kSkillPath = {
    .earns_sect_bonus = false,
    .hints_at_level_up = false,
    .rare_fire_odds = 1000,
    .rare_fire_roll = 865,
    .dungeon_commands = "\r\n关闭宗门提醒\r\n退出副本",
};

struct QiBand {
  Number up_to;  // A level. The last band has no end.
  Number cost;
};

// Level 9 still strikes for free, level 10 pays 10 qi, and level 80 and above pay 100.
constexpr QiBand kPlainAttackCosts[] = {
    {.up_to = 9, .cost = 0},
    {.up_to = 39, .cost = 10},
    {.up_to = 59, .cost = 20},
    {.up_to = 79, .cost = 40},
    {.cost = 100},
};

void ResolvePlainAttack(Command& command, const LocationEnemy& enemy) {
  Player player = command.player();
  // A cost of 0 skips both the test and the write.
  if (const Number cost = BandOf(kPlainAttackCosts, player.Get(kLevel)).cost; cost > 0) {
    if (player.Get(kQi) < cost) {
      return command.Reply(
          Join("\r\n斗气值不足，无法发送攻击！\r\n当前等级发动攻击需消耗", cost, "点斗气！"));
    }
    player.Add(kQi, -cost);
  }
  ResolveStrike(command, enemy, {.path = kPlainPath, .title = "普通攻击"});
}

void ResolveSkillAttack(Command& command, const LocationEnemy& enemy, TextField slot) {
  const auto skill = PayForSkillUse(command, slot);
  if (!skill) return;
  // A free slot has cost nothing, so stopping here without a strike takes nothing from the player.
  if (!skill->damage) return command.Reply("\r\n该斗技为空，请使用其他斗技或普通攻击。");
  ResolveStrike(command, enemy,
                {.path = kSkillPath, .title = skill->name, .extra_damage = *skill->damage});
}

}  // namespace

void HandleLocationCombat(Command& command) {
  // This comes before either payment, so that a player who cannot fight here loses no qi.
  const auto enemy = PrepareLocationFight(command);
  if (!enemy) return;
  if (const auto slot = SkillSlotOfAttack(command.message())) {
    ResolveSkillAttack(command, *enemy, *slot);
  } else {
    ResolvePlainAttack(command, *enemy);
  }
}

}  // namespace xinghe
