// The chat commands of the operators, whom the owner lists in the settings.
#pragma once

#include "game/model/command.h"

namespace xinghe {

// Does nothing unless the message is such a command and its sender an operator.
void HandleOperatorCommand(Command& command);

}  // namespace xinghe
