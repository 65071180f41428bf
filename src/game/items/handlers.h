// The handlers of items, crafting and trade. The keyword chain says which messages reach each.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void HandleItemUse(Command& command);
void HandleAlchemistExam(Command& command);
void HandleVip(Command& command);
void HandleAuction(Command& command);
void HandleAlchemy(Command& command);
void HandleBagList(Command& command);
void HandleShop(Command& command);
void HandleGift(Command& command);
void HandleIntelSearch(Command& command);
void HandleItemHelp(Command& command);
void HandleAlienFire(Command& command);

}  // namespace xinghe
