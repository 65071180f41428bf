// The requests of one kind that wait for a player's or a sect's answer. Each keeps the number of
// its slot until it is answered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/notices.h"
#include "store/numbered_list.h"

namespace xinghe {

struct RequestKind {
  // Governs the notices of a request and of its acceptance. Its name begins that of the list.
  NoticeKind notice;
  // Governs the notice of a refusal. Its name is the word that refuses: a player who is asked to
  // be master refuses to take an apprentice.
  NoticeKind refusal_notice;
  // The switch that players have for all of these notices.
  NoticeKind player_switch;
  std::string_view title;
};

// clang-format off
inline constexpr RequestKind kSeekMasterRequest{.notice = kSeekMasterNotice, .refusal_notice = kTakeApprenticeNotice, .player_switch = kMentorNotice, .title = "拜师请求"};
inline constexpr RequestKind kTakeApprenticeRequest{.notice = kTakeApprenticeNotice, .refusal_notice = kSeekMasterNotice, .player_switch = kMentorNotice, .title = "收徒请求"};
inline constexpr RequestKind kCoupleRequest{.notice = kCoupleNotice, .refusal_notice = kCoupleNotice, .player_switch = kCoupleNotice, .title = "情侣邀请"};
inline constexpr RequestKind kSectRequest{.notice = kSectNotice, .refusal_notice = kSectNotice, .player_switch = kSectNotice, .title = "宗门申请"};
// clang-format on

// Tell `receiver` of a request or its acceptance, and of a refusal.
void NotifyOfRequest(Command& command, const RequestKind& kind, const Player& receiver,
                     std::string_view text);
void NotifyOfRefusal(Command& command, const RequestKind& kind, const Player& receiver,
                     std::string_view text);

// Whether `id` is in the registry and can have a list.
bool CanReceiveRequests(GameStore& store, std::string_view id);

class RequestList {
 public:
  // `owner` is an account id or a sect name. To add to the list it must be fit for a section name.
  RequestList(GameStore& store, const RequestKind& kind, std::string_view owner);

  // The unanswered requests: each one's number and its requester's id.
  std::vector<NumberedList::Entry> Waiting() const { return slots_.Entries(); }
  std::optional<std::string> RequesterAt(Number number) const;

  // Gives the request's number. A requester who is already waiting keeps his; a new one takes the
  // last answered slot, or else a new slot.
  Number Add(std::string_view requester);
  void MarkAnswered(Number number) { slots_.Free(number); }
  void Clear();

 private:
  Number SlotCount() const;

  NumberedList slots_;
};

}  // namespace xinghe
