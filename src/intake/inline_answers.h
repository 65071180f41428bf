// The few commands of the keyword chain that belong to no area of the game.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void TeachFoundationRecipe(Command& command);
void DescribeGame(Command& command);
void GiveNewbieGift(Command& command);

}  // namespace xinghe
