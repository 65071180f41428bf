// Listing, accepting, refusing and clearing the requests that wait for a player or for his sect.
#include "game/model/command_table.h"
#include "game/model/guards.h"
#include "game/social/bond.h"
#include "game/social/handlers.h"
#include "game/social/mentorship.h"
#include "game/social/request_list.h"
#include "game/social/sect_record.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The highest number that an accept or refuse command may name; RequestOrRefuse turns away
// anything above it before it reads a slot.
constexpr Number kHighestRequestNumber = 999'999;
// The kinds whose lists are kept under the player's own id. Sect requests are absent because their
// list is kept under the sect's name, so neither listing nor clearing touches them.
constexpr const RequestKind* kPersonalRequests[] = {&kSeekMasterRequest, &kTakeApprenticeRequest,
                                                    &kCoupleRequest};

// Tells a player that he has a bond now.
struct Congratulation {
  std::string Text(std::string_view other_id) const { return Join(before_id, other_id, after_id); }

  std::string_view before_id;
  std::string_view after_id;
};

constexpr Congratulation kGainedMaster{"\r\n【成功拜师】\r\n师父QQ：",
                                       "\r\n记得找师父学习经验哦！"};
constexpr Congratulation kGainedApprentice{"\r\n【成功收徒】\r\n徒弟QQ：",
                                           "\r\n记得多多帮助徒弟哦！"};

// What accepting a request does, seen from the player who accepts.
struct BondAcceptance {
  // The kind as the requester sent it, so it names the opposite role: whoever accepts a request to
  // take an apprentice gains a master.
  const RequestKind& kind;
  const Bond& bond;
  std::string_view player_is_bound;
  std::string_view requester_is_bound;
  Congratulation reply;
  Congratulation notice;
};

// The accepting player becomes the apprentice here. He reads kGainedMaster in the reply, while the
// requester is sent kGainedApprentice; kAcceptApprentice swaps the two.
constexpr BondAcceptance kAcceptMaster{
    .kind = kTakeApprenticeRequest,
    .bond = kBondToMaster,
    .player_is_bound = "\r\n您已拥有师父，不能再拜师！",
    .requester_is_bound = "\r\n对方已拥有徒弟，不能再收徒！",
    .reply = kGainedMaster,
    .notice = kGainedApprentice,
};
constexpr BondAcceptance kAcceptApprentice{
    .kind = kSeekMasterRequest,
    .bond = kBondToApprentice,
    .player_is_bound = "\r\n您已拥有徒弟，不能再收徒！",
    .requester_is_bound = "\r\n对方已拥有师父，不能再拜师！",
    .reply = kGainedApprentice,
    .notice = kGainedMaster,
};
constexpr BondAcceptance kAcceptPartner{
    .kind = kCoupleRequest,
    .bond = kBondToPartner,
    .player_is_bound = "\r\n您已拥有情侣，不能再接受邀请！",
    .requester_is_bound = "\r\n对方已拥有情侣了哦！",
    .reply = {"\r\n【成功脱单】\r\n情侣QQ：", "\r\n记得多多聊天互助哦！"},
    .notice = {"\r\n【成功求婚】\r\n情侣QQ：", "\r\n记得多多聊天互助噢！"},
};

// Ties the list, the slot number and the requester together, so that the slot marked as answered
// is the same one that was checked.
struct WaitingRequest {
  void MarkAnswered() { list.MarkAnswered(number); }

  RequestList list;
  Number number;
  Player requester;
};

// The request that the sender names, if it is there and is his to answer.
std::optional<WaitingRequest> RequestOrRefuse(Command& command, const RequestKind& kind,
                                              std::string_view typed_number) {
  // Replies and yields an empty result in one step. A caller that gets nothing back must therefore
  // return without a reply of its own.
  const auto refuse = [&](std::string_view text) {
    command.Reply(text);
    return std::nullopt;
  };
  const Number number = ToAmount(typed_number);
  if (number < 1 || number > kHighestRequestNumber) return refuse("\r\n编号错误！");
  std::string owner = command.sender();
  // Kinds are told apart by address, which works because each is a single inline constexpr object.
  // A copy of kSectRequest would fail this test and be looked up under the sender's id.
  if (&kind == &kSectRequest) {
    const SectRecord sect = SectOfSender(command);
    if (!sect.roster().IsLeader(command.sender())) {
      return refuse("\r\n只有宗主或副宗主才能行使该权利噢！");
    }
    owner = sect.name();
  }
  const RequestList list(command.store(), kind, owner);
  const auto requester = list.RequesterAt(number);
  // Covers a number that was never given out as well as a request that has already been answered,
  // so repeating an accept or refuse command ends here.
  if (!requester) return refuse("\r\n无对应编号申请！");
  return WaitingRequest{list, number, command.PlayerOf(*requester)};
}

// The acceptance is a template argument, so each instance keeps the plain shape of command and
// text that the rows of kInboxCommands use. Every check comes before the first write, so a refused
// acceptance leaves the request waiting and it can be tried again later.
template <const BondAcceptance& kAcceptance>
void AcceptBond(Command& command, std::string_view number) {
  auto request = RequestOrRefuse(command, kAcceptance.kind, number);
  if (!request) return;
  const Bond& bond = kAcceptance.bond;
  const Player player = command.player();
  const Player& requester = request->requester;
  if (requester.id() == player.id()) return command.Reply(bond.to_self);
  if (BondedPlayer(player, bond.own_side)) return command.Reply(kAcceptance.player_is_bound);
  // The requester may already be bound, but only to this very player. As the player's own side was
  // found empty just above, that means a bond recorded on one side only, and FormBond may then
  // complete it.
  const auto rival = BondedPlayer(requester, bond.other_side);
  if (rival && rival->id() != player.id()) return command.Reply(kAcceptance.requester_is_bound);

  FormBond(player, bond, requester);
  request->MarkAnswered();
  // Each side is shown the other's id: the notice carries the accepting player's, the reply below
  // the requester's. The notice depends on the requester's switch, the reply does not.
  NotifyOfRequest(command, kAcceptance.kind, requester,
                  BondNoticeHeader(requester) + kAcceptance.notice.Text(player.id()));
  command.Reply(kAcceptance.reply.Text(requester.id()));
}

// RequestOrRefuse has already made sure that the sender leads the sect, so only the room in the
// sect and the requester's freedom are left to check. Both refusals leave the request waiting, for
// instance until a member leaves.
void AcceptMember(Command& command, std::string_view number) {
  auto request = RequestOrRefuse(command, kSectRequest, number);
  if (!request) return;
  SectRecord sect = SectOfSender(command);
  const Player& requester = request->requester;
  if (sect.IsFull()) return command.Reply("\r\n您的宗门人数已满，不能再接受申请！");
  if (requester.Sect()) return command.Reply("\r\n对方已加入其他宗门！");

  sect.Admit(requester);
  request->MarkAnswered();
  NotifyOfRequest(command, kSectRequest, requester,
                  Join(BondNoticeHeader(requester), "\r\n【成功入宗】\r\n宗门名称：", sect.name(),
                       "\r\n记得多多宗门捐献噢！"));
  command.Reply(Join("\r\n【成功入宗】\r\n入宗QQ：", requester.id(), "\r\n记得多多提携宗员哦！"));
}

// Needs no check of bonds or room, since refusing changes nothing but the slot. The requester is
// told the sect's name for a sect request and the refusing player's id for the other kinds.
template <const RequestKind& kKind>
void Decline(Command& command, std::string_view number) {
  auto request = RequestOrRefuse(command, kKind, number);
  if (!request) return;

  request->MarkAnswered();
  const std::string refuser = &kKind == &kSectRequest
                                  ? Join("申请宗门：", SectOfSender(command).name())
                                  : Join("对方QQ：", command.sender());
  NotifyOfRefusal(command, kKind, request->requester,
                  Join(ReplyHeader(command.player()), "\r\n【申请被拒绝】\r\n", refuser,
                       "\r\n对方拒绝了您的", kKind.title, "！"));
  command.Reply(Join("\r\n【拒绝成功】\r\n<可用指令>\r\n关闭", kKind.refusal_notice.name, "提醒"));
}

// The numbers shown are slot numbers, the ones that the accept and refuse commands take, so they
// can have gaps: with slot 2 of three answered, the list shows 1 and 3. A kind without requests
// still gets its heading.
void ListRequests(Command& command) {
  std::string lines;
  for (const RequestKind* kind : kPersonalRequests) {
    lines += Join("\r\n", kind->title, "：");
    for (const auto& [number, id] :
         RequestList(command.store(), *kind, command.sender()).Waiting()) {
      lines += Join("\r\n", number, ".[", id, "]--", command.PlayerOf(id).Get(kLevel), "级");
    }
  }
  command.Reply(Join("\r\n       申请列表\r\n----------------", lines,
                     "\r\n----------------\r\n<可用指令>\r\n接受师父/徒弟/情侣+编号"
                     "\r\n拒绝拜师/收徒/情侣+编号\r\n清空申请"));
}

// Empties the lists without telling the requesters, unlike a refusal, which sends each one a
// notice.
void ClearRequests(Command& command) {
  for (const RequestKind* kind : kPersonalRequests) {
    RequestList(command.store(), *kind, command.sender()).Clear();
  }
  command.Reply("\r\n已清空所有申请");
}

// Numbers count separately for each kind, so the words that answer one list must stay paired: 接受师父
// with 拒绝拜师 on kTakeApprenticeRequest, and 接受徒弟 with 拒绝收徒 on kSeekMasterRequest.
constexpr CommandRow kInboxCommands[] = {
    {.word = "拜师", .with_fields = AskForMaster},
    {.word = "收徒", .with_fields = AskForApprentice},
    {.word = "接受师父", .with_text = AcceptBond<kAcceptMaster>},
    {.word = "接受徒弟", .with_text = AcceptBond<kAcceptApprentice>},
    {.word = "接受情侣", .with_text = AcceptBond<kAcceptPartner>},
    {.word = "接受宗门", .with_text = AcceptMember},
    {.word = "拒绝收徒", .with_text = Decline<kSeekMasterRequest>},
    {.word = "拒绝拜师", .with_text = Decline<kTakeApprenticeRequest>},
    {.word = "拒绝情侣", .with_text = Decline<kCoupleRequest>},
    {.word = "拒绝宗门", .with_text = Decline<kSectRequest>},
    {.word = "查看申请", .alone = ListRequests},
    {.word = "清空申请", .alone = ClearRequests},
    {.word = "我的师父", .alone = ShowMaster},
    {.word = "我的徒弟", .alone = ShowApprentice},
    {.word = "解除师父关系", .alone = ReleaseMaster},
    {.word = "解除徒弟关系", .alone = ReleaseApprentice},
};

}  // namespace

void HandleRequestInbox(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kInboxCommands);
}

}  // namespace xinghe
