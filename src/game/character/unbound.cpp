// These commands are not built yet and give no answer.
#include "game/character/handlers.h"

namespace xinghe {

// Empty bodies keep these names linkable, so a message that reaches one changes nothing. When a
// handler gets a real definition, its line here must go, or the linker finds two.
void HandleRegister(Command&) {}
void HandleTutorial(Command&) {}
void HandleRename(Command&) {}
void HandleMenu(Command&) {}
void HandleProfile(Command&) {}
void HandleMeditation(Command&) {}
void HandleAwakening(Command&) {}
void HandleRevive(Command&) {}
void HandleLevelUp(Command&) {}
void HandleQuest(Command&) {}
void HandleSignIn(Command&) {}
void HandleCareerChoice(Command&) {}
void HandleHelpText(Command&) {}
void HandleTitle(Command&) {}
void HandleNetherInsight(Command&) {}
void HandleTitleDisplay(Command&) {}
void HandleTower(Command&) {}

}  // namespace xinghe
