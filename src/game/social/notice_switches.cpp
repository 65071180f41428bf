// The commands that switch a kind of notice on and off. They work even for a meditating or dead
// player.
#include "game/model/notices.h"
#include "game/social/handlers.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr NoticeKind kSwitchableNotices[] = {kAuctionNotice, kTransferNotice, kGiftNotice,
                                             kCoupleNotice,  kDuelNotice,     kSectNotice,
                                             kMentorNotice};

}  // namespace

void HandleReminderSwitch(Command& command) {
  const bool on = command.message().starts_with("开启");
  const std::string_view verb = on ? "开启" : "关闭";
  for (const NoticeKind& kind : kSwitchableNotices) {
    if (command.message() != Join(verb, kind.name, "提醒")) continue;
    SwitchNotice(command.player(), kind, on);
    return command.Reply(Join("\r\n【", verb, "成功】\r\n已", verb, kind.name, "提醒！"));
  }
}

}  // namespace xinghe
