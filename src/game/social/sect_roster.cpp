/*
 * Turns the stored text of a roster into a master, two vice slots and a list of plain members, and
 * back again. MarkedPieces cuts the text into ids with their roles, Parse gives each a place, and
 * Text writes the marks anew. The changes in between touch the object alone. Appoint, Dismiss and
 * HandOver check nothing themselves and count on the caller having looked at roles and free slots.
 */
#include "game/social/sect_roster.h"

#include <algorithm>
#include <set>

#include "game/model/lookup.h"
#include "store/accounts.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

struct RoleMarks {
  SectRole role;
  std::string_view opening;
  std::string_view closing;
};

// Reading and writing share this table, so a changed mark would make the rosters already stored
// unreadable.
constexpr RoleMarks kRoleMarks[] = {
    {.role = SectRole::kMaster, .opening = "[", .closing = "]"},
    {.role = SectRole::kViceMaster, .opening = "【", .closing = "】"},
    {.role = SectRole::kMember, .opening = "+", .closing = "|"},
};

// What stands between each opening mark and its closing mark, in one pass. Another opening mark
// abandons an entry that was never closed.
std::vector<SectRoster::Entry> MarkedPieces(std::string_view text) {
  std::vector<SectRoster::Entry> pieces;
  const RoleMarks* open = nullptr;
  std::string piece;
  while (!text.empty()) {
    // Steps by whole characters, because the second byte of a GBK character can have the same
    // value as a plain mark such as [ or |.
    const std::string_view character = text.substr(0, CharacterSize(text, 0));
    text.remove_prefix(character.size());
    // For the text [1【2】 the second opening mark drops the 1, and only 2 comes out, as a vice
    // master.
    if (const RoleMarks* marks = FindRow(kRoleMarks, &RoleMarks::opening, character)) {
      open = marks;
      piece.clear();
    } else if (open && character == open->closing) {
      pieces.push_back({piece, open->role});
      open = nullptr;
    } else {
      // A closing mark of another role also lands here and becomes part of the id. Text between
      // entries is collected too, until the next opening mark clears it.
      piece += character;
    }
  }
  return pieces;
}

std::string Marked(std::string_view id, SectRole role) {
  // The pointer is used without a null check, so every SectRole needs a row in kRoleMarks.
  const RoleMarks& marks = *FindRow(kRoleMarks, &RoleMarks::role, role);
  return Join(marks.opening, id, marks.closing);
}

}  // namespace

SectRoster SectRoster::Parse(std::string_view text) {
  SectRoster roster;
  std::set<std::string> seen;
  std::size_t vice_slots_read = 0;
  for (const auto& [id, role] : MarkedPieces(text)) {
    // Slots are counted before the id is checked, so an empty one keeps its place: in [1]【】【3】 the
    // 3 goes into the second slot. From the third vice entry on this is false, and the id falls
    // through to the members.
    const bool is_vice_slot =
        role == SectRole::kViceMaster && ++vice_slots_read <= roster.vice_masters_.size();
    if (!IsAccountId(id) || !seen.insert(id).second) continue;
    if (is_vice_slot) {
      roster.vice_masters_[vice_slots_read - 1] = id;
    } else if (role == SectRole::kMaster && roster.master_.empty()) {
      roster.master_ = id;
    } else {
      roster.members_.push_back(id);
    }
  }
  return roster;
}

std::string SectRoster::Text() const {
  // Without this an empty roster would be written as its bare marks, []【】【】.
  if (Entries().empty()) return {};
  std::string text = Marked(master_, SectRole::kMaster);
  for (const std::string& id : vice_masters_) text += Marked(id, SectRole::kViceMaster);
  for (const std::string& id : members_) text += Marked(id, SectRole::kMember);
  return text;
}

std::vector<SectRoster::Entry> SectRoster::Entries() const {
  std::vector<Entry> entries;
  if (!master_.empty()) entries.push_back({master_, SectRole::kMaster});
  for (const std::string& id : vice_masters_) {
    if (!id.empty()) entries.push_back({id, SectRole::kViceMaster});
  }
  for (const std::string& id : members_) entries.push_back({id, SectRole::kMember});
  return entries;
}

std::optional<SectRole> SectRoster::RoleOf(std::string_view id) const {
  // Free slots hold empty texts, so an empty id would otherwise be found among the vice masters.
  if (id.empty()) return std::nullopt;
  if (id == master_) return SectRole::kMaster;
  if (Includes(vice_masters_, id)) return SectRole::kViceMaster;
  if (Includes(members_, id)) return SectRole::kMember;
  return std::nullopt;
}

bool SectRoster::IsLeader(std::string_view id) const {
  return RoleOf(id).value_or(SectRole::kMember) != SectRole::kMember;
}

bool SectRoster::HasFreeViceSlot() const { return Includes(vice_masters_, std::string_view()); }

bool SectRoster::Add(std::string_view id) {
  if (RoleOf(id)) return false;
  members_.emplace_back(id);
  return true;
}

void SectRoster::Remove(std::string_view id) {
  if (master_ == id) master_.clear();
  // Empties the slot without moving the other one up: taking 2 out of 【2】【3】 leaves 【】【3】.
  std::ranges::replace(vice_masters_, id, "");
  std::erase(members_, id);
}

void SectRoster::Appoint(std::string_view id) {
  // Removing first keeps the id from standing in the roster twice. If no slot were free, the
  // search below would give the end of the array and the assignment would write past it.
  Remove(id);
  *std::ranges::find(vice_masters_, std::string_view()) = id;
}

void SectRoster::Dismiss(std::string_view id) {
  // Add refuses an id that is still listed, so the removal has to come first.
  Remove(id);
  Add(id);
}

void SectRoster::HandOver(std::string_view id) {
  // The old master's id is copied into the successor's place before master_ is overwritten. The id
  // must be text from outside this roster, as these assignments would change a string of its own
  // under it.
  std::ranges::replace(vice_masters_, id, master_);
  std::ranges::replace(members_, id, master_);
  master_ = id;
}

}  // namespace xinghe
