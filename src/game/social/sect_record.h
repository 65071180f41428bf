// One sect in the store. Get(), Set() and Add() reach every field of schema.h that is keyed by a
// sect name; the methods here keep the roster, the head count and each player's own field in step.
#pragma once

#include <string>
#include <string_view>

#include "game/model/command.h"
#include "game/social/sect_roster.h"
#include "store/numbered_list.h"

namespace xinghe {

struct SectLevel {
  Number level;
  Number needed_contribution;  // All that was ever donated; reaching a level spends none of it.
  Number capacity;
};

inline constexpr SectLevel kSectLevels[] = {
    {.level = 1, .needed_contribution = 0, .capacity = 20},
    {.level = 2, .needed_contribution = 10'000, .capacity = 20},
    {.level = 3, .needed_contribution = 50'000, .capacity = 25},
    {.level = 4, .needed_contribution = 500'000, .capacity = 25},
    {.level = 5, .needed_contribution = 6'000'000, .capacity = 30},
};
inline constexpr Number kHighestSectLevel = std::size(kSectLevels);

// Whether a name can be a key and part of a section name, and is not the word for "no sect".
bool IsUsableSectName(std::string_view name);

class SectRecord : public Record {
 public:
  SectRecord(GameStore& store, std::string_view name) : Record(store, name) {}

  const std::string& name() const { return key(); }
  Inventory warehouse() const { return Inventory(store(), name(), kWarehouseFile); }
  SectRoster roster() const { return SectRoster::Parse(Get(kSectMembers)); }
  void SetRoster(const SectRoster& roster) { Set(kSectMembers, roster.Text()); }

  // From its founding to its dissolution.
  bool IsListed() const { return NumberedList(store(), kSectList).Contains(name()); }
  bool IsFull() const { return Get(kSectSize) >= Get(kSectCapacity); }
  // Null unless its level is one of kSectLevels that has a next.
  const SectLevel* NextLevel() const;
  void SetLevel(const SectLevel& level);

  // What a dissolved sect of this name left behind (warehouse, dungeon, requests) is inherited.
  void Found(Player master);
  void Admit(Player player);
  void Release(Player player);
  // Releases everybody and frees the name. The other keys wait for the owner's data clean-up.
  void Dissolve();

 private:
  void Disown(Player player) const;
};

// For a sender without a sect, one whose every field is empty and which must not be written.
inline SectRecord SectOfSender(const Command& command) {
  return SectRecord(command.store(), command.player().Sect().value_or(""));
}

}  // namespace xinghe
