// The refusals that a handler applies before it changes anything. Each answers the sender and gives
// true if it refuses.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

inline constexpr std::string_view kCannotAct = "【无法操作】";
inline constexpr std::string_view kCannotAttack = "【无法攻击】";

[[nodiscard]] bool RefuseIfMeditating(Command& command);
[[nodiscard]] bool RefuseIfDead(Command& command, std::string_view heading = kCannotAct);
[[nodiscard]] bool RefuseIfMeditatingOrDead(Command& command,
                                            std::string_view dead_heading = kCannotAct);
[[nodiscard]] bool RefuseIfWithoutSect(Command& command);

}  // namespace xinghe
