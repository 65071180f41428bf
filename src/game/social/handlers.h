// The handlers of sects, bonds between players, rankings and the notice switches. The keyword chain
// says which messages reach each.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void HandleRequestInbox(Command& command);
void HandleSect(Command& command);
void HandleCouple(Command& command);
void HandleRanking(Command& command);
void HandleReminderSwitch(Command& command);

}  // namespace xinghe
