#include "game/model/notices.h"
#include "game/model/place_names.h"
#include "game/model/sect_dungeon.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The boss is 紫晶翼狮王: attack 5000, defence 5000.
class SectBossFights : public GameTest {
 protected:
  static constexpr char kSect[] = "炎盟";

  SectBossFights() { OpenDungeon(); }

  void OpenDungeon() {
    WithStore(
        [&](GameStore& store) { SectDungeon(store, kSect).Open(*FindSectDungeonBoss(1), Now()); });
  }
  TestPlayer NewMember(std::string_view name) {
    return NewPlayer(name)
        .With(kOwnSect, kSect)
        .With(kLocation, kSectDungeonPlace)
        .With(kLevel, 30)
        .With(kQi, 1000)
        .With(kHealth, 100'000);
  }

  TestPlayer xiao = NewMember("萧炎");
};

TEST_F(SectBossFights, EveryBlowCountsAndListsItsAttackerOnce) {
  Wait(3 * 3600);
  EXPECT_THAT(xiao.With(kDefence, 9000).Say("攻击"),
              Answers("\r\n紫晶翼狮王对您造成：2000伤害！\r\n您对紫晶翼狮王造成：500伤害！"
                      "\r\n紫晶翼狮王血量：499500\r\n您的血量：98000"));
  const TestPlayer xun = NewMember("薰儿").With(kAttack, 6000).With(kHealth, 4950);
  EXPECT_THAT(xun.Say("攻击"), Answers("您的角色已死亡"));
  xiao.Say("攻击");

  EXPECT_EQ(Stored(kDungeonBossHealth, kSect), 498'000);
  EXPECT_EQ(Stored(kDungeonParticipants, kSect), Join("[", xiao.id(), "][", xun.id(), "]"));
  EXPECT_EQ(Stored(kBossHealth, "紫晶翼狮王"), 1'000'000) << "The world boss is another one.";
}

TEST_F(SectBossFights, TheKillClosesTheDungeon) {
  Store(kDungeonBossHealth, kSect, 500);
  WillRoll({2});
  EXPECT_THAT(xiao.Say("攻击"),
              Replies("\r\n普通攻击\r\n----------------\r\n你已击败紫晶翼狮王！\r\n奖励："
                      "\r\n获得物品：[伴生紫晶源]\r\n----------------"
                      "\r\n<可用指令>\r\n领取副本奖励\r\n退出副本"));
  EXPECT_EQ(xiao.Count("伴生紫晶源"), 1);
  EXPECT_EQ(xiao.Count(kGold), 0);
  EXPECT_EQ(xiao.Get(kExperience), 0);
  EXPECT_EQ(Stored(kDungeonBossHealth, kSect), 0);
  EXPECT_EQ(Stored(kDungeonOpen, kSect), kFalse);
  EXPECT_EQ(Stored(kDungeonParticipants, kSect), Join("[", xiao.id(), "]"));
  EXPECT_THAT(xiao.Say("攻击"),
              Replies("\r\nBOSS已死亡\r\n<可用指令>\r\n领取副本奖励\r\n退出副本"));
}

TEST_F(SectBossFights, TheOtherParticipantsHearOfTheKillUnlessTheySwitchedOff) {
  const TestPlayer inside = NewMember("薰儿"), outside = NewMember("林动").With(kLocation, "府邸"),
                   deaf = NewMember("牧尘").With(kSectNotice, 1);
  NewMember("路人");
  xiao.With(kAttack, 1'000'000).With(kSkillSlots[0], "碎石掌");
  const std::string news =
      "\r\n----------------\r\n所在宗门：炎盟\r\n副本关闭：BOSS已击败\r\n参与挑战：获得副本奖励"
      "\r\n----------------\r\n<可用指令>\r\n领取副本奖励";
  const std::pair<const char*, const char*> cases[] = {
      {"攻击", "\r\n退出副本\r\n关闭宗门提醒"},
      {"斗技1", "\r\n关闭宗门提醒\r\n退出副本"},
  };
  for (const auto& [word, commands] : cases) {
    OpenDungeon();
    Store(kDungeonParticipants, kSect,
          Join("[", inside.id(), "][", deaf.id(), "][", outside.id(), "][", inside.id(), "]"));
    EXPECT_THAT(xiao.Say(word).notices,
                ElementsAre(Pair(inside.id(), "To：薰儿" + news + commands),
                            Pair(outside.id(), "To：林动" + news + "\r\n关闭宗门提醒")));
  }
}

TEST_F(SectBossFights, ARefusedAttackMakesNoParticipant) {
  xiao.With(kQi, 9).With(kSkillSlots[0], "碎石掌");
  const auto before = Files();
  EXPECT_THAT(xiao.Say("攻击"), Answers("斗气值不足"));
  EXPECT_THAT(xiao.Say("斗技1"), Answers("斗气值不足"));
  EXPECT_THAT(xiao.Say("斗技2"), Answers("该斗技为空"));
  EXPECT_EQ(Files(), before);
}

TEST_F(SectBossFights, WithoutAnOpenedDungeonThereIsNothingToKill) {
  constexpr char kNoSect[] = "\r\n您还未加入宗门，发送[宗门列表]查看心仪的宗门势力吧！";
  Store(kDungeonLevel, kSect, 6);
  const std::pair<const char*, const char*> cases[] = {{"无", kNoSect},
                                                       {"", kNoSect},
                                                       {"星陨阁", "\r\n宗门副本未开启！"},
                                                       {kSect, "\r\n宗门副本未开启！"}};
  for (const auto& [sect, answer] : cases) {
    xiao.With(kOwnSect, sect);
    const auto before = Files();
    EXPECT_THAT(xiao.Say("攻击"), Replies(answer)) << sect;
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(SectBossFights, OnlyAnOpeningFarInTheFutureTimesOut) {
  Store(kDungeonOpeningTime, kSect, Now() + std::chrono::minutes(121));
  EXPECT_THAT(xiao.Say("攻击"), Replies("\r\n宗门副本开启时间已超过两小时，击杀任务已失败！"));
  Wait(60);
  EXPECT_THAT(xiao.Say("攻击"), Answers("您的血量"));
}

}  // namespace
}  // namespace xinghe
