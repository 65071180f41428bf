// A sect's notices to its own people. They open with the receiver's bare name.
#pragma once

#include <string_view>

#include "game/model/notices.h"
#include "game/social/sect_roster.h"
#include "text/join.h"

namespace xinghe {

inline void NotifySectMember(Command& command, const Player& member, std::string_view text) {
  Notify(command, kSectNotice, member, Join(NameHeader(member), text));
}

// Everybody but the sender.
inline void NotifyOtherMembers(Command& command, const SectRoster& roster, std::string_view text) {
  for (const SectRoster::Entry& entry : roster.Entries()) {
    if (entry.id != command.sender()) NotifySectMember(command, command.PlayerOf(entry.id), text);
  }
}

}  // namespace xinghe
