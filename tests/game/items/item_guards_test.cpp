/*
 * Sends one message from each group of item commands as a meditating player and as a dead one, and
 * compares who is turned away with the table. Both outcomes are stated in each row, so a guard
 * that is missing fails the test just like one that is too strict.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using ItemGuards = GameTest;

TEST_F(ItemGuards, EachGroupOfCommandsHasItsOwn) {
  struct Case {
    const char* message;
    // A row names only what differs from these defaults: a place without special commands, and no
    // refusal.
    const char* place = "府邸";
    bool refuses_meditating = false;
    bool refuses_dead = false;
  };
  const Case cases[] = {
      {.message = "使用黑铁片", .refuses_dead = true},
      {.message = "回收价格", .refuses_meditating = true, .refuses_dead = true},
      {.message = "进入拍卖场",
       .place = "米特尔拍卖场",
       .refuses_meditating = true,
       .refuses_dead = true},
      {.message = "炼药", .refuses_meditating = true, .refuses_dead = true},
      {.message = "异火炉", .refuses_meditating = true, .refuses_dead = true},
      {.message = "纳戒道具"},
      {.message = "会员商店"},
      {.message = "考核一品炼药师", .place = "炼药师公会"},
      {.message = "转账1*1"},
      {.message = "情报搜索龙晶", .place = "情报收集处"},
      {.message = "查看龙晶"},
  };
  const auto meditating = NewPlayer("萧炎").With(kMeditationState, 1);
  const auto dead = NewPlayer("云山").With(kLifeState, 2).With(kDeathTime, Now());
  for (const Case& row : cases) {
    SCOPED_TRACE(row.message);
    // Moves the player to the row's place first, so that the command is answered there. Exactly
    // one answer is required, because silence would otherwise pass for not being refused. The
    // command itself need not succeed.
    const auto is_refused = [&](const TestPlayer& player) {
      const Response response = player.With(kLocation, row.place).Say(row.message);
      EXPECT_EQ(response.answers.size(), 1u);
      return Answers("【无法操作】").Matches(response);
    };
    EXPECT_EQ(is_refused(meditating), row.refuses_meditating);
    EXPECT_EQ(is_refused(dead), row.refuses_dead);
  }
}

}  // namespace
}  // namespace xinghe
