// The sect commands, by the file that has them. The table in sect_commands.cpp gives each its word,
// and says which of them only a sender with a sect reaches.
#pragma once

#include <string_view>

#include "game/model/command.h"
#include "game/model/command_fields.h"

namespace xinghe {

// sect_membership.cpp
void ListSects(Command& command);
void AskToJoinSect(Command& command, std::string_view name);
void LeaveSect(Command& command);
void ShowSect(Command& command);
void ShowFoundingConditions(Command& command);
void FoundSect(Command& command, const CommandFields& fields);
void ListSectMembers(Command& command);

// sect_roles.cpp
void AppointViceMaster(Command& command, const CommandFields& fields);
void DismissViceMaster(Command& command, const CommandFields& fields);
void HandOverSect(Command& command, const CommandFields& fields);
void AskToDissolveSect(Command& command);
void DissolveSect(Command& command);
void ExpelFromSect(Command& command, const CommandFields& fields);

// sect_economy.cpp
void DonateToSect(Command& command, const CommandFields& fields);
void ExchangeFromWarehouse(Command& command, const CommandFields& fields);
void ListWarehouse(Command& command);
void ListContributionValues(Command& command);
void ShowSectShop(Command& command);
void BuyFromSectShop(Command& command, const CommandFields& fields);
void UpgradeSect(Command& command);

// sect_dungeon_commands.cpp
void OpenSectDungeon(Command& command, std::string_view typed_level);
void JoinSectDungeon(Command& command);
void LeaveSectDungeon(Command& command);
void ClaimSectDungeonReward(Command& command);

}  // namespace xinghe
