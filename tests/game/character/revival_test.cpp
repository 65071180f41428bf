/*
 * Checks that a revival stone ends death early, with full health and at the same place, and that
 * it is kept when the waiting time has already run out.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using RevivalStones = GameTest;

TEST_F(RevivalStones, OneBringsADeadPlayerBackWhereHeFell) {
  auto xiao = NewPlayer("萧炎").With(kLifeState, 2).With(kDeathTime, Now()).With(kHealth, 0);
  EXPECT_THAT(xiao.With("复活石", 0).Say("复活"), Replies("\r\n您没有复活石了噢！"));
  EXPECT_THAT(xiao.With("复活石", 1).Say("复活"),
              Replies("\r\n您已复活！\r\n消耗【复活石】*1\r\n剩余复活石：0"
                      "\r\n<注>复活石属于珍稀物品，请珍稀使用"));
  EXPECT_EQ(xiao.Get(kHealth), 400);
  EXPECT_EQ(xiao.Get(kLocation), "山崖之巅");
  EXPECT_THAT(xiao.Say("复活"), Replies("\r\n角色未死亡，不需要复活哟！"));
}

TEST_F(RevivalStones, NoneIsSpentOnceTheWaitIsOver) {
  auto xiao = NewPlayer("萧炎").With(kLifeState, 2).With(kDeathTime, Now());
  // Death lasts 300 seconds, so at exactly this moment he counts as alive and his ten starting
  // stones stay untouched.
  Wait(300);
  EXPECT_THAT(xiao.Say("复活"), Answers("角色未死亡"));
  EXPECT_EQ(xiao.Count("复活石"), 10);
}

}  // namespace
}  // namespace xinghe
