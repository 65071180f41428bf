// The monsters and world bosses as they fight, and what killing one is worth. Their full health,
// which the map needs too, is in game/model/enemies.h.
#pragma once

#include <span>
#include <string_view>

#include "game/model/rolls.h"
#include "game/model/short_list.h"

namespace xinghe {

struct EnemyProfile {
  // A player who is at least `level_gap` levels above the enemy earns a fraction of the experience.
  struct ExperienceCut {
    Number level_gap;
    Number divisor;
  };
  struct DropBand {
    Number up_to;
    std::string_view item;  // Or kNone.
  };

  std::string_view place;
  std::string_view name;          // As a kill and a bounty name it.
  std::string_view display_name;  // As an exchange of blows names it, if that differs.
  Number level;
  Number attack;
  Number defence;
  Range experience;
  ExperienceCut cut = {.level_gap = 10, .divisor = 5};
  Range gold;
  // The drop is rolled from here to the end of the last band.
  Number lowest_drop_roll = 1;
  ShortList<DropBand, 6> drops;
};

std::span<const EnemyProfile> AllLocationEnemies();
// Null for a place without a monster or a world boss.
const EnemyProfile* FindLocationEnemy(std::string_view place);

struct EnemyRewards {
  Number experience = 0;
  Number gold = 0;
  std::string_view drop = kNone;
};

EnemyRewards RollEnemyRewards(Command& command, const EnemyProfile& enemy, Number player_level);

}  // namespace xinghe
