// The commands by which masters and apprentices ask for, view and end their bond. The request inbox
// lists them among its own.
#pragma once

#include "game/model/command.h"
#include "game/model/command_fields.h"

namespace xinghe {

void AskForMaster(Command& command, const CommandFields& fields);
void AskForApprentice(Command& command, const CommandFields& fields);
void ShowMaster(Command& command);
void ShowApprentice(Command& command);
void ReleaseMaster(Command& command);
void ReleaseApprentice(Command& command);

}  // namespace xinghe
