/*
 * Checks when a career can be chosen, that the choice is final, and what an alchemist receives
 * with it.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using CareerChoice = GameTest;

TEST_F(CareerChoice, OpensAtLevelFourAndIsMadeOnce) {
  auto xiao = NewPlayer("萧炎").With(kLevel, 3);
  EXPECT_THAT(xiao.Say("职业选择"), Answers("极为困难。\r\n\r\n只能选择一种职业，请慎重！"));
  EXPECT_THAT(xiao.Say("职业选择修炼者"), Replies("\r\n您的等级还不足，未开启职业选择。"));
  xiao.With(kLevel, 4);
  // The command must begin the message; with words before it there is no answer.
  EXPECT_THAT(xiao.Say("我想职业选择修炼者"), IsSilent());
  EXPECT_THAT(xiao.Say("职业选择修炼者"), Answers("恭喜您成为修炼者的一员"));
  // A different career is refused as well, not only the same one.
  EXPECT_THAT(xiao.Say("职业选择炼药师"), Replies("\r\n您已进行过职业选择，请勿重复操作！"));
  EXPECT_EQ(xiao.Get(kCareer), kCultivator);
  EXPECT_EQ(xiao.Get(kCauldron), "");
}

TEST_F(CareerChoice, AnAlchemistGetsTheBeginnersKit) {
  // An empty career counts as not yet chosen.
  auto xiao = NewPlayer("萧炎").With(kLevel, 4).With(kCareer, "");
  xiao.With(kEquippedFire, "紫火");  // Only the career card makes this his flame.
  EXPECT_THAT(xiao.Say("职业选择炼药师"), Answers("赠送你新手药鼎和凝血散丹方"));
  EXPECT_EQ(xiao.Get(kCareer), kAlchemist);
  EXPECT_EQ(xiao.Get(kFlame), "斗气火焰");
  EXPECT_EQ(xiao.Get(kCauldron), "新手药鼎");
  EXPECT_EQ(xiao.Get(NumberField{kAlchemyFile, "凝血散丹方"}), 1);
  EXPECT_THAT(xiao.Say("职业选择修炼者"), Answers("请勿重复操作"));
}

}  // namespace
}  // namespace xinghe
