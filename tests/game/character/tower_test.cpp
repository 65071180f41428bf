/*
 * Checks that the tower's commands answer only inside it and that a floor is accepted just from 1
 * to 9.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using FireTower = GameTest;

TEST_F(FireTower, AnswersOnlyInside) {
  auto xiao = NewPlayer("萧炎").With(kLocation, "迦南内院").With(kFireEnergy, 750);
  for (const char* message : {"查看火能", "打坐说明", "选择塔层1"}) {
    EXPECT_THAT(xiao.Say(message), IsSilent()) << message;
  }
  xiao.With(kLocation, "焚天炼气塔");
  EXPECT_THAT(xiao.Say("查看火能"), Replies("\r\n剩余火能：750"));
  EXPECT_THAT(xiao.Say("打坐说明"), Answers("第九层加成90%"));
}

TEST_F(FireTower, AllTrailingDigitsNameTheFloor) {
  auto xiao = NewPlayer("萧炎").With(kLocation, "焚天炼气塔").With(kMeditationState, 1);
  EXPECT_THAT(xiao.Say("选择塔层+1"), Answers("加成效果：10%\r\n耗费火能：30/min"));
  EXPECT_THAT(xiao.Say("选择塔层9"),
              Replies("\r\n【选择成功】\r\n选择塔层：9\r\n加成效果：90%\r\n耗费火能：54/min"));
  // Numbers are read whole: 12 must not pass as floor 2, and the last one is 2^64 + 1, which would
  // wrap round to 1. 3层 fails because the digits have to end the message.
  for (const char* floor : {"", "0", "10", "12", "五", "3层", "18446744073709551617"}) {
    EXPECT_THAT(xiao.Say(Join("选择塔层", floor)), IsSilent()) << floor;
  }
  EXPECT_EQ(xiao.Get(kTowerFloor), 9);
}

}  // namespace
}  // namespace xinghe
