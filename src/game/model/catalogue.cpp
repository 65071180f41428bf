/*
 * A catalogue is a numbered list in the store, and the queries for names and membership read it
 * afresh on each call. A skill takes two steps, from its name to its position and from there to
 * its numbers.
 */
#include "game/model/catalogue.h"

#include "store/numbered_list.h"

namespace xinghe {

std::vector<std::string> Catalogue::Names(Section list) const {
  std::vector<std::string> names;
  for (NumberedList::Entry& entry : NumberedList(store_, list).Entries()) {
    names.push_back(std::move(entry.value));
  }
  return names;
}

bool Catalogue::Has(Section list, std::string_view name) const {
  return NumberedList(store_, list).Contains(name);
}

std::optional<Catalogue::Skill> Catalogue::FindSkill(std::string_view name) const {
  const auto position = NumberedList(store_, kSkillCatalogue).Find(name);
  if (!position) return std::nullopt;
  // The record is named by the position, not by the skill: the numbers of a skill at position 3
  // are in section "3".
  const Record skill(store_, ToText(*position));
  return Skill{.qi_cost = skill.Get(kSkillQiCost),
               .soul_cost = skill.Get(kSkillSoulCost),
               .damage = skill.Get(kSkillDamage)};
}

}  // namespace xinghe
