// The handlers of a character's own commands: registration, growth, quests, menus. The keyword
// chain says which messages reach each.
#pragma once

#include "game/model/command.h"

namespace xinghe {

void HandleRegister(Command& command);
void HandleTutorial(Command& command);
void HandleRename(Command& command);
void HandleMenu(Command& command);
void HandleProfile(Command& command);
void HandleMeditation(Command& command);
void HandleAwakening(Command& command);
void HandleRevive(Command& command);
void HandleLevelUp(Command& command);
void HandleQuest(Command& command);
void HandleSignIn(Command& command);
void HandleCareerChoice(Command& command);
void HandleHelpText(Command& command);
void HandleTitle(Command& command);
void HandleNetherInsight(Command& command);
void HandleTitleDisplay(Command& command);
void HandleTower(Command& command);

}  // namespace xinghe
