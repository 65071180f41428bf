// Look-ups in the catalogues of the store. A name is matched exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/schema.h"

namespace xinghe {

class Catalogue {
 public:
  explicit Catalogue(GameStore& store) : store_(store) {}

  // In kItemCatalogue, kMaterialCatalogue, kFireCatalogue or kSkillCatalogue.
  std::vector<std::string> Names(Section list) const;
  bool Has(Section list, std::string_view name) const;

  bool IsItem(std::string_view name) const { return Has(kItemCatalogue, name); }
  bool IsMaterial(std::string_view name) const { return Has(kMaterialCatalogue, name); }
  bool IsFire(std::string_view name) const { return Has(kFireCatalogue, name); }

  // A price or another value that is kept by name, such as kShopPrice; 0 if there is none.
  Number Value(NumberField values, std::string_view name) const {
    return Record(store_, name).Get(values);
  }
  // Both are empty if there is none.
  std::string RecipeText(std::string_view pill) const { return Record(store_, pill).Get(kRecipe); }
  std::string RealmOf(Number level) const {
    return Record(store_, ToText(level)).Get(kRealmOfLevel);
  }

  struct Skill {
    Number qi_cost;
    Number soul_cost;
    Number damage;
  };
  std::optional<Skill> FindSkill(std::string_view name) const;

 private:
  GameStore& store_;
};

}  // namespace xinghe
