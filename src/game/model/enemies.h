// What the map and the fights both know about enemies: their full health, and when a world boss
// comes back or heals. Each player fights his own copy of a monster, in kMonsterHealth.
#pragma once

#include <optional>
#include <string_view>

#include "game/model/player.h"
#include "store/tables/bosses.h"

namespace xinghe {

// Nothing for a place without an ordinary monster.
std::optional<Number> MonsterFullHealth(std::string_view place);

// Null for a place without one. Its state is the Record under its name.
const WorldBoss* FindWorldBoss(std::string_view place);

Number BossRespawnSeconds(GameStore& store, const WorldBoss& boss);
// 0 or less while the boss is there.
Number SecondsUntilRespawn(GameStore& store, const WorldBoss& boss, Datetime now);

// For when `player` leaves `place` or dies there: a boss that heals when it is alone does so,
// unless another player is still with it.
void ResetLeftBossPlace(std::string_view place, const Player& player);

}  // namespace xinghe
