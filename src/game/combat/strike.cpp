/*
 * Carries one paid attack on a place's enemy through to its result. ResolveStrike works out the
 * damage to both sides, then hands over to WinFight or LoseFight, or stores both healths itself
 * when nobody dies. Changes to the player and the enemy are stored before the answer goes out
 * through Report. The AttackPath inside the Strike adjusts the bonuses, odds and hints of a win,
 * and the enemy's kind decides how its health is kept.
 */
#include "game/combat/strike.h"

#include <algorithm>

#include "game/model/bounty.h"
#include "game/model/enemies.h"
#include "game/model/fires.h"
#include "game/model/notices.h"
#include "game/model/place_names.h"
#include "game/model/rounding.h"
#include "game/model/sect_bonus.h"
#include "game/model/sect_dungeon.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kRule = "\r\n----------------";
constexpr std::string_view kRareFire = "帝焱";
constexpr double kCultivatorFactor = 1.3;

struct Damage {
  Number dealt;
  Number taken;
};

// Any member can wear a sect boss down, and none is safe from it.
constexpr Damage kLeastDungeonDamage = {.dealt = 500, .taken = 2000};

Damage DamageOf(const Player& player, const LocationEnemy& enemy, const Strike& strike) {
  const Number bonus = FireBonus(player.Get(kEquippedFire), player.Get(kFireLevel));
  const Number attack = BoostedAttack(player.Get(kAttack), bonus);
  // The extra damage is added after the defence is taken off, so it first makes up any shortfall:
  // attack 100 against defence 400 with 500 extra deals 200.
  const Number dealt = CappedAdd(CappedSubtract(attack, enemy.defence), strike.extra_damage);
  const Number taken = CappedSubtract(enemy.attack, player.Get(kDefence));
  // Damage{} is zero on both sides, which keeps a strong defence from turning a blow into healing.
  // Against a sect boss, a result of 200 dealt is raised to 500.
  const Damage least = enemy.kind == EnemyKind::kSectBoss ? kLeastDungeonDamage : Damage{};
  return {.dealt = std::max(dealt, least.dealt), .taken = std::max(taken, least.taken)};
}

void Report(Command& command, const Strike& strike, const auto&... pieces) {
  command.Reply(Join("\r\n", strike.title, kRule, pieces...));
}

// A monster is back at once, a world boss after its wait, and a sect boss with the next opening.
void RecordKill(Command& command, const LocationEnemy& enemy) {
  if (enemy.kind == EnemyKind::kSectBoss) {
    return SectDungeon(command.store(), enemy.sect).KillBoss();
  }
  // The health is refilled at the kill itself, so the next fight starts from a full enemy. For a
  // world boss, the death time set below is what starts its wait.
  WriteEnemyHp(enemy, command.player(), enemy.full_hp);
  if (enemy.kind == EnemyKind::kWorldBoss) {
    Record(command.store(), enemy.name).Set(kBossDeathTime, command.now());
  }
}

Number ExperienceWithBonuses(const Player& player, Number experience, const AttackPath& path) {
  if (player.IsCultivator()) experience = ScaleDown(experience, kCultivatorFactor);
  const auto sect = player.Sect();
  if (!sect || !path.earns_sect_bonus) return experience;
  const auto sect_level =
      static_cast<double>(SectLevelForGains(Record(player.store(), *sect).Get(kSectLevel)));
  // Sect level 3, as SectLevelForGains gives it, makes 3 * 5 + 110 = 125 percent, so 1000
  // experience becomes 1250. The cultivator's factor has already been applied, so the two bonuses
  // multiply.
  return RoundDown(static_cast<double>(experience) * (sect_level * 5 + 110) / 100);
}

// Gives what the sender really got.
EnemyRewards RewardKill(Command& command, const LocationEnemy& enemy, const AttackPath& path) {
  Player player = command.player();
  EnemyRewards rewards = enemy.rewards;
  rewards.experience = ExperienceWithBonuses(player, rewards.experience, path);
  // The rare fire replaces the enemy's own drop and does not come on top of it. The changed copy
  // is returned, so the answer names what was really handed out.
  if (command.RandomInt(1, path.rare_fire_odds) == path.rare_fire_roll) rewards.drop = kRareFire;

  player.Add(kExperience, rewards.experience);
  if (rewards.drop != kNone) player.inventory().Add(rewards.drop);
  player.inventory().Add(kGold, rewards.gold);
  // Bounties are matched by the enemy's name, not by its display name, which may differ.
  if (const auto bounty = HeldBounty(player); bounty && bounty->target == enemy.name) {
    player.Add(kBountyKills, 1);
  }
  return rewards;
}

void NotifySectBossKilled(Command& command, std::string_view sect, const AttackPath& path) {
  for (const std::string& id : SectDungeon(command.store(), sect).Participants()) {
    // The killer is skipped because WinFight has already answered him.
    if (id == command.sender()) continue;
    const Player member = command.PlayerOf(id);
    Notify(command, kSectNotice, member,
           Join(NameHeader(member), kRule, "\r\n所在宗门：", sect,
                "\r\n副本关闭：BOSS已击败\r\n参与挑战：获得副本奖励", kRule,
                "\r\n<可用指令>\r\n领取副本奖励",
                member.IsAt(kSectDungeonPlace) ? path.dungeon_commands : "\r\n关闭宗门提醒"));
  }
}

bool IsReadyForFirstLevelUp(const Player& player) {
  return player.Get(kLevel) == 1 && player.Get(kExperience) >= player.Get(kNeededExperience);
}

void WinFight(Command& command, const LocationEnemy& enemy, const Strike& strike) {
  RecordKill(command, enemy);
  const EnemyRewards rewards = RewardKill(command, enemy, strike.path);

  const std::string victory = Join("\r\n你已击败", enemy.name, "！\r\n奖励：");
  const std::string loot = Join("\r\n获得物品[", rewards.drop, "]\r\n获得经验：",
                                rewards.experience, "\r\n获得金币：", rewards.gold);
  // This reads the stored experience, so it must follow RewardKill, or the kill that completes the
  // first level would give no hint.
  if (strike.path.hints_at_level_up && IsReadyForFirstLevelUp(command.player())) {
    Report(command, strike, victory, loot, kRule, "\r\n经验值达到升级要求\r\n发送 升级境界");
  } else if (enemy.kind == EnemyKind::kSectBoss) {
    Report(command, strike, victory, "\r\n获得物品：[", rewards.drop, "]", kRule,
           "\r\n<可用指令>\r\n领取副本奖励\r\n退出副本");
    NotifySectBossKilled(command, enemy.sect, strike.path);
  } else {
    Report(command, strike, victory, loot);
  }
}

// A dying player's last blow counts only against a sect boss.
void LoseFight(Command& command, const LocationEnemy& enemy, const Strike& strike,
               Number enemy_hp) {
  Player player = command.player();
  if (enemy.kind == EnemyKind::kWorldBoss) {
    ResetLeftBossPlace(player.Get(kLocation), player);
  } else {
    // A sect boss keeps the loss from this blow, while a monster is put back to full health and
    // the player's next fight with it starts over.
    WriteEnemyHp(enemy, player, enemy.kind == EnemyKind::kSectBoss ? enemy_hp : enemy.full_hp);
  }
  player.Die(command.now());
  Report(command, strike,
         "\r\n【击杀失败】\r\n您的角色已死亡！\r\n剩余复活时间：298s"
         "\r\n发送[复活]消耗复活石直接复活\r\n到时间复活将转移至【传送点】");
}

}  // namespace

void ResolveStrike(Command& command, const LocationEnemy& enemy, const Strike& strike) {
  Player player = command.player();
  if (enemy.kind == EnemyKind::kSectBoss) {
    // Joining is recorded before the blow is resolved, so a member who dies or wins with his first
    // strike is still on the list of participants.
    SectDungeon(command.store(), enemy.sect).AddParticipant(player.id());
  }

  const Damage damage = DamageOf(player, enemy, strike);
  const Number enemy_hp = CappedSubtract(ReadEnemyHp(enemy, player), damage.dealt);
  // The enemy's death is tested first, so a killing blow costs the player no health: with 1 health
  // left he still wins if his blow takes the enemy's last.
  if (enemy_hp <= 0) return WinFight(command, enemy, strike);
  const Number health = CappedSubtract(player.Get(kHealth), damage.taken);
  if (health <= 0) return LoseFight(command, enemy, strike, enemy_hp);

  WriteEnemyHp(enemy, player, enemy_hp);
  player.Set(kHealth, health);
  const std::string_view name = enemy.display_name;
  Report(command, strike, "\r\n", name, "对您造成：", damage.taken, "伤害！\r\n您对", name,
         "造成：", damage.dealt, "伤害！\r\n", name, "血量：", enemy_hp, "\r\n您的血量：", health,
         kRule, "\r\n<可用指令>\r\n攻击|斗技1/2/3/4");
}

}  // namespace xinghe
