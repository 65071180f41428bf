// The main quest line: a fixed chain of stages. A player's place in it is stored as the title of
// his stage, which is recognised by the tag in 【】.
#pragma once

#include <string>
#include <string_view>

#include "game/model/command.h"

namespace xinghe {

inline constexpr std::string_view kFirstQuestTitle = "【星河新秀】提升境界至斗之气二段";

// Starts the line for a player who has no stage yet. kNone once he has finished it.
std::string OpenMainQuest(Player player);

// 主线任务完成
void ClaimMainQuest(Command& command);

// For the tutorial: pays the first stage without testing it, and gives the answer.
std::string CompleteFirstQuestStage(Player player);

}  // namespace xinghe
