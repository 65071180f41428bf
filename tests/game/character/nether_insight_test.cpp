/*
 * Checks the 黄泉领悟 command at the stele: what it demands, what it costs, and how queued dice decide
 * between failure, a new skill and a higher soul limit.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using NetherInsight = GameTest;

TEST_F(NetherInsight, TakesTheSteleAndEnoughSoulPower) {
  auto xiao = NewPlayer("萧炎").With(kSoul, 20'000);
  EXPECT_THAT(xiao.Say("黄泉领悟"), IsSilent());
  WillRoll({7});
  EXPECT_THAT(xiao.With(kLocation, "黄泉石碑").Say("黄泉领悟"),
              Replies("\r\n【领悟失败】\r\n消耗灵魂：20000"));
  EXPECT_EQ(xiao.Get(kSoul), 0);
  EXPECT_THAT(xiao.With(kSoul, 19'999).Say("黄泉领悟"), Replies("\r\n灵魂力不足！"));
  EXPECT_EQ(xiao.Get(kSoul), 19'999);
}

TEST_F(NetherInsight, ANewSkillIsLearnedAndAKnownOneRaisesTheSoulLimit) {
  auto xiao = NewPlayer("萧炎").With(kLocation, "黄泉石碑").With(kSoul, 100'001);
  // Five attempts use these seven rolls. 2, 6 and 1 each teach a skill; 3 and 4 hit skills he
  // knows, so each draws once more for the raise. The limit becomes 100 + 1000 + 500 = 1600.
  WillRoll({2, 6, 1, 3, 1000, 4, 500});
  EXPECT_THAT(xiao.Say("黄泉领悟"),
              Replies("\r\n【领悟成功】\r\n获得斗技：黄泉掌\r\n消耗灵魂：20000"
                      "\r\n斗技已放入纳戒斗技\r\n可发送[纳戒斗技]查看"));
  for (int i = 0; i < 3; ++i) xiao.Say("黄泉领悟");
  EXPECT_THAT(
      xiao.Say("黄泉领悟"),
      Replies("\r\n【领悟成功】\r\n灵魂上限：+500\r\n消耗灵魂：20000\r\n可发送[个人属性]查看"));
  EXPECT_EQ(xiao.Get(kSkillBooks), "黄泉掌|黄泉指|黄泉天怒|");
  EXPECT_EQ(xiao.Get(kMaxSoul), 1600);
  EXPECT_EQ(xiao.Get(kSoul), 1);
}

}  // namespace
}  // namespace xinghe
