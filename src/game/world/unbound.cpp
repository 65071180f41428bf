// These commands are not built yet and give no answer.
#include "game/world/handlers.h"

namespace xinghe {

void HandleSecretRealm(Command&) {}
void HandleWorldMap(Command&) {}
void HandleLocation(Command&) {}
void HandleMapMove(Command&) {}
void HandleInn(Command&) {}
void HandleAcademy(Command&) {}

}  // namespace xinghe
