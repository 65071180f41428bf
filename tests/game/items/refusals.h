// Checking a table of commands that must all be turned down.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>

#include "support/game_test.h"

namespace xinghe {

inline constexpr Number kFullHolding = std::numeric_limits<Number>::max();

struct RefusedCommand {
  std::string message;
  std::string reply;  // Empty if there is none.
};

// Each message gets its reply and nobody a notice, and no file changes.
inline void ExpectRefusals(GameTest& game, const TestPlayer& player,
                           std::initializer_list<RefusedCommand> commands) {
  const auto before = game.Files();
  for (const auto& [message, reply] : commands) {
    SCOPED_TRACE(message);
    const Response response = player.Say(message);
    EXPECT_THAT(response, reply.empty() ? IsSilent() : Replies(reply));
    EXPECT_THAT(response.notices, testing::IsEmpty());
  }
  EXPECT_EQ(game.Files(), before);
}

}  // namespace xinghe
