// Account ids and the owner's rules about them. An id is an opaque text, be it a QQ number or 32
// hexadecimal characters: it is compared whole and never read as a number.
#pragma once

#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// Whether a text could be somebody's id. The mark of a freed registry slot never is.
bool IsAccountId(std::string_view text);
// The id that the owner typed or pasted into a box: no id has blanks at its ends, so those are
// dropped. Every box that takes one account reads it so.
std::string_view TypedAccountId(std::string_view typed);

bool IsOperator(GameStore& store, std::string_view id);

// Whether the registration blacklist has `id`, be the list switched on or off.
bool IsBlacklisted(GameStore& store, std::string_view id);
// Whether the list can hold `id` as one entry: it has no "|", which parts them, and no line break.
bool CanBeBlacklisted(std::string_view id);
// An empty id, or one that the list cannot hold, changes nothing.
void AddToRegistrationBlacklist(GameStore& store, std::string_view id);
void RemoveFromRegistrationBlacklist(GameStore& store, std::string_view id);

// Review mode is on until the owner switches it off.
bool IsReviewModeOn(GameStore& store);

}  // namespace xinghe
