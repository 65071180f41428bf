// These commands are not built yet and give no answer.
#include "game/combat/handlers.h"

namespace xinghe {

void HandleLocationCombat(Command&) {}
void HandlePlayerAttack(Command&) {}
void HandleSkillHall(Command&) {}

}  // namespace xinghe
