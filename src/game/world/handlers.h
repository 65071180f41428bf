// The handlers of the map and its places. The keyword chain says which messages reach each.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void HandleSecretRealm(Command& command);
void HandleWorldMap(Command& command);
void HandleLocation(Command& command);
void HandleMapMove(Command& command);
void HandleInn(Command& command);
void HandleAcademy(Command& command);

}  // namespace xinghe
