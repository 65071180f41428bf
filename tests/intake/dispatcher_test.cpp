/*
 * Checks what happens to a message around the keyword chain: registration, the daily reset, the
 * element roll, revival and the newbie gift. Most tests set a player's stored fields, move the
 * clock, send a message and read the fields back. Small talk that no keyword row takes is used
 * where only the side effects matter.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using Dispatcher = GameTest;

// A message that no row of the keyword chain takes.
constexpr char kSmallTalk[] = "你好";

TEST_F(Dispatcher, TellsNewcomersToRegisterAndPlayersNotTo) {
  EXPECT_THAT(Stranger().Say("帮助"),
              AnswersExactly("您还没有注册！\r\n发送[注册+游戏名+男/女]即可加入星河问道文字游戏，"
                             "如：注册萧炎男"));
  EXPECT_THAT(Stranger().Say("领取新手礼包"), IsSilent());
  // None of these ids can register, and the refusal is silent.
  for (const char* no_id : {"无", "7", "a=b", ""}) {
    EXPECT_THAT(Stranger(no_id).Say("注册薰儿女"), IsSilent()) << no_id;
  }

  const TestPlayer xiao = NewPlayer("萧炎");
  EXPECT_THAT(xiao.Say("注册薰儿女"),
              AnswersExactly("To：萧炎\r\n您已注册过了噢，发送[个人信息]可以查看你的信息噢！"));
  EXPECT_THAT(xiao.Say("退出指导"), AnswersExactly("已退出教学指导"));
}

TEST_F(Dispatcher, ANewDayOfTheMonthResetsEveryPlayer) {
  NewPlayer("已删除");
  // With this entry and the cleared first one, the registry holds two unusable entries ahead of
  // 萧炎, which the reset has to get past.
  Store(TextField{kRegistry}, "2", "a=b");
  const TestPlayer xiao = NewPlayer("萧炎").With(kSignInState, kClaimedToday).With(kMealsToday, 3);
  xiao.With(kVipPackState, kClaimedToday).With(kAnswersToday, 10);
  Store(TextField{kRegistry}, "1", kNone);

  platform.clock.time = MakeDatetime(2024, 11, 18);
  Stranger().Say(kSmallTalk);
  EXPECT_EQ(xiao.Get(kSignInState), kClaimedToday);

  platform.clock.time = MakeDatetime(2024, 11, 19);
  // A stranger's message is enough to reset every player once the day has changed.
  EXPECT_THAT(Stranger().Say(kSmallTalk), IsSilent());
  EXPECT_EQ(xiao.Get(kSignInState), kClaimable);
  EXPECT_EQ(xiao.Get(kVipPackState), kClaimable);
  EXPECT_EQ(xiao.Get(kAnswersToday), 0);
  // The file lists 萧炎 alone, so the unusable registry entries gained no line.
  EXPECT_EQ(Files()["客栈.ini"], "[次数]\r\n" + xiao.id() + "=0\r\n");
}

TEST_F(Dispatcher, RollsAnElementOnce) {
  const TestPlayer xiao = NewPlayer("萧炎").With(kElement, "");
  WillRoll({4});
  xiao.Say(kSmallTalk);
  xiao.Say(kSmallTalk);
  EXPECT_EQ(xiao.Get(kElement), "火");
}

TEST_F(Dispatcher, RevivesAfterTheOwnersSetting) {
  const TestPlayer xiao = NewPlayer("萧炎");
  // A setting of 0 falls back to 300 seconds. Each case checks one second short of the wait, then
  // the exact second.
  for (const auto& [setting, wait] : {std::pair{600, 600}, {20, 20}, {0, 300}}) {
    Store(kPlayerReviveSeconds, setting);
    xiao.With(kLifeState, 2).With(kHealth, 0).With(kDeathTime, Now()).With(kLocation, "蛇岛");
    Wait(wait - 1);
    xiao.Say(kSmallTalk);
    EXPECT_EQ(xiao.Get(kLifeState), 2) << setting;
    Wait(1);
    EXPECT_THAT(xiao.Say(kSmallTalk), IsSilent());
    EXPECT_EQ(xiao.Get(kLifeState), 1) << setting;
    EXPECT_EQ(xiao.Get(kHealth), 400);
    EXPECT_EQ(xiao.Get(kLocation), "传送点");
  }
}

TEST_F(Dispatcher, TheChainSeesThePlaceFromBeforeARevival) {
  const TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "府邸");
  EXPECT_THAT(xiao.Say("了解筑基灵液"), IsSilent());

  // This message revives him and moves him away, yet the chain still works with 府邸, so the recipe
  // is granted. The next message is silent because he is now elsewhere.
  xiao.With(kCareer, kAlchemist).With(kLifeState, 2);
  EXPECT_THAT(xiao.Say("了解筑基灵液"), Replies("\r\n【获得丹方】\r\n恭喜您获得新丹方：\r\n"
                                                "筑基灵液=洗骨花*2+紫叶兰草*3+一阶木系魔核*1"));
  EXPECT_THAT(xiao.Say("了解筑基灵液"), IsSilent());
  EXPECT_THAT(xiao.With(kLocation, "府邸").Say("了解筑基灵液"), Answers("您已获取该丹方"));
}

TEST_F(Dispatcher, TheNewbieGiftComesOnceAndUnderTheShownTitle) {
  // The points exceed 32 bits, so adding 200 must give exactly 3000000200. The suffix of the badge
  // decides the title: *2 shows the realm, *1 the badge.
  const TestPlayer xiao = NewPlayer("萧炎").With(kPoints, 3000000000).With(kBadge, "一品炼药师*2");
  EXPECT_THAT(xiao.Say("领取新手礼包"),
              AnswersExactly("To：萧炎[一段斗气]\r\n【已领取】\r\n获得：【金币】*10000"
                             "\r\n获得：【点券】*200\r\n获得：【地火莲子】*1\r\n获得异火：玄黄炎"));
  EXPECT_THAT(xiao.With(kBadge, "一品炼药师*1").Say("领取新手礼包"),
              AnswersExactly("To：萧炎[一品炼药师]\r\n新手礼包已领取过了噢！"));
  // Checked after the second claim, so these amounts also show that it granted nothing.
  EXPECT_EQ(xiao.Count(kPoints), 3000000200);
  EXPECT_EQ(xiao.Count("玄黄炎"), 1);
  EXPECT_EQ(xiao.Count("地火莲子"), 1);
}

}  // namespace
}  // namespace xinghe
