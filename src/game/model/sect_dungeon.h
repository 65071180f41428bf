// A sect's dungeon: the sect commands open it, the fights wear its boss down, and its page shows
// it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/schema.h"

namespace xinghe {

struct SectDungeonBoss {
  Number level;
  std::string_view name;
  Number attack;
  Number defence;
  Number full_health;
  std::string_view drop;  // For whoever strikes the last blow.
};

// Null unless the level is 1 to 5.
const SectDungeonBoss* FindSectDungeonBoss(Number level);

class SectDungeon {
 public:
  SectDungeon(GameStore& store, std::string_view sect) : record_(store, sect) {}

  const std::string& sect() const { return record_.key(); }

  // The boss of the current or the last opening; null if there has been none.
  const SectDungeonBoss* boss() const { return FindSectDungeonBoss(record_.Get(kDungeonLevel)); }
  Number boss_health() const { return record_.Get(kDungeonBossHealth); }
  Datetime opening_time() const { return record_.Get(kDungeonOpeningTime); }
  bool IsOpen() const { return record_.Get(kDungeonOpen) == kTrue; }
  bool IsBossKilled() const { return record_.Get(kDungeonBossKilled) == kTrue; }
  // True only for an opening more than two hours in the future, so in practice a dungeon stays open
  // until its boss dies. Nothing else closes it: timing it out would lock its sect out for ever.
  bool HasTimedOut(Datetime now) const;

  // What a player sees on entering or looking around. It follows a reply header.
  std::string Page() const;

  void Open(const SectDungeonBoss& boss, Datetime now);
  void SetBossHealth(Number health) { record_.Set(kDungeonBossHealth, health); }
  void KillBoss();

  // Who has struck the boss and not yet claimed his reward: each once, the earliest first.
  std::vector<std::string> Participants() const;
  void AddParticipant(std::string_view id);
  void RemoveParticipant(std::string_view id);

 private:
  void SetParticipants(const std::vector<std::string>& ids);

  Record record_;
};

}  // namespace xinghe
