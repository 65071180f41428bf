// One blow at the enemy of a place. It ends in a kill, in the player's death or in an exchange that
// both survive.
#pragma once

#include <string_view>

#include "game/combat/location_enemy.h"
#include "game/model/command.h"

namespace xinghe {

// How a kill by a plain attack differs from one by a skill.
struct AttackPath {
  bool earns_sect_bonus;
  bool hints_at_level_up;
  // The drop is the rarest fire if a roll from 1 to `rare_fire_odds` gives `rare_fire_roll`.
  Number rare_fire_odds;
  Number rare_fire_roll;
  // Ends the notice of a sect boss's death, for a member who is still in the dungeon.
  std::string_view dungeon_commands;
};

struct Strike {
  const AttackPath& path;
  std::string_view title;  // The first line of the answer.
  Number extra_damage = 0;
};

// The sender has paid for the strike. Makes all its changes and answers him.
void ResolveStrike(Command& command, const LocationEnemy& enemy, const Strike& strike);

}  // namespace xinghe
