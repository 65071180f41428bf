// One account's character. Get(), Set() and Add() reach every field of schema.h that is keyed by an
// account id; the methods here are the rules that several commands share.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/inventory.h"
#include "store/schema.h"

namespace xinghe {

// An alchemist's badge (头衔), which its owner may show in place of his realm.
struct Badge {
  std::string grade;
  bool is_shown = false;
};

class Player : public Record {
 public:
  // Any text will do as `id`: one that is nobody's reads as empty and is not registered.
  Player(GameStore& store, std::string_view id) : Record(store, id) {}

  const std::string& id() const { return key(); }
  std::string name() const { return Get(kName); }
  Inventory inventory() const { return Inventory(store(), id()); }

  bool IsRegistered() const;
  // His level where a gain is paid per level. A level below 0, which only an edit of the file
  // makes, pays nothing rather than taking away.
  Number LevelForGains() const { return std::max<Number>(Get(kLevel), 0); }
  bool IsAt(std::string_view place) const { return Get(kLocation) == place; }
  bool IsAlchemist() const { return Get(kCareer) == kAlchemist; }
  bool IsCultivator() const { return Get(kCareer) == kCultivator; }
  bool IsAcademyStudent() const { return Get(kAcademyStanding) == 1; }
  // The name of his sect, if he has one.
  std::optional<std::string> Sect() const;

  bool IsMeditating() const { return Get(kMeditationState) == 1; }
  void StartMeditating(Datetime now);
  void StopMeditating() { Set(kMeditationState, 2); }

  bool IsDead() const { return Get(kLifeState) == 2; }
  void Die(Datetime now);
  // With full health, where he lies.
  void Revive();
  // The seconds until a dead player revives by himself; 0 or less once he is due.
  Number SecondsUntilRevival(Datetime now) const;

  std::optional<Badge> GetBadge() const;
  void SetBadge(const Badge& badge);
  // His badge if he shows one, else his realm.
  std::string ShownTitle() const;
};

// To：萧炎
std::string NameHeader(const Player& player);
// To：萧炎[一段斗气]
std::string ReplyHeader(const Player& player);
std::string ReplyHeader(const Player& player, std::string_view title);

}  // namespace xinghe
