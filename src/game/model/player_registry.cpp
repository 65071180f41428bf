/*
 * Walks the numbered slots of the registry to find or change players, and writes the starting
 * record of a new one. Each walk and lookup skips or rejects text that is no account id, so a
 * stray slot entry never counts as a player. Reading passes use one view of the store, while
 * ChangeEachPlayer() takes the walk that allows its callback to write.
 */
#include "game/model/player_registry.h"

namespace xinghe {

void PlayerRegistry::ChangeEachPlayer(const std::function<void(Player&)>& change) const {
  slots_.ForEachEntryAnew([&](Number, std::string_view id) {
    if (!IsAccountId(id)) return;
    Player player(store_, id);
    change(player);
  });
}

bool PlayerRegistry::Contains(std::string_view id) const {
  return IsAccountId(id) && slots_.Contains(id);
}

bool PlayerRegistry::AnyOtherPlayerAt(std::string_view place, const Player& player) const {
  // One view of the location section serves the whole pass; this fits ReadEachId(), whose callback
  // must not change the store.
  IniSectionView locations = store_.ViewIniSection(kLocation);
  bool is_anyone_there = false;
  ReadEachId([&](std::string_view id) {
    // The player himself is left out, so standing alone at a place gives false. The walk goes on
    // after a match.
    is_anyone_there |= id != player.id() && locations.Read(id) == place;
  });
  return is_anyone_there;
}

// The order of the writes is the order of the sections in a new file.
Player PlayerRegistry::Register(std::string_view id, const NewCharacter& character) {
  // An account already listed keeps its slot and gets no second one, but its record is still
  // overwritten with the starting values below.
  if (!Contains(id)) slots_.Insert(id);

  Player player(store_, id);
  player.Set(kName, character.name);
  player.Set(kLevel, 1);
  player.Set(kGender, character.gender);
  player.Set(kAttack, 100);
  player.Set(kDefence, 50);
  player.Set(kQi, 40);
  player.Set(kMaxQi, 40);
  player.Set(kSoul, character.soul);
  player.Set(kMaxSoul, character.soul);
  player.Set(kHealth, 400);
  player.Set(kMaxHealth, 400);
  player.Set(kExperience, 0);
  player.Set(kNeededExperience, 100);
  player.Set(kLocation, "山崖之巅");
  // This reads the maximum health, so it has to follow that write. It marks the player alive and
  // sets his health to 400 again.
  player.Revive();
  player.Set(kTitle, kNone);
  player.Set(kVipLevel, 0);
  player.Set(kEquippedFire, kNone);
  player.Set(kRealm, "一段斗气");
  player.Set(kAlchemistGrade, kNone);
  player.Set(kSignInState, kClaimable);
  player.Set(kRecordMainQuest, kNone);
  player.Set(kRecordSideQuest, kNone);
  player.StopMeditating();
  player.Set(kBreakthroughChance, 3);
  player.Set(kCareer, kNone);
  player.Set(kOwnSect, kNone);
  player.Set(kAptitude, character.aptitude);
  for (const TextField slot : kSkillSlots) player.Set(slot, kNone);
  player.Set(kInTutorial, kTrue);

  Inventory inventory = player.inventory();
  inventory.Set("复活石", 10);
  inventory.Set(kGold, 0);
  inventory.Set(kPoints, 0);
  return player;
}

}  // namespace xinghe
