/*
 * Follows a player into the secret realm and back to town: one message opens it in two places,
 * another leaves it, and elsewhere both are refused without moving the player.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using SecretRealm = GameTest;

TEST_F(SecretRealm, OpensAtTwoPlacesForAnyLevelAndLeadsBackToTown) {
  const TestPlayer xiao = NewPlayer("萧炎");
  for (const char* place : {"丹塔", "妖火平原"}) {
    EXPECT_THAT(xiao.With(kLocation, place).Say("撕裂空间"),
                Replies("\r\n撕裂空间成功！您成功抵达了秘境空间！"
                        "\r\n秘境空间里面有各种强大的BOSS，请您尽情体验吧！"));
    EXPECT_EQ(xiao.Get(kLocation), "BOSS领地");
  }
  EXPECT_THAT(xiao.Say("退出秘境"),
              Replies("\r\n退出秘境成功，因为退出秘境时空间通道崩塌，您被迫返回乌坦城大街！"));
  EXPECT_EQ(xiao.Get(kLocation), "乌坦城大街");
}

TEST_F(SecretRealm, StaysShutElsewhere) {
  // Level 100 rules out the level as the cause of the refusal.
  const TestPlayer xiao = NewPlayer("萧炎").With(kLevel, 100);
  for (const char* place : {"BOSS领地", "古城"}) {
    EXPECT_THAT(xiao.With(kLocation, place).Say("撕裂空间"),
                Replies("\r\n您目前并不在空间薄弱之地哦！"));
  }
  EXPECT_THAT(xiao.Say("退出秘境"), Replies("\r\n您当前并不在秘境！"));
  EXPECT_EQ(xiao.Get(kLocation), "古城");
}

}  // namespace
}  // namespace xinghe
