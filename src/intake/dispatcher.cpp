/*
 * Takes a message through a fixed order of steps. Operator commands run first and do not end the
 * call; the group check, daily reset, registration, element, revival, spam hold and tutorial
 * follow, and what is left reaches RunKeywordChain. The steps below the registration check count
 * on a registered player.
 */
#include "intake/dispatcher.h"

#include "game/character/handlers.h"
#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "game/model/player_registry.h"
#include "game/model/rolls.h"
#include "intake/anti_spam.h"
#include "intake/group_switch.h"
#include "intake/keyword_chain.h"
#include "intake/operator_commands.h"
#include "store/accounts.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kElements[] = {"金", "木", "水", "火", "土"};
constexpr std::string_view kNewcomerWords[] = {"菜单", "星河问道游戏", "星河问道", "功能", "帮助"};

// Only the day of the month is remembered.
void ResetOnNewDay(Command& command) {
  const Number today = PartsOf(command.now()).day;
  if (ReadSetting(command.store(), kLastResetDay) == today) return;
  PlayerRegistry(command.store()).ChangeEachPlayer([](Player& player) {
    player.Set(kSignInState, kClaimable);
    player.Set(kVipPackState, kClaimable);
    player.Set(kAnswersToday, 0);
    player.Set(kMealsToday, 0);
  });
  // Marks the day as done, so that its later messages return at the check above.
  WriteSetting(command.store(), kLastResetDay, today);
}

// Registration needs the word anywhere in the message and a sender id that IsAccountId accepts.
// Other messages from a stranger get no answer.
void AnswerNewcomer(Command& command) {
  if (Includes(kNewcomerWords, command.message())) {
    command.SendReply(
        "您还没有注册！\r\n发送[注册+游戏名+男/女]即可加入星河问道文字游戏，如：注册萧炎男");
  } else if (Contains(command.message(), "注册") && IsAccountId(command.sender())) {
    HandleRegister(command);
  }
}

void ReviveIfDue(Player player, Datetime now) {
  if (!player.IsDead() || player.SecondsUntilRevival(now) > 0) return;
  player.Revive();
  player.Set(kLocation, kTeleportPoint);
}

}  // namespace

void DispatchGameCommand(Command& command) {
  // Operators need no character, and reach a group that is switched off.
  HandleOperatorCommand(command);

  Player player = command.player();
  // Stands before the group check, so it is answered in a switched-off group too. A player still
  // in the tutorial passes on to HandleTutorial.
  if (command.message() == "退出指导" && player.Get(kInTutorial) == kFalse) {
    return command.SendReply("已退出教学指导");
  }
  if (!IsGroupRunning(command.store(), command.group())) return;
  ResetOnNewDay(command);

  if (!player.IsRegistered()) return AnswerNewcomer(command);
  if (player.Get(kElement).size() < 2) player.Set(kElement, RollOneOf(command, kElements));
  if (command.message().starts_with("注册")) {
    return command.SendReply(
        Join(NameHeader(player), "\r\n您已注册过了噢，发送[个人信息]可以查看你的信息噢！"));
  }

  // Read before the revival, which may move the player to kTeleportPoint: routes tied to a place
  // go by where the message found him.
  const std::string location = player.Get(kLocation);
  ReviveIfDue(player, command.now());
  command.RefreshHeader();
  // A held player gets neither the tutorial nor the keyword chain.
  if (HoldIfSpamming(command)) return;
  if (player.Get(kInTutorial) == kTrue) return HandleTutorial(command);
  RunKeywordChain(command, location);
}

}  // namespace xinghe
