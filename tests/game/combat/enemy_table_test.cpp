/*
 * Walks the whole table of enemies and checks each entry against the boss list, the monsters'
 * health table and the catalogue of goods, so that a misspelt name fails here and not in a fight.
 */
#include "game/combat/enemy_table.h"

#include <utility>

#include "game/model/catalogue.h"
#include "game/model/enemies.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using EnemyTable = GameTest;

// The table names places, bosses and goods that other tables define.
TEST_F(EnemyTable, AgreesWithTheHealthTablesAndTheCatalogues) {
  WithStore([](GameStore& store) {
    const Catalogue catalogue(store);
    for (const EnemyProfile& enemy : AllLocationEnemies()) {
      SCOPED_TRACE(enemy.place);
      const WorldBoss* boss = FindWorldBoss(enemy.place);
      // A place with a boss must name that same boss; any other place needs a full health for its
      // monster.
      EXPECT_TRUE(boss ? boss->name == enemy.name : MonsterFullHealth(enemy.place).has_value());
      // One below the lowest roll, so that a first band holding just that roll still passes the
      // strict comparison.
      Number last_roll = enemy.lowest_drop_roll - 1;
      for (const auto& [up_to, item] : enemy.drops) {
        // The exchange hands back the previous bound and stores this one. Bounds must rise
        // strictly, since a repeated one would make a band that no roll can reach.
        EXPECT_GT(up_to, std::exchange(last_roll, up_to));
        EXPECT_TRUE(item == kNone || catalogue.IsMaterial(item) || catalogue.IsItem(item) ||
                    catalogue.IsFire(item))
            << item;
      }
    }
  });
}

}  // namespace
}  // namespace xinghe
