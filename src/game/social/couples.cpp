// Couples: the invitation, the break-up, the view of the partner and the way into their dungeon.
// The request inbox answers an invitation.
#include "game/model/command_table.h"
#include "game/model/guards.h"
#include "game/model/place_names.h"
#include "game/social/bond.h"
#include "game/social/handlers.h"
#include "game/social/request_list.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Runs the couple commands through a table, after one common check that the sender is neither
// meditating nor dead. An invitation passes a chain of refusals and then only files a numbered
// request and notifies the other player; no bond is written at this stage. The remaining commands
// start from PartnerOf() or from the player's location.
constexpr Number kLowestCoupleLevel = 25;
constexpr std::string_view kCoupleDungeon = "情侣副本";
constexpr std::string_view kNoPartner = "\r\n您还没有情侣哦！";

// This reads only the player's own side, so it can name a partner whose record does not name him
// back.
std::optional<Player> PartnerOf(const Player& player) { return BondedPlayer(player, kPartner); }

void Invite(Command& command, const CommandFields& fields) {
  const Player player = command.player();
  const Player other = command.PlayerOf(fields.rest);
  // Level 24 is refused and 25 passes. The sender's own level and bond are checked before anything
  // about the other player's record.
  if (player.Get(kLevel) < kLowestCoupleLevel) {
    return command.Reply("\r\n等级不足，情侣系统未开启！\r\n<注>25级开启情侣系统");
  }
  if (PartnerOf(player)) return command.Reply("\r\n您已拥有情侣了哦！");
  if (other.id() == player.id()) return command.Reply(kBondToPartner.to_self);
  const std::string unregistered = Join("\r\n该账号[", other.id(), "]未注册游戏！");
  if (other.id() == kNone) return command.Reply(unregistered);
  // This runs before the check for registration, so an account that fails both is told of its
  // level.
  if (other.Get(kLevel) < kLowestCoupleLevel) {
    return command.Reply("\r\n对方等级不足，25级开启情侣系统！");
  }
  // Both players must be without a partner when the invitation goes out.
  if (PartnerOf(other)) return command.Reply("\r\n对方已拥有情侣了哦！");
  if (!CanReceiveRequests(command.store(), other.id())) return command.Reply(unregistered);

  // Add() gives the number under which the request is filed. It goes into the notice as part of
  // the answering words: request 3 is accepted with "接受情侣3" and refused with "拒绝情侣3".
  const Number number = RequestList(command.store(), kCoupleRequest, other.id()).Add(player.id());
  NotifyOfRequest(command, kCoupleRequest, other,
                  Join(BondNoticeHeader(player), "\r\n【收到情侣邀请】\r\n对方QQ：", player.id(),
                       "\r\n对方昵称：", player.name(), "\r\n对方性别：", player.Get(kGender),
                       "\r\n对方等级：LV", player.Get(kLevel), "\r\n----------------\r\n接受情侣",
                       number, "\r\n拒绝情侣", number));
  command.Reply(Join("\r\n【已发送情侣邀请】\r\n对方QQ：", other.id(), "\r\n对方等级：LV",
                     other.Get(kLevel), "\r\n请静待对方的回复！"));
}

void BreakUp(Command& command) {
  constexpr std::string_view kSingleAgain = "\r\n恭喜您又成为了一名光荣的单身狗！";
  const Player player = command.player();
  const auto partner = PartnerOf(player);
  if (!partner) return command.Reply("\r\n您还没有情侣噢！");

  // The sender's side is cleared in any case, even if the partner's record names someone else.
  // Only a mutual bond can lead to a notice, so a partner who has moved on hears nothing.
  const bool was_mutual = EndBond(player, kBondToPartner, *partner);
  if (was_mutual && player.name().size() > 2) {
    Notify(command, kCoupleNotice, *partner,
           Join(BondNoticeHeader(player), "\r\n【情侣关系解除】\r\n天涯何处无芳草", kSingleAgain));
  }
  command.Reply(kSingleAgain);
}

void ShowPartner(Command& command) {
  const auto partner = PartnerOf(command.player());
  if (!partner) return command.Reply(kNoPartner);
  command.Reply(DescribeBonded(kBondToPartner, *partner));
}

void EnterDungeon(Command& command) {
  Player player = command.player();
  if (!PartnerOf(player)) return command.Reply(kNoPartner);
  // The location is overwritten and the former place is not kept, which is why LeaveDungeon()
  // sends the player to the teleport point instead of back to where he was.
  player.Set(kLocation, kCoupleDungeon);
  command.Reply("\r\n进入情侣副本成功！");
}

void LeaveDungeon(Command& command) {
  Player player = command.player();
  // Without this check the command would work as a free teleport from anywhere.
  if (!player.IsAt(kCoupleDungeon)) return command.Reply("\r\n您并没有进入情侣副本哦！");
  player.Set(kLocation, kTeleportPoint);
  command.Reply("\r\n退出情侣副本成功！");
}

// The invitation takes the text after its word as the other player's id; the other commands take
// no argument.
constexpr CommandRow kCoupleCommands[] = {
    {.word = "情侣邀请", .with_fields = Invite},
    {.word = "情侣分手", .alone = BreakUp},
    {.word = "我的情侣", .alone = ShowPartner},
    {.word = "进入情侣副本", .alone = EnterDungeon},
    {.word = "退出情侣副本", .alone = LeaveDungeon},
};

}  // namespace

void HandleCouple(Command& command) {
  // A true result ends the handling here, before the table is searched.
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kCoupleCommands);
}

}  // namespace xinghe
