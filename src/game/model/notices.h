// Private notices to a player about what another has done, and the switches that silence them.
#pragma once

#include <string_view>

#include "game/model/command.h"

namespace xinghe {

// A kind of notice is its switch: 0 or missing is on, anything else is off. The section's name is
// also the word by which players know it.
struct NoticeKind : NumberField {};

inline constexpr NoticeKind kAuctionNotice{kNoticeFile, "拍卖场"};
inline constexpr NoticeKind kTransferNotice{kNoticeFile, "转账"};
inline constexpr NoticeKind kGiftNotice{kNoticeFile, "赠送"};
inline constexpr NoticeKind kCoupleNotice{kNoticeFile, "情侣"};
inline constexpr NoticeKind kDuelNotice{kNoticeFile, "对战"};
inline constexpr NoticeKind kSectNotice{kNoticeFile, "宗门"};
inline constexpr NoticeKind kMentorNotice{kNoticeFile, "师徒"};
// Parts of kMentorNotice that only an edit of the file switches off by themselves.
inline constexpr NoticeKind kSeekMasterNotice{kNoticeFile, "拜师"};
inline constexpr NoticeKind kTakeApprenticeNotice{kNoticeFile, "收徒"};

inline bool WantsNotice(const Player& player, NoticeKind kind) { return player.Get(kind) == 0; }

inline void SwitchNotice(Player player, NoticeKind kind, bool on) { player.Set(kind, on ? 0 : 1); }

// `text` is sent as it is, so it brings its own header.
inline void Notify(Command& command, NoticeKind kind, const Player& receiver,
                   std::string_view text) {
  if (WantsNotice(receiver, kind)) command.SendPrivately(receiver, text);
}

}  // namespace xinghe
