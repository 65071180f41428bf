// The handlers of fights and fighting skills. The keyword chain says which messages reach each.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void HandleLocationCombat(Command& command);
void HandlePlayerAttack(Command& command);
void HandleSkillHall(Command& command);

}  // namespace xinghe
