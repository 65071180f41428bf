// The pills that can be brewed and what they are made of, as the store has them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/game_store.h"
#include "text/numbers.h"

namespace xinghe {

struct BrewablePill {
  std::string name;
  Number tier;
};

// From 凝血散*1|筑基灵液*2, in that order. An entry that cannot be read is left out.
std::vector<BrewablePill> BrewablePills(GameStore& store);

// Whether `text` is a pill's name or a part of one. It tells a recipe that a player lacks from a
// mistyped command.
bool LooksLikePillName(GameStore& store, std::string_view text);

// How many of each material.
using Ingredients = std::map<std::string, Number>;

// From 凝血草*4+活气果*1, with any number of materials. Nothing if a part of it cannot be read.
std::optional<Ingredients> ParseRecipe(std::string_view recipe);

}  // namespace xinghe
