/*
 * Writes the fields that make up a sect when it is founded, joined, left or dissolved. A change of
 * people is made on a parsed copy of the roster and takes effect once SetRoster has stored it. The
 * player's own field is written separately, and Disown clears it only while it still names this
 * sect.
 */
#include "game/social/sect_record.h"

#include "store/cleanup_queue.h"
#include "text/gbk.h"

namespace xinghe {

bool IsUsableSectName(std::string_view name) {
  return name != kNone && !HasControlCharacter(name) && IsStorableKey(name) &&
         IsStorableSectionName(name);
}

const SectLevel* SectRecord::NextLevel() const {
  const Number level = Get(kSectLevel);
  // The rows start at level 1, so the level itself is the index of the next row: level 2 picks
  // kSectLevels[2], which is level 3.
  return level >= 1 && level < kHighestSectLevel ? &kSectLevels[level] : nullptr;
}

void SectRecord::SetLevel(const SectLevel& level) {
  Set(kSectLevel, level.level);
  Set(kSectCapacity, level.capacity);
}

void SectRecord::Found(Player master) {
  NumberedList(store(), kSectList).Insert(name());
  master.Set(kOwnSect, name());
  Set(kSectSize, 1);
  SetLevel(kSectLevels[0]);
  Set(kSectContribution, 0);
  SetRoster(SectRoster(master.id()));
}

void SectRecord::Admit(Player player) {
  player.Set(kOwnSect, name());
  // A player whom the data clean-up removed is still listed and counted when he comes back.
  SectRoster members = roster();
  if (!members.Add(player.id())) return;
  Add(kSectSize, 1);
  SetRoster(members);
}

void SectRecord::Release(Player player) {
  SectRoster members = roster();
  members.Remove(player.id());
  SetRoster(members);
  // Keeps the count from going below zero if it no longer agrees with the roster.
  if (Get(kSectSize) > 0) Add(kSectSize, -1);
  Disown(player);
}

void SectRecord::Dissolve() {
  // Has to run before the roster is emptied, since the roster is what tells whom to disown.
  for (const SectRoster::Entry& entry : roster().Entries()) Disown(Player(store(), entry.id));
  SetRoster(SectRoster());
  NumberedList(store(), kSectList).Remove(name());
  CleanupQueue(store(), kCleanupSects).Insert(name());
}

// A stale roster may list a player who has since joined another sect.
void SectRecord::Disown(Player player) const {
  if (player.Sect() == name()) player.Set(kOwnSect, kNone);
}

}  // namespace xinghe
