/*
 * Stores requests in numbered slots, with one section for each kind and owner, and sends their
 * notices to receivers whose switch allows them. An answered slot holds a marker instead of
 * disappearing, so the requests after it keep their numbers. The slots in use form an unbroken run
 * from 1, whose end SlotCount finds and on which Add and Clear depend.
 */
#include "game/social/request_list.h"

#include "game/model/player_registry.h"
#include "game/social/full_id.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Must be no shorter than kShortestFullId, or an answered slot would end the run that SlotCount
// counts.
constexpr std::string_view kAnswered = "999999999999";

}  // namespace

void NotifyOfRequest(Command& command, const RequestKind& kind, const Player& receiver,
                     std::string_view text) {
  if (WantsNotice(receiver, kind.player_switch)) Notify(command, kind.notice, receiver, text);
}

void NotifyOfRefusal(Command& command, const RequestKind& kind, const Player& receiver,
                     std::string_view text) {
  if (WantsNotice(receiver, kind.player_switch)) {
    Notify(command, kind.refusal_notice, receiver, text);
  }
}

bool CanReceiveRequests(GameStore& store, std::string_view id) {
  return IsStorableSectionName(id) && PlayerRegistry(store).Contains(id);
}

RequestList::RequestList(GameStore& store, const RequestKind& kind, std::string_view owner)
    : slots_(store, {kRequestFile, Join(kind.notice.name, owner)},
             {.free_mark = kAnswered, .shortest_value = kShortestFullId}) {}

std::optional<std::string> RequestList::RequesterAt(Number number) const {
  std::string id = slots_.At(number);
  if (id == kAnswered || !IsFullId(id)) return std::nullopt;
  return id;
}

Number RequestList::Add(std::string_view requester) {
  if (const auto number = slots_.Find(requester)) return *number;

  // Searches backwards for a slot to reuse. With slot 2 of three answered, the new request gets 2;
  // with none answered, the walk reaches 0 and it gets 4.
  const Number count = SlotCount();
  // A short id ends the list, so in a reused slot it would hide every later request.
  Number answered = IsFullId(requester) ? count : 0;
  while (answered > 0 && slots_.At(answered) != kAnswered) --answered;
  const Number number = answered > 0 ? answered : count + 1;
  slots_.Put(number, requester);
  return number;
}

// Goes from the last slot to the first, so that a run cut short leaves the rest still joined to
// slot 1, where SlotCount can find it.
void RequestList::Clear() {
  for (Number number = SlotCount(); number > 0; --number) slots_.Put(number, "");
}

Number RequestList::SlotCount() const {
  Number count = 0;
  while (slots_.At(count + 1).size() >= kShortestFullId) ++count;
  return count;
}

}  // namespace xinghe
