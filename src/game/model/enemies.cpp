/*
 * An ordinary monster's full health comes from a fixed table here, whereas a world boss has a row
 * in kWorldBosses for its constants and a record under its name for its changing state. The
 * functions for respawning and healing join the two.
 */
#include "game/model/enemies.h"

#include "game/model/lookup.h"
#include "game/model/player_registry.h"

namespace xinghe {
namespace {

struct MonsterHealth {
  std::string_view place;
  Number full_health;
};

constexpr MonsterHealth kMonsterHealths[] = {
    {"山崖之巅", 100},     {"城西郊外", 300},         {"萧家后山", 800},
    {"斗技堂", 400},       {"魔兽山脉深处", 1500},    {"魔兽密林", 2000},
    {"魔兽山脉东", 1200},  {"魔兽山洞", 2200},        {"魔兽深渊", 2500},
    {"青山镇", 3000},      {"黑岩城西门", 3500},      {"黑岩城东门", 5000},
    {"商铺", 25000},       {"塔戈尔沙漠外围", 20000}, {"塔戈尔沙漠深处", 60000},
    {"塔戈尔洞穴", 60000}, {"墨城部落", 70000},       {"炎蛇部落", 80000},
    {"漠铁驻地", 4000},    {"盐城南门", 7000},        {"盐城北门", 30000},
    {"叶家府邸", 30000},   {"墨家府邸", 35000},       {"盐城府", 40000},
    {"天阴宗", 150000},    {"罗刹门", 150000},        {"狂狮帮", 150000},
    {"血盟", 200000},      {"枫城", 230000},          {"苍茫山林", 300000},
    {"化骨城", 400000},    {"黑火宗", 500000},        {"魔炎谷", 550000},
    {"焚炎谷", 600000},    {"落神涧", 660000},        {"万剑阁", 800000},
    {"天冥宗", 850000},    {"风雷阁", 900000},        {"冰河谷", 1200000},
    {"花宗", 1450000},     {"黄泉阁", 1600000},       {"星陨阁", 1800000},
    {"陨落之巅", 3500000}, {"葬天山脉", 4200000},
};

}  // namespace

std::optional<Number> MonsterFullHealth(std::string_view place) {
  const MonsterHealth* row = FindRow(kMonsterHealths, &MonsterHealth::place, place);
  if (!row) return std::nullopt;
  return row->full_health;
}

const WorldBoss* FindWorldBoss(std::string_view place) {
  return FindRow(kWorldBosses, &WorldBoss::place, place);
}

Number BossRespawnSeconds(GameStore& store, const WorldBoss& boss) {
  // A boss with a fixed time ignores the store. For the others the wait is read from the boss's
  // own record.
  if (boss.fixed_respawn_seconds) return *boss.fixed_respawn_seconds;
  return Record(store, boss.name).Get(kReviveSeconds);
}

Number SecondsUntilRespawn(GameStore& store, const WorldBoss& boss, Datetime now) {
  const Datetime death = Record(store, boss.name).Get(kBossDeathTime);
  // What is left is the wait less the time since death: with a wait of 600 seconds and a death 200
  // seconds ago, 400 remain. After 700 seconds it is -100, which callers must take as respawned.
  return CappedSubtract(BossRespawnSeconds(store, boss), DatetimeDifference(now, death));
}

void ResetLeftBossPlace(std::string_view place, const Player& player) {
  const WorldBoss* boss = FindWorldBoss(place);
  if (!boss || !boss->heals_when_alone) return;
  // The leaving player is passed along so that he does not count as company for the boss, even if
  // his stored place is still this one.
  if (PlayerRegistry(player.store()).AnyOtherPlayerAt(place, player)) return;
  // Only the health is written; the death time stays as it was.
  Record(player.store(), boss->name).Set(kBossHealth, boss->full_health);
}

}  // namespace xinghe
