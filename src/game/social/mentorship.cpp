/*
 * Serves both directions of mentorship with the same code, the Bond argument telling which side
 * the sender is on. Ask() checks the request, files it in the other player's list and notifies
 * him, without writing a bond. Show() and Release() both go through BondedOrRefuse(), which finds
 * the bonded player or answers that there is none.
 */
#include "game/social/mentorship.h"

#include "game/model/echo.h"
#include "game/social/bond.h"
#include "game/social/request_list.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kLowestMasterLevel = 30;

// `bond` is the one that the sender wants.
void Ask(Command& command, const RequestKind& kind, const Bond& bond, std::string_view id) {
  const Player player = command.player();
  const Player other = command.PlayerOf(id);
  if (id == player.id()) return command.Reply(bond.to_self);
  if (!CanReceiveRequests(command.store(), id)) {
    return command.Reply(Join("\r\n该QQ号", EchoInBrackets(id), "账号错误或未注册游戏"));
  }
  // The direction is told by the address of the bond, so callers must pass the constant
  // kBondToMaster itself; a copy with equal fields would be taken for the search for an
  // apprentice.
  const bool seeks_master = &bond == &kBondToMaster;
  // Only the future master's level counts, whichever of the two is asking: at level 29 he is
  // refused, at 30 accepted. A sender who seeks a master may be of any level.
  if ((seeks_master ? other : player).Get(kLevel) < kLowestMasterLevel) {
    return command.Reply(seeks_master ? "\r\n对方等级过低，还不能成为指导学习的老师噢！"
                                      : "\r\n您的等级过低，还不能成为指导学习的老师噢！");
  }

  // The number returned here ends both answering words in the notice, so that the other player's
  // reply picks out this request.
  const Number number = RequestList(command.store(), kind, id).Add(player.id());
  // The notice speaks from the receiver's side, hence opposite_word(): whoever is asked to be a
  // master is offered the word for accepting an apprentice.
  NotifyOfRequest(command, kind, other,
                  Join(BondNoticeHeader(other), "\r\n【收到", kind.title, "】\r\n对方账号：",
                       player.id(), "\r\n对方性别：", player.Get(kGender), "\r\n对方等级：LV",
                       player.Get(kLevel), "\r\n<可用指令>\r\n接受", bond.opposite_word(), number,
                       "\r\n拒绝", kind.refusal_notice.name, number));
  command.Reply(Join("\r\n【已发送", kind.title, "】\r\n对方账号：", id, "\r\n对方等级：LV",
                     other.Get(kLevel), "\r\n请静待对方的回复！"));
}

std::optional<Player> BondedOrRefuse(Command& command, const Bond& bond) {
  auto other = BondedPlayer(command.player(), bond.own_side);
  // The refusal is sent here, so a caller that gets nothing back must return without a reply of
  // its own.
  if (!other) command.Reply(Join("\r\n您还没有", bond.word(), "噢！"));
  return other;
}

void Show(Command& command, const Bond& bond) {
  const auto other = BondedOrRefuse(command, bond);
  if (!other) return;
  command.Reply(Join(DescribeBonded(bond, *other), "\r\n----------------\r\n<可用指令>解除",
                     bond.word(), "关系"));
}

void Release(Command& command, const Bond& bond) {
  // The other player is looked up before EndBond(), because the id is gone from the sender's
  // record afterwards.
  const auto other = BondedOrRefuse(command, bond);
  if (!other) return;

  const Player player = command.player();
  // The sender's side is cleared either way and he is told of success below; the other player is
  // notified only if his record still named the sender.
  if (EndBond(player, bond, *other)) {
    Notify(command, kMentorNotice, *other,
           Join(BondNoticeHeader(player), "\r\n【与", bond.opposite_word(), "关系解除】\r\n您的",
                bond.opposite_word(), "【", player.id(), "】已与您解除师徒关系！"));
  }
  command.Reply(
      Join("\r\n【解除成功】\r\n您已成功解除与", bond.word(), "【", other->id(), "】的师徒关系！"));
}

}  // namespace

void AskForMaster(Command& command, const CommandFields& fields) {
  // The request kind and the bond must describe the same direction: the kind selects the list and
  // titles, the bond the level rule and wording.
  Ask(command, kSeekMasterRequest, kBondToMaster, fields.rest);
}

void AskForApprentice(Command& command, const CommandFields& fields) {
  Ask(command, kTakeApprenticeRequest, kBondToApprentice, fields.rest);
}

void ShowMaster(Command& command) { Show(command, kBondToMaster); }
void ShowApprentice(Command& command) { Show(command, kBondToApprentice); }
void ReleaseMaster(Command& command) { Release(command, kBondToMaster); }
void ReleaseApprentice(Command& command) { Release(command, kBondToApprentice); }

}  // namespace xinghe
