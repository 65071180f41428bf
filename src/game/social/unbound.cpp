// These commands are not built yet and give no answer.
#include "game/social/handlers.h"

namespace xinghe {

void HandleRequestInbox(Command&) {}
void HandleSect(Command&) {}
void HandleCouple(Command&) {}
void HandleRanking(Command&) {}
void HandleReminderSwitch(Command&) {}

}  // namespace xinghe
