/*
 * Checks that signing in pays once a day and that the gold is drawn from a range that grows with
 * the level.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using SigningIn = GameTest;

TEST_F(SigningIn, PaysOnceADay) {
  auto xiao = NewPlayer("萧炎");
  WillRoll({45});
  EXPECT_THAT(xiao.Say("签到"), Replies("\r\n【签到成功】\r\n获得金币：45"));
  EXPECT_THAT(xiao.Say("签到"), Replies("\r\n【签到失败】\r\n您已经签到过了哟\r\n明天再来吧！"));
  Wait(24 * 3600);
  xiao.Say("签到");
  // The second day has no queued roll, so it pays the low end for level 1, which is 40.
  EXPECT_EQ(xiao.Count(kGold), 45 + 40);
}

TEST_F(SigningIn, RollsWithinTheBandOfHisLevel) {
  const struct {
    Number level, low, high;
  } cases[] = {{0, 0, 0},
               {9, 360, 450},
               {10, 600, 800},
               {81, 72'900, 81'000},
               {82, 98'400, 168'100},
               {99, 396'000, 495'000},
               {100, 600'000, 700'000},
               {INT64_MAX, INT64_MAX, INT64_MAX}};
  auto xiao = NewPlayer("萧炎");
  for (const auto& [level, low, high] : cases) {
    xiao.With(kLevel, level).With(kSignInState, kClaimable).Say("签到");
    EXPECT_THAT(platform.dice.ranges, testing::ElementsAre(std::pair(low, high))) << level;
  }
}

}  // namespace
}  // namespace xinghe
