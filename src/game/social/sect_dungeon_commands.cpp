// Opening, entering and leaving a sect's dungeon, and the reward for having fought its boss. The
// fight itself is an ordinary one against the enemy of a place.
#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "game/model/sect_dungeon.h"
#include "game/model/skills.h"
#include "game/social/sect_commands.h"
#include "game/social/sect_notices.h"
#include "game/social/sect_record.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kContributionPerDungeonLevel = 1000;

struct DungeonReward {
  Number level;
  std::string_view item;
  std::string_view skill;  // Given in the item's place to a player who does not own it.
};

constexpr DungeonReward kDungeonRewards[] = {
    {.level = 1, .item = "地火莲子"}, {.level = 2, .item = "伴生紫晶源"},
    {.level = 3, .item = "龙力丹"},   {.level = 4, .item = "茯苓青丹", .skill = "佛怒轮回"},
    {.level = 5, .item = "九幽风炎"},
};

SectDungeon DungeonOfSender(const Command& command) {
  return SectDungeon(command.store(), SectOfSender(command).name());
}

bool IsSameDate(Datetime a, Datetime b) {
  return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

void Enter(Command& command, const SectDungeon& dungeon) {
  command.player().Set(kLocation, kSectDungeonPlace);
  command.Reply(dungeon.Page());
}

// Gives the line that tells what the player got.
std::string Give(const DungeonReward& reward, const Player& player) {
  if (!reward.skill.empty() && !OwnsSkill(player, reward.skill)) {
    AddSkillBook(player, reward.skill);
    return Join("\r\n获得斗技：[", reward.skill, "]*1");
  }
  player.inventory().Add(reward.item);
  return Join("\r\n获得物品：[", reward.item, "]*1");
}

}  // namespace

void OpenSectDungeon(Command& command, std::string_view typed_level) {
  constexpr std::string_view kBadLevel = "\r\n开启副本等级错误，副本仅1-5级！";
  const SectRecord sect = SectOfSender(command);
  const SectRoster roster = sect.roster();
  SectDungeon dungeon = DungeonOfSender(command);
  if (!roster.IsLeader(command.sender())) return command.Reply("\r\n仅宗主或副宗主开启宗门副本！");
  const Number sect_level = sect.Get(kSectLevel);
  const SectDungeonBoss* boss =
      FindSectDungeonBoss(typed_level.empty() ? sect_level : ToAmount(typed_level));
  if (!boss && !typed_level.empty()) return command.Reply(kBadLevel);
  if (dungeon.IsOpen()) {
    return command.Reply("\r\n副本已经开启了哦！\r\n发送[加入宗门副本]即可进入");
  }
  if (IsSameDate(dungeon.opening_time(), command.now())) {
    return command.Reply("\r\n副本今日已开启过了哦！\r\n发送[加入宗门副本]即可进入");
  }
  if (!boss) return command.Reply(kBadLevel);  // The sect's own level is damaged.
  if (boss->level > sect_level) return command.Reply("\r\n宗门等级不足，无法开启！");

  dungeon.Open(*boss, command.now());
  NotifyOtherMembers(command, roster,
                     Join("\r\n----------------\r\n所在宗门：", sect.name(),
                          "\r\n副本开启：2小时内进入\r\n参与挑战：获得副本奖励"
                          "\r\n----------------\r\n<可用指令>\r\n加入宗门副本\r\n关闭宗门提醒"));
  Enter(command, dungeon);
}

void JoinSectDungeon(Command& command) {
  const SectDungeon dungeon = DungeonOfSender(command);
  if (!dungeon.IsOpen() || !dungeon.boss()) return command.Reply("\r\n宗门副本未开启！");
  if (dungeon.HasTimedOut(command.now())) {
    return command.Reply("\r\n宗门副本开启时间已超过两小时，无法进入！");
  }
  Enter(command, dungeon);
}

void LeaveSectDungeon(Command& command) {
  Player player = command.player();
  if (!player.IsAt(kSectDungeonPlace)) return command.Reply("\r\n【退出无效】\r\n您未处于副本中！");

  player.Set(kLocation, kTeleportPoint);
  // The answer is a location page, so it gets that page's keyboard.
  command.ReplaceMessage("位置");
  command.Reply(
      "\r\n当前位置：传送点\r\n----------------\r\n黑衣人：\r\n在此处使用传送石可传送至任意位置！"
      "\r\n<可用指令>\r\n传送+地点名\r\n----------------\r\n【地图出口】\r\n南：云来客栈");
}

// Every blow lists its striker anew, so a claim while the boss lives could be repeated without end.
void ClaimSectDungeonReward(Command& command) {
  SectDungeon dungeon = DungeonOfSender(command);
  const Player player = command.player();
  const SectDungeonBoss* boss = dungeon.boss();
  const DungeonReward* reward =
      boss ? FindRow(kDungeonRewards, &DungeonReward::level, boss->level) : nullptr;
  if (!reward || !dungeon.IsBossKilled() || !Includes(dungeon.Participants(), player.id())) {
    return command.Reply("\r\n暂无副本奖励领取！");
  }

  dungeon.RemoveParticipant(player.id());
  const std::string gift = Give(*reward, player);
  const Number contribution = kContributionPerDungeonLevel * reward->level;
  player.inventory().Add(kContribution, contribution);
  command.Reply(Join("\r\n【已领取】", gift, "\r\n获得贡献：", contribution));
}

}  // namespace xinghe
