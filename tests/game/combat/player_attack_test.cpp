#include <limits>

#include "game/model/notices.h"
#include "intake/keyboards.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PlayerAttacks : public GameTest {
 protected:
  PlayerAttacks() {
    xiao.With(kLevel, 30).With(kAttack, 1000).With(kDefence, 400).With(kHealth, 5000);
    xiao.With(kSkillSlots[1], "碎石掌").With(kQi, 50);
    xun.With(kLevel, 28).With(kAttack, 800).With(kDefence, 500).With(kHealth, 3000);
    xun.With(kElement, "木");
  }

  // 萧炎 attacks 薰儿, once his cool-down is over and both are healed.
  Response Attack(std::string_view word) {
    Wait(5);
    xun.With(kHealth, 3000);
    return xiao.With(kHealth, 5000).With(kQi, 50).Say(Join(word, "*", xun.id()));
  }
  static auto Trades(Number dealt, Number taken) {
    return Answers(Join("造成伤害：", dealt, "\r\n受到伤害：", taken, "\r\n"));
  }

  TestPlayer xiao = NewPlayer("萧炎", "111");
  TestPlayer xun = NewPlayer("薰儿", "222");
};

TEST_F(PlayerAttacks, BothSurviveAndTheTargetIsToldHowToStrikeBack) {
  xun.With(kBadge, "一品炼药师*2");
  const Response response = xiao.Say("斗技2*222");
  EXPECT_THAT(response, Replies("\r\n【正在攻击】\r\n敌方QQ：222\r\n造成伤害：800\r\n受到伤害：160"
                                "\r\n剩余血量：4840\r\n敌方血量：2200\r\n----------------"
                                "\r\n<注>攻击冷却时间：5 S"));
  EXPECT_THAT(
      response.notices,
      ElementsAre(Pair("222",
                       "To：薰儿[一品炼药师*2]\r\n【受到攻击】\r\n敌方QQ：111\r\n受到伤害：800"
                       "\r\n剩余血量：2200\r\n敌方血量：4840\r\n<注>关闭提醒发送[关闭对战提醒]"),
                  Pair("222", "攻击*111")));
  EXPECT_EQ(xiao.Get(kHealth), 4840);
  EXPECT_EQ(xiao.Get(kQi), 0);
  EXPECT_EQ(xun.Get(kHealth), 2200);
}

TEST_F(PlayerAttacks, AKillEarnsPointsAndAPrize) {
  xun.With(kHealth, 350);
  xiao.With(kHealth, 1).With(kKillPoints, 10).With(kGold, 7);
  WillRoll({12345});
  const Response response = xiao.Say("攻击＊222");
  EXPECT_THAT(response, Replies("\r\n【击杀成功】\r\n杀戮值+5\r\n金币余额+12345\r\n杀戮总值：15"
                                "\r\n金币余额：12352"));
  EXPECT_THAT(
      response.notices,
      ElementsAre(Pair("222",
                       "To：薰儿[]\r\n【角色死亡】\r\n复活时间：298 S\r\n敌人QQ：111"
                       "\r\n可发送[复活]消耗复活石直接复活\r\n<注>关闭提醒发送[关闭对战提醒]")));
  EXPECT_THAT(platform.dice.ranges, ElementsAre(Pair(10000, 20000)));
  EXPECT_EQ(xiao.Count(kGold), 12352);
  EXPECT_EQ(xiao.Get(kHealth), 1);
  EXPECT_EQ(xun.Get(kHealth), 0);

  Wait(10);
  EXPECT_THAT(xiao.Say("攻击*222"), Replies("\r\n对方角色复活中，无法攻击！"));
  EXPECT_THAT(xun.Say("攻击*111"),
              Replies("\r\n【无法操作】\r\n复活剩余时间：290\r\n发送[复活]消耗复活石直接复活"));
}

TEST_F(PlayerAttacks, AnAttackerWhoDiesDoesNoDamageAndTheTargetTakesThePrize) {
  xiao.With(kHealth, 400);
  WillRoll({20000});
  const Response response = xiao.Say("攻击[CQ:at,qq=222] ");
  EXPECT_THAT(response, Replies("\r\n【角色死亡】\r\n复活时间：298 S\r\n敌人QQ：222"
                                "\r\n可发送[复活]消耗复活石直接复活"));
  EXPECT_THAT(response.notices,
              ElementsAre(Pair("222",
                               "To：薰儿\r\n【对方偷袭失败】\r\n敌方已死亡！\r\n敌方QQ：111"
                               "\r\n杀戮值+5\r\n金币余额+20000\r\n杀戮总值：5\r\n金币余额：20000"
                               "\r\n<注>关闭提醒发送[关闭对战提醒]")));
  EXPECT_EQ(xiao.Get(kLifeState), 2);
  EXPECT_EQ(xiao.Count(kGold), 0);
  EXPECT_EQ(xun.Get(kHealth), 3000);
  EXPECT_EQ(xun.Count(kKillPoints), 5);
}

TEST_F(PlayerAttacks, NoOutcomeIsToldToATargetWhoSwitchedNoticesOff) {
  xun.With(kDuelNotice, 1);
  EXPECT_THAT(Attack("攻击").notices, IsEmpty());
  xun.With(kAttack, 9000);
  EXPECT_THAT(Attack("攻击").notices, IsEmpty());
  EXPECT_EQ(xiao.Get(kLifeState), 2);
  xiao.With(kLifeState, 1).With(kAttack, 9000);
  EXPECT_THAT(Attack("攻击").notices, IsEmpty());
  EXPECT_EQ(xun.Get(kLifeState), 2);
}

TEST_F(PlayerAttacks, OnlyASkillAttackHeedsTheElements) {
  const std::pair<const char*, const char*> counters[] = {
      {"金", "木"}, {"木", "土"}, {"土", "水"}, {"水", "火"}, {"火", "金"}};
  for (const auto& [strong, weak] : counters) {
    xiao.With(kElement, weak);
    xun.With(kElement, strong);
    EXPECT_THAT(Attack("斗技2"), Trades(500, 400)) << weak;
    xiao.With(kElement, strong);
    xun.With(kElement, weak);
    EXPECT_THAT(Attack("斗技2"), Trades(800, 160)) << strong;
  }
  EXPECT_THAT(Attack("斗技1"), Trades(650, 160)) << "A free slot still counts as a skill attack.";
  xiao.With(kEquippedFire, "帝焱");
  EXPECT_THAT(Attack("攻击"), Trades(350, 400));
  EXPECT_EQ(xiao.Get(kQi), 50);
}

TEST_F(PlayerAttacks, DefenceIsRaisedUnlessTheAttackerIsFiveLevelsAhead) {
  for (const auto& [level, dealt] : {std::pair{25, 500}, {26, 350}, {90, 350}}) {
    xun.With(kLevel, level);
    EXPECT_THAT(Attack("攻击"), Trades(dealt, 400)) << level;
  }
  xun.With(kDefence, 800).With(kAttack, 399);
  EXPECT_THAT(Attack("攻击"), Trades(0, 0));
}

TEST_F(PlayerAttacks, HugeStatsNeitherWrapNorOverflow) {
  xiao.With(kAttack, 3'000'000'000);
  xun.With(kDefence, 2'000'000'000).With(kHealth, 2'000'000'000);
  EXPECT_THAT(xiao.Say("斗技2*222"), Trades(1'300'000'150, 160));

  constexpr Number kMost = std::numeric_limits<Number>::max();
  xiao.With(kAttack, kMost).With(kLevel, -kMost).With(kDefence, -kMost);
  xun.With(kDefence, -kMost);
  EXPECT_THAT(Attack("斗技2"), Answers("【击杀成功】"));
}

TEST_F(PlayerAttacks, TheCoolDownIsTheAttackersWhoeverTheTargetIs) {
  NewPlayer("林动", "333").With(kHealth, 3000).With(kMeditationState, 1);
  xiao.With(kMeditationState, 1).Say("攻击*222");
  Wait(3);
  EXPECT_THAT(xiao.Say("斗技2*333"), Replies("\r\n【攻击冷却中】\r\n剩余时间：2"));
  EXPECT_EQ(xiao.Get(kQi), 50);
  EXPECT_THAT(xun.Say("攻击*111"), Answers("【正在攻击】"));
  Wait(2);
  EXPECT_THAT(xiao.Say("攻击*333"), Answers("【正在攻击】"));
}

TEST_F(PlayerAttacks, ARefusalChangesNothing) {
  NewPlayer("林动", "333").With(kLocation, "青山镇");
  Store(TextField{kRegistry}, "4", kNone);
  xiao.With(kQi, 49);
  const std::pair<const char*, const char*> cases[] = {
      {"攻击*", "\r\n该账号【】未注册游戏！"},
      {"攻击*无", "\r\n该账号【无】未注册游戏！"},
      {"攻击* 222", "\r\n该账号【 222】未注册游戏！"},
      {"攻击*222＊1", "\r\n该账号【222＊1】未注册游戏！"},
      {"攻击][CQ:at,qq=222]", "\r\n该账号【】未注册游戏！"},
      {"攻击[CQ:at,qq=222", "\r\n该账号【】未注册游戏！"},
      {"攻击*111", "\r\n该位置无法攻击或敌方距离过远！"},
      {"攻击*333", "\r\n该位置无法攻击或敌方距离过远！"},
      {"斗技2*222", "\r\n斗气值不足！\r\n发动斗技[碎石掌]需要消耗50点斗气！"},
  };
  const auto before = Files();
  for (const auto& [message, answer] : cases) {
    EXPECT_THAT(xiao.Say(message), Replies(answer)) << message;
  }
  EXPECT_THAT(xiao.Say("攻击222"), IsSilent());
  EXPECT_EQ(Files(), before);
}

TEST_F(PlayerAttacks, SomePlacesAreSafeForAllAndSomeForStudents) {
  const struct {
    const char* place;
    Number standing;
    const char* answer;
  } cases[] = {
      {"府邸", 0, "\r\n该位置无法攻击或敌方距离过远！"},
      {"传送点", 1, "\r\n该位置无法攻击或敌方距离过远！"},
      {"迦南内院", 1, "\r\n对方为迦南弟子，受迦南学院保护，无法攻击哦！"},
      {"焚天炼气塔", 1, "受迦南学院保护"},
      {"迦南内院", 0, "【正在攻击】"},
      {"青山镇", 1, "【正在攻击】"},
  };
  for (const auto& [place, standing, answer] : cases) {
    xiao.With(kLocation, place);
    xun.With(kLocation, place).With(kAcademyStanding, standing);
    EXPECT_THAT(Attack("攻击"), Answers(answer)) << place;
  }
}

TEST_F(PlayerAttacks, ASkillAttackThatGoesAheadBringsUpTheFightKeyboard) {
  host.replies["48"] = kBuiltInAppId;
  EXPECT_THAT(Attack("斗技2").keyboards, ElementsAre(FindBuiltInKeyboard("斗技2").value()));
  Wait(5);
  EXPECT_THAT(xiao.Say("斗技2*222").keyboards, IsEmpty()) << "He has no qi left.";
  EXPECT_THAT(Attack("攻击").keyboards, IsEmpty());
}

}  // namespace
}  // namespace xinghe
