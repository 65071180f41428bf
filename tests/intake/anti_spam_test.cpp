/*
 * Checks the flood guard, which counts a player's fast messages and fights and holds him until he
 * sends a code. Time moves only when a test waits, so the gaps between messages are exact. The
 * counters are stored with the player, so tests can also set them directly to reach a hold.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

constexpr char kPrompt[] =
    "\r\n【触发刷屏检测】\r\n为防止机器人或刷屏操作，保证程序稳定，需要您进行一下验证哦！\r\n发送 ";

class AntiSpam : public GameTest {
 protected:
  AntiSpam() { Store(kAntiSpamSwitch, 1); }

  Response FightAfter(Number seconds) {
    Wait(seconds);
    return xiao.Say("攻击");
  }

  // Where there is no enemy, so that a fight word that gets through is met with silence.
  TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "传送点");
};

TEST_F(AntiSpam, HoldsAFastPlayerUntilHeSendsTheCode) {
  for (int i = 0; i < 6; ++i) EXPECT_THAT(FightAfter(i % 2), IsSilent());
  // Six rolls make the six digits, and the leading zero has to survive.
  WillRoll({0, 9, 2, 3, 4, 5});
  EXPECT_THAT(FightAfter(1), Replies(Join(kPrompt, "092345")));
  // While he is held, another message repeats the prompt with the same code instead of rolling a
  // new one.
  EXPECT_THAT(xiao.Say("星河问道"), Replies(Join(kPrompt, "092345")));

  Store(kAntiSpamSwitch, 0);
  EXPECT_THAT(xiao.Say("星河问道"), Answers("开始游戏"));
  Store(kAntiSpamSwitch, 1);

  EXPECT_THAT(xiao.Say("092345"), Replies("\r\n获得金币：50\r\n金币余额：50\r\n开始愉快游戏吧！"
                                          "\r\n<友情提示>\r\n刷怪的时候不要发送消息过快哟！"));
  EXPECT_THAT(xiao.Say("092345"), IsSilent());
}

TEST_F(AntiSpam, EachGapMovesOneCounter) {
  FightAfter(0);
  // A gap of 600 clears the fights, while 599 clears the fast messages and leaves the fights
  // alone. A clock that went back, as with -5, counts as a fast message.
  const std::array<Number, 3> steps[] = {
      // The gap, then the fast messages and the fights that are counted after it.
      {2, 0, 1}, {2, 1, 1}, {19, 1, 2}, {600, 1, 0}, {7, 1, 1}, {-5, 2, 1}, {599, 0, 1},
  };
  for (const auto& [gap, fast_messages, fights] : steps) {
    FightAfter(gap);
    EXPECT_EQ(xiao.Get(kFastMessageCount), fast_messages) << gap;
    EXPECT_EQ(xiao.Get(kFightCount), fights) << gap;
  }
}

TEST_F(AntiSpam, AHeldPlayerWithoutACodeIsIssuedOne) {
  xiao.With(kFastMessageCount, 6).With(kFightCount, 100).With(kVerificationCode, "111111");
  EXPECT_THAT(xiao.Say("111111"), Answers("<友情提示>"));
  // The first code lifted only the hold for fast messages. The 100 fights still hold him, and 无
  // does not pass as a code, so a new one is issued.
  EXPECT_THAT(xiao.Say("无"), Replies(Join(kPrompt, "000000")));
  EXPECT_THAT(xiao.Say("000000"), Replies("\r\n获得金币：50\r\n金币余额：100\r\n开始愉快游戏吧！"));
  EXPECT_EQ(xiao.Get(kFightCount), 0);
}

}  // namespace
}  // namespace xinghe
