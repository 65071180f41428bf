// What a sect's leaders may do to its people: appoint, dismiss, hand over, expel and dissolve.
#include "game/model/echo.h"
#include "game/social/sect_commands.h"
#include "game/social/sect_notices.h"
#include "game/social/sect_record.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kOnlyMasterAppoints = "\r\n仅宗主拥有权限任职副宗主！";
constexpr std::string_view kOnlyMasterDissolves = "\r\n仅宗主拥有权限转解散宗门！";

}  // namespace

void AppointViceMaster(Command& command, const CommandFields& fields) {
  SectRecord sect = SectOfSender(command);
  SectRoster roster = sect.roster();
  const std::string_view id = fields.rest;
  // This also turns away a sender without a sect: his roster is empty, so he is nobody's master
  // and nothing is written to the nameless record.
  if (!roster.IsMaster(command.sender())) return command.Reply(kOnlyMasterAppoints);
  // Asked before the slots are counted, so that naming one of two present vice masters is answered
  // with his post and not with a full board.
  if (roster.RoleOf(id) == SectRole::kViceMaster) {
    return command.Reply("\r\n该QQ已成为副宗主，无需重复任职！");
  }
  if (!roster.HasFreeViceSlot()) return command.Reply("\r\n副宗主职位已满！");
  // Only a plain member may pass. Appoint first removes the id from wherever it stands, so the
  // master's own id would leave the sect without a master, and an outsider's id would enter the
  // roster without being counted.
  if (roster.RoleOf(id) != SectRole::kMember) {
    return command.Reply(Join("\r\n该QQ", EchoInBrackets(id), "未加入您的宗门"));
  }

  roster.Appoint(id);
  sect.SetRoster(roster);
  command.Reply(Join("\r\n【任职成功】\r\n调职QQ：", id, "\r\n职位：副宗主"));
}

void DismissViceMaster(Command& command, const CommandFields& fields) {
  SectRecord sect = SectOfSender(command);
  SectRoster roster = sect.roster();
  const std::string_view id = fields.rest;
  if (!roster.IsMaster(command.sender())) return command.Reply(kOnlyMasterAppoints);
  // Dismiss ends by adding the id as a plain member. Without this check an outsider would slip
  // into the roster while the head count stayed the same, and the master could be reduced to a
  // member with nobody in his place.
  if (roster.RoleOf(id) != SectRole::kViceMaster) {
    return command.Reply("\r\n该QQ未成为副宗主，无需卸职！");
  }

  roster.Dismiss(id);
  sect.SetRoster(roster);
  command.Reply(Join("\r\n【卸职成功】\r\n调职QQ：", id, "\r\n职位：宗员"));
}

void HandOverSect(Command& command, const CommandFields& fields) {
  SectRecord sect = SectOfSender(command);
  SectRoster roster = sect.roster();
  const std::string_view id = fields.rest;
  if (!roster.IsMaster(command.sender())) return command.Reply("\r\n仅宗主拥有权限转任宗主！");
  const auto role = roster.RoleOf(id);
  // HandOver puts the old master where the new one stood. For an id that stands nowhere there is
  // no such place, and the old master would drop out of the roster.
  if (!role) return command.Reply("\r\n该QQ未加入您的宗门！");
  if (role == SectRole::kMaster) return;

  roster.HandOver(id);
  sect.SetRoster(roster);
  // The role was read before the exchange, so it is the place the former master has now taken: if
  // the successor was a vice master, the sender is one from here on.
  command.Reply(Join("\r\n【转任成功】\r\n我的宗门：", sect.name(), "\r\n宗主QQ：", id,
                     "\r\n您的职务：", role == SectRole::kViceMaster ? "副宗主" : "宗员"));
}

void AskToDissolveSect(Command& command) {
  if (!SectOfSender(command).roster().IsMaster(command.sender())) {
    return command.Reply(kOnlyMasterDissolves);
  }
  command.Reply(
      "\r\n【确认解散】\r\n宗门一经解散，所有玩家都会退出宗门，确认是否解散宗门？"
      "\r\n<可用指令>\r\n确认宗门解散");
}

void DissolveSect(Command& command) {
  SectRecord sect = SectOfSender(command);
  const SectRoster roster = sect.roster();
  // AskToDissolveSect stores nothing, so this command also runs without the question having been
  // asked and has to check for the master itself.
  if (!roster.IsMaster(command.sender())) return command.Reply(kOnlyMasterDissolves);

  sect.Dissolve();
  // Uses the roster read before Dissolve, which has stored an empty one by now; reading it again
  // would give nobody to notify.
  NotifyOtherMembers(command, roster,
                     "\r\n宗主已解散宗门，您可以重新申请宗门噢！\r\n<可用指令>\r\n关闭宗门提醒");
  command.Reply("\r\n【解散成功】\r\n您可以重新申请宗门噢！\r\n<可用指令>\r\n宗门列表");
}

// Only the expelled player hears of a success.
void ExpelFromSect(Command& command, const CommandFields& fields) {
  SectRecord sect = SectOfSender(command);
  const SectRoster roster = sect.roster();
  if (!roster.IsLeader(command.sender())) return command.Reply("\r\n仅宗主及副宗主操作");
  const Player member = command.PlayerOf(fields.rest);
  const auto role = roster.RoleOf(member.id());
  if (!role) {
    return command.Reply(Join("\r\n该账号[", DropHalfCharacter(member.id()), "]不是本宗门人员"));
  }
  // Covers the master naming himself as well, so an expulsion cannot leave the sect without a
  // master.
  if (role == SectRole::kMaster) return command.Reply("\r\n【操作失败】\r\n仅宗主解散宗门");
  // Vice masters may expel plain members only. One who names himself or the other vice master is
  // refused here.
  if (role == SectRole::kViceMaster && !roster.IsMaster(command.sender())) {
    return command.Reply("\r\n【操作失败】\r\n您没有该权限");
  }

  sect.Release(member);
  // The length, in bytes, decides only about the notice; the player has been released either way.
  if (member.name().size() > 2) {
    NotifySectMember(command, member,
                     "\r\n您已被原宗门踢出，可寻找新的宗门加入！\r\n<可用指令>\r\n宗门列表");
  }
}

}  // namespace xinghe
