// The enemy at a player's place, as one attack meets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/combat/enemy_table.h"
#include "game/model/command.h"

namespace xinghe {

enum class EnemyKind {
  kMonster,    // Each player fights his own copy.
  kWorldBoss,  // All players fight the same one.
  kSectBoss,   // The members of a sect fight the one in their dungeon.
};

struct LocationEnemy {
  EnemyKind kind;
  std::string_view name;
  std::string_view display_name;
  Number attack;
  Number defence;
  Number full_hp;
  EnemyRewards rewards;  // Paid only if this attack kills it.
  std::string sect;      // Only for a sect boss.
};

// Nothing if the sender cannot fight here and now. He has then been told why, unless the place
// simply has no enemy. Writes nothing.
std::optional<LocationEnemy> PrepareLocationFight(Command& command);

Number ReadEnemyHp(const LocationEnemy& enemy, const Player& attacker);
void WriteEnemyHp(const LocationEnemy& enemy, Player attacker, Number hp);

}  // namespace xinghe
