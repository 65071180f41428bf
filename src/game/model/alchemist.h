// An alchemist's first tools, his grades and the recipes that he knows.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// The values of kAlchemistGrade besides kNone, lowest first.
inline constexpr std::string_view kAlchemistGrades[] = {
    "一品炼药师", "二品炼药师", "三品炼药师", "四品炼药师", "五品炼药师",
    "六品炼药师", "七品炼药师", "八品炼药师", "九品炼药师", "帝品炼药师",
};

// From 1 for 一品炼药师 to 10 for 帝品炼药师; 0 for any other text.
Number RankOfGrade(std::string_view grade);

// The flame of an alchemist who does not brew with an alien fire.
inline constexpr std::string_view kPlainFlame = "斗气火焰";

// Gives him the career, `flame`, the beginner's cauldron and the first recipe.
void OutfitNewAlchemist(Player player, std::string_view flame);

bool KnowsRecipe(const Player& player, std::string_view pill);
void LearnRecipe(Player player, std::string_view pill);
// The sender learns it and is shown it.
void TeachRecipe(Command& command, std::string_view pill);

}  // namespace xinghe
