/*
 * Career, flame and cauldron are fields of the player, while each known recipe is a number field
 * of its own in kAlchemyFile, named by the pill plus kRecipeKnownSuffix. LearnRecipe writes 1
 * there and KnowsRecipe accepts only 1, so both must build the name alike.
 */
#include "game/model/alchemist.h"

#include <algorithm>

#include "game/model/catalogue.h"
#include "text/join.h"

namespace xinghe {

Number RankOfGrade(std::string_view grade) {
  const auto* found = std::ranges::find(kAlchemistGrades, grade);
  // The pointer difference counts from zero: 三品炼药师 is at index 2 and gives 3.
  return found == std::end(kAlchemistGrades) ? 0 : found - kAlchemistGrades + 1;
}

void OutfitNewAlchemist(Player player, std::string_view flame) {
  player.Set(kCareer, kAlchemist);
  player.Set(kFlame, flame);
  player.Set(kCauldron, "新手药鼎");
  LearnRecipe(player, "凝血散");
}

bool KnowsRecipe(const Player& player, std::string_view pill) {
  return player.Get(NumberField{kAlchemyFile, Join(pill, kRecipeKnownSuffix)}) == 1;
}

void LearnRecipe(Player player, std::string_view pill) {
  player.Set(NumberField{kAlchemyFile, Join(pill, kRecipeKnownSuffix)}, 1);
}

void TeachRecipe(Command& command, std::string_view pill) {
  LearnRecipe(command.player(), pill);
  command.Reply(Join("\r\n【获得丹方】\r\n恭喜您获得新丹方：\r\n", pill, "=",
                     Catalogue(command.store()).RecipeText(pill)));
}

}  // namespace xinghe
