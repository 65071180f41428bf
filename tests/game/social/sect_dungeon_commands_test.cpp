/*
 * Checks the messages that open, join and leave a sect's dungeon and claim its reward. Opening
 * picks the boss by level and moves the opener in; members join by their own message. Strike and
 * KillBoss change the dungeon's state directly, so the tests reach the reward without a fight. A
 * claim needs an opened dungeon, a strike by the claimant and the kill.
 */
#include "game/model/notices.h"
#include "game/model/place_names.h"
#include "game/model/sect_dungeon.h"
#include "social_test.h"

namespace xinghe {
namespace {

constexpr char kNoReward[] = "\r\n暂无副本奖励领取！";
constexpr char kBadLevel[] = "\r\n开启副本等级错误，副本仅1-5级！";

class SectDungeonCommands : public SectTest {
 protected:
  // Enters the player as a participant of the sect's dungeon, without touching the boss's health
  // here.
  void Strike(const TestPlayer& player) {
    WithStore([&](GameStore& store) { SectDungeon(store, kSect).AddParticipant(player.id()); });
  }
  void KillBoss() {
    WithStore([](GameStore& store) { SectDungeon(store, kSect).KillBoss(); });
  }
};
RUN_WITH_BOTH_ID_FORMS(SectDungeonCommands);

TEST_P(SectDungeonCommands, ALeaderOpensItAndMembersFollowAtAnyLaterTime) {
  // The value 1 switches sect notices off, so the list below holds only master and member; the
  // vice, who opens the dungeon, gets the reply instead.
  Admit(outsider.With(kSectNotice, 1));
  Store(kSectLevel, kSect, 3);
  const std::string notice =
      "\r\n----------------\r\n所在宗门：云岚宗\r\n副本开启：2小时内进入\r\n参与挑战：获得副本奖励"
      "\r\n----------------\r\n<可用指令>\r\n加入宗门副本\r\n关闭宗门提醒";
  // Without a number the sect's own level is opened, here 3.
  ExpectReply(vice.Say("开启宗门副本"),
              "\r\n位置：禁锢圣地\r\n----------------\r\nBOSS：天毒蝎龙兽\r\n攻击：100000"
              "\r\n防御：100000\r\n血量：5000000\r\n----------------\r\n<可用指令>\r\n攻击"
              "\r\n斗技1/2/3/4\r\n退出副本",
              {{master.id(), "To：云韵" + notice}, {member.id(), "To：纳兰" + notice}});
  EXPECT_EQ(vice.Get(kLocation), kSectDungeonPlace);
  ExpectRefusals(
      {{master, "开启宗门副本", "\r\n副本已经开启了哦！\r\n发送[加入宗门副本]即可进入"}});

  Wait(3 * 3600);
  // Joining shows the boss's health as it stands, not the full 5000000.
  Store(kDungeonBossHealth, kSect, 42);
  EXPECT_THAT(member.Say("加入宗门副本"), Answers("血量：42\r\n"));
  EXPECT_EQ(member.Get(kLocation), kSectDungeonPlace);
  Store(kDungeonBossKilled, kSect, kTrue);
  EXPECT_THAT(member.Say("加入宗门副本"), testing::AllOf(Answers("天毒蝎龙兽（已击杀）"),
                                                         Answers(">\r\n领取副本奖励\r\n退出副本")));
  Store(kDungeonOpeningTime, kSect, Now() + std::chrono::minutes(121));
  ExpectRefusals({{master, "加入宗门副本", "\r\n宗门副本开启时间已超过两小时，无法进入！"}});
}

TEST_P(SectDungeonCommands, LeavingShowsTheTeleportHubWithItsKeyboard) {
  Store(TextField{kButtonFile, "位置"}, kGroupButtonKey, "PLACES");
  ExpectRefusals({{outsider, "退出副本", "\r\n【退出无效】\r\n您未处于副本中！"}});
  // The outsider has not been admitted to the sect here: the location is enough to leave.
  const Response response = outsider.With(kLocation, kSectDungeonPlace).Say("退出副本");
  EXPECT_THAT(response,
              Replies("\r\n当前位置：传送点\r\n----------------\r\n黑衣人："
                      "\r\n在此处使用传送石可传送至任意位置！\r\n<可用指令>\r\n传送+地点名"
                      "\r\n----------------\r\n【地图出口】\r\n南：云来客栈"));
  EXPECT_THAT(response.keyboards, testing::ElementsAre("PLACES"));
  EXPECT_EQ(outsider.Get(kLocation), "传送点");
}

TEST_P(SectDungeonCommands, ItNeedsALeaderAndALevelThatHasABoss) {
  ExpectRefusals({
      {member, "开启宗门副本", "\r\n仅宗主或副宗主开启宗门副本！"},
      {master, "开启宗门副本0", kBadLevel},
      {master, "开启宗门副本6", kBadLevel},
      {master, "开启宗门副本2", "\r\n宗门等级不足，无法开启！"},
      {member, "加入宗门副本", "\r\n宗门副本未开启！"},
  });
  // Level 9 has no boss, so opening without a number fails as 0 and 6 do. A strike and a kill earn
  // nothing when no dungeon was opened.
  Store(kSectLevel, kSect, 9);
  Strike(member);
  KillBoss();
  ExpectRefusals({{master, "开启宗门副本", kBadLevel}, {member, "领取副本奖励", kNoReward}});
  Store(kDungeonOpen, kSect, kTrue);
  ExpectRefusals({{member, "加入宗门副本", "\r\n宗门副本未开启！"}});
}

TEST_P(SectDungeonCommands, ItOpensOnceOnEachDate) {
  platform.clock.time = MakeDatetime(2024, 11, 1);
  EXPECT_THAT(master.Say("开启宗门副本"), Answers("BOSS：紫晶翼狮王"));
  KillBoss();
  // Lands on the last second of the same date, which still counts as used although the boss is
  // dead.
  Wait(86'399);
  ExpectRefusals(
      {{vice, "开启宗门副本", "\r\n副本今日已开启过了哦！\r\n发送[加入宗门副本]即可进入"}});
  // The same day number in another month, so comparing the day alone would wrongly refuse this.
  platform.clock.time = MakeDatetime(2024, 12, 1);
  EXPECT_THAT(master.Say("开启宗门副本"), Answers("BOSS：紫晶翼狮王"));
}

TEST_P(SectDungeonCommands, AParticipantClaimsOnceAndOnlyAfterTheKill) {
  master.Say("开启宗门副本");
  Strike(member);
  Strike(vice);
  ExpectRefusals({{member, "领取副本奖励", kNoReward}});
  KillBoss();
  EXPECT_THAT(member.Say("领取副本奖励"),
              Replies("\r\n【已领取】\r\n获得物品：[地火莲子]*1\r\n获得贡献：1000"));
  EXPECT_EQ(member.Count("地火莲子"), 1);
  // The master opened the dungeon but did not strike, so there is nothing to claim.
  ExpectRefusals({{member, "领取副本奖励", kNoReward}, {master, "领取副本奖励", kNoReward}});
  EXPECT_THAT(vice.Say("领取副本奖励"), Answers("【已领取】"));
}

TEST_P(SectDungeonCommands, TheRewardFollowsTheOpenedLevel) {
  Store(kSectLevel, kSect, 5);
  member.With(kSkillBooks, "碎石掌|");
  // Level 4 appears twice: the first claim teaches 佛怒轮回, and with that skill known the second
  // gives 茯苓青丹 instead.
  const std::pair<Number, std::string> rewards[] = {{2, "物品：[伴生紫晶源]"},
                                                    {3, "物品：[龙力丹]"},
                                                    {4, "斗技：[佛怒轮回]"},
                                                    {4, "物品：[茯苓青丹]"},
                                                    {5, "物品：[九幽风炎]"}};
  for (const auto& [level, reward] : rewards) {
    // The dungeon opens once on each date, so each round needs a new day.
    Wait(86'400);
    master.Say(Join("开启宗门副本", level));
    Strike(member);
    KillBoss();
    EXPECT_THAT(member.Say("领取副本奖励"),
                Replies(Join("\r\n【已领取】\r\n获得", reward, "*1\r\n获得贡献：", level, "000")));
  }
  EXPECT_EQ(member.Get(kSkillBooks), "碎石掌|佛怒轮回|");
  EXPECT_EQ(member.Count("茯苓青丹"), 1);
  // In thousands, 2 + 3 + 4 + 4 + 5 = 18.
  EXPECT_EQ(member.Count(kContribution), 18'000);
}

}  // namespace
}  // namespace xinghe
