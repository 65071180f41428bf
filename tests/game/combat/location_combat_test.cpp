/*
 * Fights the enemies of the map through chat and checks damage, costs, rewards and what becomes of
 * the enemy. An attack passes the checks on state and qi first, then strikes; a kill draws
 * experience, gold, a drop and the chance of the rarest fire in that order, and otherwise the
 * enemy strikes back. Ordinary monsters keep their health in the player's own record, while world
 * bosses share theirs among all players. Rolls that are not queued come out at their lowest value,
 * which several expected numbers rely on.
 */
#include <limits>

#include "game/combat/enemy_table.h"
#include "game/model/enemies.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::Not;
using testing::Pair;

// More than any enemy here can withstand or deal, so as attack it kills in one blow and as defence
// it rules out dying.
constexpr Number kCrushing = 100'000'000;

// At 山崖之巅, before a fresh 一阶蜘蛛精: attack 50, defence 50.
class LocationFights : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kLevel, 5).With(kMonsterHealth, 100);
};

TEST_F(LocationFights, BothSurviveAnExchange) {
  // Damage is attack less defence: 60 - 50 = 10 to the spider and 50 - 10 = 40 to him.
  xiao.With(kAttack, 60).With(kDefence, 10).With(kHealth, 100);
  EXPECT_THAT(xiao.Say("攻击"),
              Replies("\r\n普通攻击\r\n----------------\r\n一阶蜘蛛精对您造成：40伤害！"
                      "\r\n您对一阶蜘蛛精造成：10伤害！\r\n一阶蜘蛛精血量：90\r\n您的血量：60"
                      "\r\n----------------\r\n<可用指令>\r\n攻击|斗技1/2/3/4"));
  EXPECT_EQ(xiao.Get(kMonsterHealth), 90);
  EXPECT_EQ(xiao.Get(kHealth), 60);

  // Both differences are now -1 and must count as 0, or the blows would heal.
  xiao.With(kAttack, 49).With(kDefence, 51);
  EXPECT_THAT(xiao.Say("攻击"), Answers("造成：0伤害！\r\n您对一阶蜘蛛精造成：0伤害！"
                                        "\r\n一阶蜘蛛精血量：90\r\n您的血量：60"));
}

TEST_F(LocationFights, AKillingBlowIsPaidAndNeverAnswered) {
  // 150 - 50 takes exactly the spider's 100. With 1 health and no defence any return blow would
  // kill him, so the 1 left at the end proves that none came.
  xiao.With(kAttack, 150).With(kDefence, 0).With(kHealth, 1).With(kGold, 7);
  WillRoll({105, 42, 1, 2});
  EXPECT_THAT(xiao.Say("攻击"),
              Replies("\r\n普通攻击\r\n----------------\r\n你已击败一阶蜘蛛精！\r\n奖励："
                      "\r\n获得物品[凝血草]\r\n获得经验：105\r\n获得金币：42"));
  EXPECT_THAT(platform.dice.ranges,
              ElementsAre(Pair(100, 110), Pair(30, 50), Pair(1, 4), Pair(1, 5000)));
  EXPECT_EQ(xiao.Get(kHealth), 1);
  EXPECT_EQ(xiao.Get(kExperience), 105);
  EXPECT_EQ(xiao.Count(kGold), 49);
  EXPECT_EQ(xiao.Count("凝血草"), 1);

  xiao.With(kMonsterHealth, 30);
  // Drop roll 2 gives 无, which is named in the reply but must not enter the bag. 865 wins the fire
  // only for a skill, not for a plain attack.
  WillRoll({100, 30, 2, 865});
  EXPECT_THAT(xiao.Say("攻击"), Answers("获得物品[无]"));
  EXPECT_EQ(xiao.Count(kNone), 0);
  EXPECT_EQ(xiao.Get(kMonsterHealth), 100);
}

TEST_F(LocationFights, DeathRestoresTheMonsterAndBarsFightingUntilRevival) {
  // The return blow of 40 meets exactly 40 health, so reaching 0 already means death. The spider's
  // remaining health is discarded and it stands at 100 again.
  xiao.With(kDefence, 10).With(kHealth, 40).With(kMonsterHealth, 70);
  EXPECT_THAT(xiao.Say("攻击"),
              Replies("\r\n普通攻击\r\n----------------\r\n【击杀失败】\r\n您的角色已死亡！"
                      "\r\n剩余复活时间：298s\r\n发送[复活]消耗复活石直接复活"
                      "\r\n到时间复活将转移至【传送点】"));
  EXPECT_EQ(xiao.Get(kHealth), 0);
  EXPECT_EQ(xiao.Get(kMonsterHealth), 100);

  Wait(100);
  EXPECT_THAT(xiao.Say("斗技1"),
              Replies("\r\n【无法攻击】\r\n复活剩余时间：200\r\n发送[复活]消耗复活石直接复活"));
  xiao.With(kMeditationState, 1);
  // He is dead as well, but meditation is reported first.
  EXPECT_THAT(xiao.Say("攻击"), Answers("您正处于打坐中"));
}

TEST_F(LocationFights, APlaceWithoutAnEnemyIsSilent) {
  xiao.With(kLocation, "传送点");
  const auto before = Files();
  EXPECT_THAT(xiao.Say("攻击"), IsSilent());
  EXPECT_THAT(xiao.Say("斗技1"), IsSilent());
  EXPECT_EQ(Files(), before);
}

TEST_F(LocationFights, APlainAttackCostsQiByLevel) {
  // With no attack the spider is never killed, and his starting defence of 50 cancels its 50, so
  // he survives the whole loop.
  xiao.With(kAttack, 0).With(kLevel, 9).With(kQi, 0);
  EXPECT_THAT(xiao.Say("攻击"), Answers("您的血量"));
  EXPECT_EQ(xiao.Get(kQi), 0);

  // Both edges of the bands from level 10 on; below 10 a plain attack is free.
  const std::pair<Number, Number> costs[] = {{10, 10}, {39, 10}, {40, 20}, {59, 20},
                                             {60, 40}, {79, 40}, {80, 100}};
  for (const auto& [level, cost] : costs) {
    // One point short must change no file; the exact cost must pass and leave 0.
    xiao.With(kLevel, level).With(kQi, cost - 1);
    const auto before = Files();
    EXPECT_THAT(xiao.Say("攻击"),
                Replies(Join("\r\n斗气值不足，无法发送攻击！\r\n当前等级发动攻击需消耗", cost,
                             "点斗气！")));
    EXPECT_EQ(Files(), before);
    EXPECT_THAT(xiao.With(kQi, cost).Say("攻击"), Answers("您的血量")) << level;
    EXPECT_EQ(xiao.Get(kQi), 0) << level;
  }
}

TEST_F(LocationFights, ASkillCostsAndAddsWhatTheCatalogueSays) {
  // Index 2 is the slot that 斗技3 uses.
  xiao.With(kSkillSlots[2], "爆步").With(kQi, 149).With(kMonsterHealth, 5000);
  EXPECT_THAT(xiao.Say("斗技3"), Replies("\r\n斗气值不足！\r\n发动斗技[爆步]需要消耗150点斗气！"));
  // The first slot still holds its starting 无, the second a name unknown to the catalogue, the
  // fourth an empty text. All three count as empty and cost nothing.
  xiao.With(kSkillSlots[1], "自创斗技").With(kSkillSlots[3], "");
  for (const char* word : {"斗技1", "斗技2", "斗技4"}) {
    EXPECT_THAT(xiao.Say(word), Replies("\r\n该斗技为空，请使用其他斗技或普通攻击。")) << word;
  }
  EXPECT_EQ(xiao.Get(kQi), 149);
  EXPECT_EQ(xiao.Get(kMonsterHealth), 5000);

  // The fire raises the attack, but not the skill's 700.
  xiao.With(kQi, 150).With(kEquippedFire, "帝焱").With(kFireLevel, 10);
  EXPECT_THAT(xiao.Say("斗技3"),
              Answers("]\r\n爆步\r\n----------------\r\n一阶蜘蛛精对您造成：0伤害！"
                      "\r\n您对一阶蜘蛛精造成：840伤害！"));
  EXPECT_EQ(xiao.Get(kQi), 0);

  // The enemy's defence comes off the sum, also where it exceeds the attack.
  Store(kSkillQiCost, "4", 0);
  Store(kSkillDamage, "4", 60);
  // 0 + 60 - 50 = 10. Clamping the attack against the defence before adding the skill would give
  // 60.
  EXPECT_THAT(xiao.With(kAttack, 0).Say("斗技3"), Answers("您对一阶蜘蛛精造成：10伤害！"));
}

TEST_F(LocationFights, ExperienceIsCutByLevelAndRaisedByCareerAndSect) {
  xiao.With(kAttack, kCrushing).With(kQi, 1000).With(kSkillSlots[0], "碎石掌");
  Store(kSectLevel, "炎盟", 1);
  Store(kSectLevel, "破天宗", -30);  // Only an edit of the file makes a level below zero.
  const struct {
    const char *place, *word;
    Number level;
    std::string_view career, sect;
    Number roll, experience;
  } cases[] = {
      {"山崖之巅", "攻击", 11, kAlchemist, kNone, 104, 104},
      {"山崖之巅", "攻击", 12, kAlchemist, "", 104, 20},
      {"萧家后山", "攻击", 14, kNone, kNone, 140, 140},
      {"萧家后山", "攻击", 15, kNone, kNone, 140, 46},
      {"山崖之巅", "攻击", 5, kCultivator, kNone, 101, 131},
      {"山崖之巅", "攻击", 5, kCultivator, "炎盟", 101, 150},
      {"山崖之巅", "斗技1", 5, kCultivator, "炎盟", 101, 131},
      {"山崖之巅", "攻击", 5, kNone, "星陨阁", 100, 110},
      {"山崖之巅", "攻击", 5, kNone, "破天宗", 100, 110},
  };
  for (const auto& [place, word, level, career, sect, roll, experience] : cases) {
    xiao.With(kLocation, place).With(kLevel, level).With(kCareer, career).With(kOwnSect, sect);
    WillRoll({roll});
    EXPECT_THAT(xiao.With(kExperience, 1).Say(word), Answers(Join("经验：", experience, "\r\n")));
    EXPECT_EQ(xiao.Get(kExperience), experience + 1);
  }
}

TEST_F(LocationFights, EachKindOfAttackHasItsOwnChanceOfTheRarestFire) {
  xiao.With(kAttack, kCrushing).With(kQi, 1000).With(kSkillSlots[0], "碎石掌");
  // Drop roll 1 would be 凝血草, but the winning last roll puts the fire in its place, so the herb's
  // count stays 0.
  WillRoll({100, 30, 1, 1});
  EXPECT_THAT(xiao.Say("攻击"), Answers("获得物品[帝焱]"));
  // A skill draws from 1 to 1000 and wins on 865; the 1 that wins for a plain attack gains it
  // nothing.
  WillRoll({100, 30, 4, 865});
  EXPECT_THAT(xiao.Say("斗技1"), Answers("获得物品[帝焱]"));
  EXPECT_THAT(platform.dice.ranges.back(), Pair(1, 1000));
  WillRoll({100, 30, 4, 1});
  EXPECT_THAT(xiao.Say("斗技1"), Answers("获得物品[无]"));
  EXPECT_EQ(xiao.Count("帝焱"), 2);
  EXPECT_EQ(xiao.Count("凝血草"), 0);
}

TEST_F(LocationFights, OnlyAPlainKillAtLevelOneHintsAtLevellingUp) {
  const auto hints =
      Answers("获得金币：30\r\n----------------\r\n经验值达到升级要求\r\n发送 升级境界");
  xiao.With(kAttack, kCrushing).With(kQi, 50).With(kSkillSlots[0], "碎石掌").With(kLevel, 1);
  // Each kill pays the lowest roll, 100. The first leaves him one short of 101; the second reaches
  // 200 exactly, which is enough for the hint.
  EXPECT_THAT(xiao.With(kNeededExperience, 101).Say("攻击"), Not(hints));
  EXPECT_THAT(xiao.With(kNeededExperience, 200).Say("攻击"), hints);
  EXPECT_THAT(xiao.Say("斗技1"), Not(hints));
  EXPECT_THAT(xiao.With(kLevel, 2).Say("攻击"), Not(hints));
  EXPECT_EQ(xiao.Get(kExperience), 400);
}

TEST_F(LocationFights, DropsFollowTheBandsOfThePlace) {
  xiao.With(kAttack, kCrushing);
  const struct {
    const char* place;
    Number roll;
    const char* item;
  } cases[] = {
      {"情侣副本", 0, "伴生紫晶源"},   {"情侣副本", 99, "菩提丹"}, {"葬天山脉", 5, "净莲妖火"},
      {"葬天山脉", 6, "七阶土系魔核"}, {"葬天山脉", 512, "无"},    {"BOSS领地", 10, "夺天丹"},
      {"BOSS领地", 11, "龙晶"},        {"BOSS领地", 20, "龙晶"},   {"BOSS领地", 21, "夺天丹"},
  };
  for (const auto& [place, roll, item] : cases) {
    const EnemyProfile& enemy = *FindLocationEnemy(place);
    // Lets a boss killed in an earlier row return, since the longest absence is 3600 seconds.
    Wait(3600);
    // The last value, 2, misses the rarest fire, which would otherwise replace the drop under
    // test.
    WillRoll({enemy.experience.low, enemy.gold.low, roll, 2});
    EXPECT_THAT(xiao.With(kLocation, place).Say("攻击"), Answers(Join("获得物品[", item, "]")));
  }
}

TEST_F(LocationFights, AKillCountsOnlyForABountyOnThatEnemy) {
  xiao.With(kAttack, kCrushing).With(kHeldBounty, "【彰显实力】去BOSS领地击杀[龙神]2次*【龙晶】*1");
  xiao.Say("攻击");
  // The first kill was the spider at his starting place, so the count for 龙神 must not move.
  EXPECT_EQ(xiao.Get(kBountyKills), 0);
  EXPECT_THAT(xiao.With(kLocation, "BOSS领地").Say("攻击"), Answers("你已击败龙神！"));
  EXPECT_EQ(xiao.Get(kBountyKills), 1);
}

TEST_F(LocationFights, SomeEnemiesHaveAnotherNameInAnExchange) {
  // Each row holds the place, the name used while the enemy lives, and the name used when it is
  // beaten.
  const std::array<const char*, 3> cases[] = {
      {"黑岩城东门", "三阶火灵蛇", "三阶火焰蛇"},
      {"魂殿", "魂生帝", "魂生帝"},
      {"蛇岛", "【BOSS】美杜莎女王", "美杜莎女王"},
  };
  for (const auto& [place, in_exchange, in_kill] : cases) {
    xiao.With(kLocation, place).With(kDefence, kCrushing);
    EXPECT_THAT(xiao.With(kAttack, 0).Say("攻击"), Answers(Join("您对", in_exchange, "造成")));
    EXPECT_THAT(xiao.With(kAttack, kCrushing).Say("攻击"), Answers(Join("击败", in_kill, "！")));
  }
}

TEST_F(LocationFights, HugeStatsNeitherWrapNorOverflow) {
  // 3,000,000,000 - 50 does not fit in 32 bits, and the monster has health enough to survive and
  // show the figure.
  xiao.With(kAttack, 3'000'000'000).With(kMonsterHealth, 4'000'000'000);
  EXPECT_THAT(xiao.Say("攻击"), Answers("造成：2999999950伤害！"));

  constexpr Number kMost = std::numeric_limits<Number>::max();
  // Fire and skill both add to an attack already at the maximum. A sum that wrapped to a negative
  // number would deal nothing, so the kill proves that it stops at the limit, as the gold does.
  xiao.With(kAttack, kMost).With(kEquippedFire, "仙灵之火").With(kDefence, -kMost);
  xiao.With(kGold, kMost).With(kSkillSlots[0], "万剑决");
  EXPECT_THAT(xiao.Say("斗技1"), Answers("你已击败"));
  EXPECT_EQ(xiao.Count(kGold), kMost);
}

TEST_F(LocationFights, AKilledWorldBossStaysAwayForItsOwnTime) {
  // The owner's setting is honoured for this boss, hence 90 in the list below.
  Store(kReviveSeconds, "魂生帝", 90);
  Store(kReviveSeconds, "龙神", 1);  // Not the owner's to set.
  xiao.With(kAttack, kCrushing);
  const TestPlayer xun = NewPlayer("薰儿").With(kDefence, kCrushing);
  const std::pair<const char*, Number> waits[] = {
      {"情侣副本", 1200}, {"BOSS领地", 3600}, {"魔兽山脉禁地", 1800}, {"蛇岛", 1800}, {"魂殿", 90}};
  for (const auto& [place, seconds] : waits) {
    const WorldBoss& boss = *FindWorldBoss(place);
    Store(kBossHealth, boss.name, 5);
    EXPECT_THAT(xiao.With(kLocation, place).Say("攻击"), Answers(Join("你已击败", boss.name)));
    // One second early the boss is still gone, for the other player too, since its absence is
    // shared.
    Wait(seconds - 1);
    EXPECT_THAT(xun.With(kLocation, place).Say("攻击"),
                Replies("\r\n该BOSS已被击杀，稍后再来吧！\r\n复活剩余时间：1S"));
    Wait(1);
    // The full health in the reply shows that the boss came back fresh and not with the 5 it had
    // before.
    EXPECT_THAT(xun.Say("攻击"), Answers(Join("血量：", boss.full_health, "\r\n")));
  }
}

TEST_F(LocationFights, AWorldBossKeepsItsWoundsUnlessItKillsTheLastPlayerThere) {
  const auto fighter = [&](const char* place, Number attack) {
    return NewPlayer("勇士").With(kLocation, place).With(kAttack, attack);
  };
  // The attack is 100 above the boss's defence, so one exchange takes 100 from 10,000,000.
  const TestPlayer survivor = fighter("魂殿", 1'300'100).With(kDefence, kCrushing);
  survivor.Say("攻击");
  EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 9'999'900);

  const TestPlayer fallen = fighter("魂殿", 1'300'100);
  EXPECT_THAT(fallen.Say("攻击"), Answers("您的角色已死亡"));
  // The dying player's own 100 are not kept, yet the earlier wound stays because the survivor is
  // still at the place.
  EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 9'999'900);

  // Even a dead player counts as present while his record names the place, so he has to be moved
  // before the survivor can be the last one.
  fallen.With(kLocation, "传送点");
  survivor.With(kDefence, 0).Say("攻击");
  EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 10'000'000);

  // 龙神 never heals.
  Store(kBossHealth, "龙神", 777);
  EXPECT_THAT(fighter("BOSS领地", 100'100).Say("攻击"), Answers("您的角色已死亡"));
  // He was alone there, which would restore another boss, and the blow of the fallen is not kept
  // either.
  EXPECT_EQ(Stored(kBossHealth, "龙神"), 777);
}

}  // namespace
}  // namespace xinghe
