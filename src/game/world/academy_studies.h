// What the academy teaches its students: recipes, fighting skills and the books of its library.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

void StudyAcademyRecipe(Command& command, std::string_view pill);
// The student keeps the book even if he cannot equip the skill yet.
void StudyAcademySkill(Command& command, std::string_view skill);

void ReadCentralPlainsSecrets(Command& command);
void ReadAlienFireClues(Command& command);
void ReadAlchemyNotes(Command& command);

}  // namespace xinghe
