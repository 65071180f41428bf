/*
 * Reads pill lists and recipes that are written as name*number entries. Both go through ParseEntry
 * but treat a bad entry differently: the pill list skips it, while a recipe fails as a whole, so
 * that no ingredient is silently dropped. The pill list is read from the store on each call, so
 * nothing is cached between calls.
 */
#include "game/items/pill_catalogue.h"

#include "store/schema.h"
#include "text/edit.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

struct NamedNumber {
  std::string name;
  Number number;
};

// From 凝血草*4. The name will become that of a section.
std::optional<NamedNumber> ParseEntry(std::string_view entry) {
  // Without a star both halves are empty, and the checks below have to turn that away.
  const auto [name, digits] = SplitAtFirst(entry, "*").value_or(Halves{});
  const auto number = ParseNumber(digits);
  if (!IsStorableSectionName(TrimBlanks(name)) || !IsAllDigits(TrimBlanks(digits)) || !number) {
    return std::nullopt;
  }
  return NamedNumber{std::string(TrimBlanks(name)), *number};
}

}  // namespace

std::vector<BrewablePill> BrewablePills(GameStore& store) {
  const std::string text = ReadSetting(store, kPillTiers);
  std::vector<BrewablePill> pills;
  for (const std::string_view entry : Split(text, "|")) {
    if (const auto pill = ParseEntry(entry)) pills.push_back({pill->name, pill->number});
  }
  return pills;
}

bool LooksLikePillName(GameStore& store, std::string_view text) {
  // Any text contains the empty string, so an empty one must be ruled out first.
  return !text.empty() && Contains(ReadSetting(store, kPillTiers), text);
}

std::optional<Ingredients> ParseRecipe(std::string_view recipe) {
  Ingredients ingredients;
  for (const std::string_view entry : Split(recipe, "+")) {
    const auto material = ParseEntry(entry);
    if (!material) return std::nullopt;
    // A material that is named twice is needed twice.
    Number& count = ingredients[material->name];
    // A new material starts at zero, so 凝血草*4+凝血草*2 ends at 6. A sum too large is capped.
    count = CappedAdd(count, material->number);
  }
  return ingredients;
}

}  // namespace xinghe
