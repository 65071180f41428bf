// A student's training room (修炼室) at the academy, whose grade speeds up his meditation.
#pragma once

#include "game/model/command.h"

namespace xinghe {

// Of the lowest grade.
void AssignTrainingRoom(Player student);

void ShowTrainingRoom(Command& command);
void UpgradeTrainingRoom(Command& command);

}  // namespace xinghe
