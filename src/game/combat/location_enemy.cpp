/*
 * Turns a player's place into the opponent for one attack and stores that opponent's health.
 * PrepareLocationFight first refuses a meditating or dead player, then sends the sect dungeon to
 * MeetSectBoss and other places to MeetEnemyOf, and both fill the same LocationEnemy. The kind set
 * there later tells ReadEnemyHp and WriteEnemyHp where the health is kept, so the two must branch
 * alike: the boss's own record, the sect's dungeon or the attacker himself.
 */
#include "game/combat/location_enemy.h"

#include "game/model/enemies.h"
#include "game/model/guards.h"
#include "game/model/place_names.h"
#include "game/model/sect_dungeon.h"
#include "text/join.h"

namespace xinghe {
namespace {

bool RefuseIfRespawning(Command& command, const WorldBoss& boss) {
  const Number wait = SecondsUntilRespawn(command.store(), boss, command.now());
  if (wait <= 0) return false;
  command.Reply(Join("\r\n该BOSS已被击杀，稍后再来吧！\r\n复活剩余时间：", wait, "S"));
  return true;
}

std::optional<LocationEnemy> MeetEnemyOf(Command& command, std::string_view place) {
  const EnemyProfile* profile = FindLocationEnemy(place);
  if (!profile) return std::nullopt;
  const WorldBoss* boss = FindWorldBoss(place);
  if (boss && RefuseIfRespawning(command, *boss)) return std::nullopt;

  // The rewards are rolled at the meeting, before the blow is known, and are lost unless it kills.
  // A monster's place must also have a full health on record, since value() throws on an empty
  // result.
  return LocationEnemy{
      .kind = boss ? EnemyKind::kWorldBoss : EnemyKind::kMonster,
      .name = profile->name,
      .display_name = profile->display_name.empty() ? profile->name : profile->display_name,
      .attack = profile->attack,
      .defence = profile->defence,
      .full_hp = boss ? boss->full_health : MonsterFullHealth(place).value(),
      .rewards = RollEnemyRewards(command, *profile, command.player().Get(kLevel)),
  };
}

bool RefuseIfDungeonIsClosed(Command& command, const SectDungeon& dungeon) {
  // The kill is tested before the time limit, so that a sect that has won still hears how to
  // collect its reward after the two hours are over.
  if (dungeon.IsBossKilled()) {
    command.Reply("\r\nBOSS已死亡\r\n<可用指令>\r\n领取副本奖励\r\n退出副本");
  } else if (dungeon.HasTimedOut(command.now())) {
    command.Reply("\r\n宗门副本开启时间已超过两小时，击杀任务已失败！");
  } else if (!dungeon.boss()) {
    command.Reply("\r\n宗门副本未开启！");
  } else {
    return false;
  }
  return true;
}

// A player can be left in the dungeon after he has lost his sect or joined another.
std::optional<LocationEnemy> MeetSectBoss(Command& command) {
  // This guard must come first, because the next line dereferences the sect and would have nothing
  // to read for a player without one.
  if (RefuseIfWithoutSect(command)) return std::nullopt;
  const SectDungeon dungeon(command.store(), *command.player().Sect());
  if (RefuseIfDungeonIsClosed(command, dungeon)) return std::nullopt;

  const SectDungeonBoss& boss = *dungeon.boss();
  return LocationEnemy{
      .kind = EnemyKind::kSectBoss,
      .name = boss.name,
      .display_name = boss.name,
      .attack = boss.attack,
      .defence = boss.defence,
      .full_hp = boss.full_health,
      .rewards = {.drop = boss.drop},
      .sect = dungeon.sect(),
  };
}

}  // namespace

std::optional<LocationEnemy> PrepareLocationFight(Command& command) {
  if (RefuseIfMeditatingOrDead(command, kCannotAttack)) return std::nullopt;
  const std::string place = command.player().Get(kLocation);
  return place == kSectDungeonPlace ? MeetSectBoss(command) : MeetEnemyOf(command, place);
}

Number ReadEnemyHp(const LocationEnemy& enemy, const Player& attacker) {
  GameStore& store = attacker.store();
  if (enemy.kind == EnemyKind::kWorldBoss) return Record(store, enemy.name).Get(kBossHealth);
  if (enemy.kind == EnemyKind::kSectBoss) return SectDungeon(store, enemy.sect).boss_health();
  return attacker.Get(kMonsterHealth);
}

void WriteEnemyHp(const LocationEnemy& enemy, Player attacker, Number hp) {
  GameStore& store = attacker.store();
  if (enemy.kind == EnemyKind::kWorldBoss) return Record(store, enemy.name).Set(kBossHealth, hp);
  if (enemy.kind == EnemyKind::kSectBoss) return SectDungeon(store, enemy.sect).SetBossHealth(hp);
  attacker.Set(kMonsterHealth, hp);
}

}  // namespace xinghe
