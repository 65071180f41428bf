// The quest commands: showing what a player has in hand, claiming a stage of the main line, and
// handing in or giving up the bounty that he took at the academy.
#include <algorithm>
#include <optional>

#include "game/character/handlers.h"
#include "game/character/main_quest.h"
#include "game/model/bounty.h"
#include "game/model/guards.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kNoBountyAnswer = "\r\n【操作失败】\r\n您未领取悬赏任务！";

// Nothing for a bounty of an unknown kind.
std::optional<Number> ProgressOf(const Player& player, const Bounty& bounty) {
  if (bounty.kind == Bounty::Kind::kKill) return player.Get(kBountyKills);
  if (bounty.kind == Bounty::Kind::kCollect) return player.inventory().Count(bounty.target);
  return std::nullopt;
}

// The owner can edit the pool, and a slip there leaves a bounty that can only be given up.
bool NamesSoundGoods(const Bounty& bounty) {
  return IsStorableSectionName(bounty.reward_item) && bounty.reward_count >= 0 &&
         (bounty.kind != Bounty::Kind::kCollect || IsStorableSectionName(bounty.target));
}

void ShowQuests(Command& command) {
  const Player player = command.player();
  const std::string main_quest = Join("\r\n当前任务：\r\n", OpenMainQuest(player));
  const auto bounty = HeldBounty(player);
  if (!bounty) return command.Reply(Join(main_quest, "\r\n\r\n<可用指令>\r\n主线任务完成"));

  const auto progress = ProgressOf(player, *bounty);
  const std::string tally =
      progress ? Join("（", std::min(*progress, bounty->count), "/", bounty->count, "）") : "";
  command.Reply(Join(main_quest, "\r\n悬赏任务：", bounty->title, tally,
                     "\r\n<可用指令>\r\n主线任务完成\r\n悬赏任务完成\r\n悬赏任务放弃"));
}

void HandInBounty(Command& command) {
  Player player = command.player();
  const auto bounty = HeldBounty(player);
  if (!bounty) return command.Reply(Join(kNoBountyAnswer, "\r\n迦南内院可以领取悬赏任务哦！"));
  const auto progress = ProgressOf(player, *bounty);
  if (!progress || *progress < bounty->count || !NamesSoundGoods(*bounty)) {
    return command.Reply("\r\n悬赏任务还未完成！");
  }

  Inventory inventory = player.inventory();
  if (bounty->kind == Bounty::Kind::kCollect) inventory.Add(bounty->target, -bounty->count);
  inventory.Add(bounty->reward_item, bounty->reward_count);
  player.Set(kHeldBounty, kNone);
  command.Reply(
      Join("\r\n【领取奖励】\r\n奖励物品：【", bounty->reward_item, "】*", bounty->reward_count));
}

void GiveUpBounty(Command& command) {
  Player player = command.player();
  if (!HeldBounty(player)) return command.Reply(kNoBountyAnswer);

  player.Set(kHeldBounty, kNone);
  player.Set(kBountyGiveUpTime, command.now());
  command.Reply(Join("\r\n【放弃成功】\r\n悬赏任务冷却时间：", kBountyCoolDownSeconds, " S"));
}

}  // namespace

void HandleQuest(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  if (command.message() == "主线任务完成") return ClaimMainQuest(command);
  if (command.message() == "当前任务") return ShowQuests(command);
  if (command.message() == "悬赏任务完成") return HandInBounty(command);
  if (command.message() == "悬赏任务放弃") return GiveUpBounty(command);
}

}  // namespace xinghe
