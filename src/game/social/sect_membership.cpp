// Founding a sect, asking to join one, leaving it and looking it up. The request inbox answers a
// request to join.
#include "game/model/sect_bonus.h"
#include "game/social/request_list.h"
#include "game/social/sect_commands.h"
#include "game/social/sect_record.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Levels are compared with a plain less-than, so a player of exactly 19 may ask to join and one of
// exactly 28 may found. The replies name these levels as realms in words, so text and number have
// to change together.
constexpr Number kLowestJoiningLevel = 19;
constexpr Number kLowestFoundingLevel = 28;
constexpr Number kFoundingPrice = 100;  // In points.
// Both limits count bytes, not characters. The refusal in FoundSect speaks of 1 to 6 Chinese
// characters, which at two bytes each are 2 to 12 bytes.
constexpr std::size_t kShortestSectName = 2;
constexpr std::size_t kLongestSectName = 12;

std::string_view PostOf(SectRole role) {
  return role == SectRole::kMaster ? "宗主" : role == SectRole::kViceMaster ? "副宗主" : "成员";
}

// At level 2 this gives 50000, the total that level 3 needs. At level 5 there is no next row and
// it gives MAX; a level outside 1 to 5 gives an empty text.
std::string ContributionGoal(const SectRecord& sect) {
  if (const SectLevel* next = sect.NextLevel()) return ToText(next->needed_contribution);
  return sect.Get(kSectLevel) == kHighestSectLevel ? "MAX" : "";
}

}  // namespace

void ListSects(Command& command) {
  std::vector<std::string> lines;
  for (const auto& [position, name] : NumberedList(command.store(), kSectList).Entries()) {
    const SectRecord sect(command.store(), name);
    lines.push_back(Join(position, ".【", name, "】\r\n人数：", sect.Get(kSectSize), "/",
                         sect.Get(kSectCapacity)));
  }
  command.Reply(Join("\r\n----------------\r\n宗门列表：\r\n", JoinWith("\r\n", lines),
                     "\r\n<可用指令>\r\n加入宗门*宗门名称"));
}

// Leaves the player's own field and the roster alone. What remains afterwards is a numbered
// request in the list of that sect, and a notice to each of its leaders.
void AskToJoinSect(Command& command, std::string_view name) {
  const Player player = command.player();
  if (player.Get(kLevel) < kLowestJoiningLevel) {
    return command.Reply("\r\n达到一星斗师境界才能加入宗门哦，努力升级吧！");
  }
  if (player.Sect()) return command.Reply("\r\n您已加入宗门，请勿重复操作!");
  const SectRecord sect(command.store(), name);
  // The operands run from left to right, so the list and the head count are looked up only for a
  // name that can serve as a key.
  if (!IsUsableSectName(name) || !sect.IsListed() || sect.Get(kSectSize) < 1) {
    return command.Reply("\r\n宗门不存在，请检查宗门名称！");
  }
  // A full sect ends the command without a reply, before a request is stored or a leader is told.
  if (sect.IsFull()) return;

  // The request has to be stored before the notice is put together, because its number becomes
  // part of the two command words: request 3 is answered with 接受宗门3 or 拒绝宗门3.
  const Number number = RequestList(command.store(), kSectRequest, name).Add(player.id());
  const std::string notice =
      Join(ReplyHeader(player), "\r\n【宗门申请】\r\n申请QQ：", player.id(), "\r\nQQ等级：LV",
           player.Get(kLevel), "\r\n<可用指令>\r\n接受宗门", number, "\r\n拒绝宗门", number);
  // Plain members are passed over, which leaves the master and at most two vice masters to receive
  // the same text.
  for (const auto& [id, role] : sect.roster().Entries()) {
    if (role != SectRole::kMember)
      NotifyOfRequest(command, kSectRequest, command.PlayerOf(id), notice);
  }
  command.Reply(Join("\r\n【已发送宗门申请】\r\n申请宗门：", name, "\r\n请静待宗门的回复！"));
}

void LeaveSect(Command& command) {
  SectRecord sect = SectOfSender(command);
  // Releasing the master would empty his place in the roster. Appointing, dismissing, handing over
  // and dissolving each ask for IsMaster and would from then on refuse everybody.
  if (sect.roster().IsMaster(command.sender())) {
    return command.Reply("\r\n【退出失败】\r\n您为本宗门宗主，暂时无法退出！\r\n请等待后续更新");
  }
  sect.Release(command.player());
  command.Reply("\r\n【退出成功】\r\n您已退出宗门，可以申请新的宗门了哦！");
}

void ShowSect(Command& command) {
  const SectRecord sect = SectOfSender(command);
  // A sender whose own field names the sect but whom the roster does not list is shown as a plain
  // member.
  const SectRole role = sect.roster().RoleOf(command.sender()).value_or(SectRole::kMember);
  const Number level = sect.Get(kSectLevel);
  // The bonus in the last line is five percent for each level that SectLevelForGains gives, plus
  // ten: a result of 3 shows 3 * 5 + 10 = 25.
  command.Reply(Join("\r\n----------------\r\n☆宗    门：", sect.name(), "\r\n☆职    务：",
                     PostOf(role), "\r\n☆宗门等级：LV", level, "\r\n☆宗门人数：",
                     sect.Get(kSectSize), "/", sect.Get(kSectCapacity), "\r\n☆宗门经验：",
                     sect.Get(kSectContribution), "/", ContributionGoal(sect), "\r\n☆您的贡献：",
                     command.player().inventory().Count(kContribution), "\r\n属性加成：+",
                     CappedAdd(CappedMultiply(SectLevelForGains(level), 5), 10), "%刷怪经验"));
}

void ShowFoundingConditions(Command& command) {
  command.Reply(
      "\r\n创建条件：\r\n1.境界达到一星大斗师；\r\n2.花费100点券。"
      "\r\n<可用指令>\r\n创建宗门*宗门名称");
}

void FoundSect(Command& command, const CommandFields& fields) {
  const Player player = command.player();
  Inventory inventory = player.inventory();
  const std::string_view name = fields.rest;
  // Level and points share one refusal, so a player of level 28 with 99 points gets the same
  // answer as one of level 27.
  if (player.Get(kLevel) < kLowestFoundingLevel || inventory.Count(kPoints) < kFoundingPrice) {
    return command.Reply("\r\n抱歉，您的创建条件不满足！");
  }
  if (player.Sect()) return command.Reply("\r\n您已加入宗门，无法创建！");
  if (name.size() < kShortestSectName || name.size() > kLongestSectName) {
    return command.Reply("\r\n宗门名称长度不符，请保持在1-6个汉字内！");
  }
  SectRecord sect(command.store(), name);
  // Only names in the sect list count as used. Dissolve takes a name off that list, and it can
  // then be founded again.
  if (!IsUsableSectName(name) || sect.IsListed()) {
    return command.Reply("\r\n该宗门名称已被使用，无法使用！");
  }

  sect.Found(player);
  // The price is taken after the last refusal, so a failed attempt costs nothing. The count
  // checked above covers the whole amount.
  inventory.Add(kPoints, -kFoundingPrice);
  command.Reply(Join("\r\n【创建成功】\r\n[", name,
                     "]已成功创建，打造你的强势宗门吧！\r\n发送[宗门信息]查看宗门详情"));
}

void ListSectMembers(Command& command) {
  if (!command.player().Sect()) return command.Reply("\r\n您还未加入宗门！");
  const SectRecord sect = SectOfSender(command);
  std::string text = Join("\r\n----------------\r\n", sect.name(), "-宗门人员\r\n----------------");
  // Counts the lines of this reply only; the numbers are not stored and shift when somebody
  // leaves.
  Number number = 0;
  for (const auto& [id, role] : sect.roster().Entries()) {
    text += Join("\r\n", ++number, ".", command.PlayerOf(id).name(), "【", id, "】-", PostOf(role));
  }
  command.Reply(text);
}

}  // namespace xinghe
