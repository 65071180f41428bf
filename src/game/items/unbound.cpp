// These commands are not built yet and give no answer.
#include "game/items/handlers.h"

namespace xinghe {

void HandleItemUse(Command&) {}
void HandleAlchemistExam(Command&) {}
void HandleVip(Command&) {}
void HandleAuction(Command&) {}
void HandleAlchemy(Command&) {}
void HandleBagList(Command&) {}
void HandleShop(Command&) {}
void HandleGift(Command&) {}
void HandleIntelSearch(Command&) {}
void HandleItemHelp(Command&) {}
void HandleAlienFire(Command&) {}

}  // namespace xinghe
