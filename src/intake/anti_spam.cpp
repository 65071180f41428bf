/*
 * Two counts per player decide when he must prove himself: kFastMessageCount for fights that come
 * within two seconds or at an even pace, and kFightCount for others that follow within twenty.
 * HoldIfSpamming counts first and tests after, so the fight that brings a count to its limit is
 * itself held. A held message either equals the code and leads to Release, or is answered with the
 * code.
 */
#include "intake/anti_spam.h"

#include "game/model/lookup.h"
#include "game/model/rolls.h"
#include "game/model/skills.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kTooManyFastMessages = 6;
constexpr Number kTooManyFights = 100;
constexpr Number kGoldForCode = 50;

void CountFight(Command& command) {
  Player player = command.player();
  const Datetime last = player.Get(kLastFightTime);
  const Number gap = command.SecondsSince(last);
  const Number gap_before = DatetimeDifference(last, player.Get(kSecondLastFightTime));

  // Fights at 0, 10 and 20 seconds give two equal gaps of 10, so the third counts as fast although
  // 10 is well over 2. Equal gaps count this way at any length.
  if (gap < 2 || gap == gap_before) {
    player.Add(kFastMessageCount, 1);
  } else if (gap < 20) {
    player.Add(kFightCount, 1);
  } else if (gap < 600) {
    player.Set(kFastMessageCount, 0);
  } else {
    player.Set(kFightCount, 0);
  }
  // The gap measured in this call becomes gap_before in the next one.
  player.Set(kSecondLastFightTime, last);
  player.Set(kLastFightTime, command.now());
}

// The code that a held player must send back. He is issued one if he has none.
std::string VerificationCode(Command& command) {
  Player player = command.player();
  const std::string code = player.Get(kVerificationCode);
  if (code == kNone || code.size() < 2) player.Set(kVerificationCode, MakeRandomText(command, 6));
  return player.Get(kVerificationCode);
}

void Release(Command& command, bool was_too_fast) {
  Player player = command.player();
  player.Set(kFastMessageCount, 0);
  // After a hold for speed only the fast count starts again; the fight count goes on from where it
  // stood.
  if (!was_too_fast) player.Set(kFightCount, 0);
  player.Set(kVerificationCode, kNone);
  const Number gold = player.inventory().Add(kGold, kGoldForCode);
  command.Reply(Join("\r\n获得金币：", kGoldForCode, "\r\n金币余额：", gold, "\r\n开始愉快游戏吧！",
                     was_too_fast ? "\r\n<友情提示>\r\n刷怪的时候不要发送消息过快哟！" : ""));
}

}  // namespace

bool HoldIfSpamming(Command& command) {
  if (ReadSetting(command.store(), kAntiSpamSwitch) != 1) return false;
  if (Includes(kFightWords, command.message())) CountFight(command);

  const Player player = command.player();
  const bool is_too_fast = player.Get(kFastMessageCount) >= kTooManyFastMessages;
  if (!is_too_fast && player.Get(kFightCount) < kTooManyFights) return false;

  if (const std::string code = VerificationCode(command); command.message() == code) {
    Release(command, is_too_fast);
  } else {
    command.Reply(
        Join("\r\n【触发刷屏检测】\r\n为防止机器人或刷屏操作，保证程序稳定，需要您进行一下验证哦！",
             "\r\n发送 ", code));
  }
  return true;
}

}  // namespace xinghe
