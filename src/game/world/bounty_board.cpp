/*
 * Runs a board of five numbered slots, each with a bounty text and the time it was drawn, and lets
 * a player take one. The slots are keyed by number alone, so the players of one store share them.
 * No timer runs: a slot whose time is up is redrawn when somebody opens the board. Claiming does
 * not redraw; it takes the slot as it stands, copies the bounty into the player's fields and marks
 * the slot as taken.
 */
#include "game/world/bounty_board.h"

#include "game/model/bounty.h"
#include "game/world/numbered_draw.h"
#include "game/world/page_layout.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kSlotCount = 5;
// How long a slot stays as it is. Both count from its draw, not from the claim.
constexpr Number kOpenSlotSeconds = 3600;
constexpr Number kTakenSlotSeconds = 600;
// Appears only in the text of a fresh offer; the slot itself is timed with kOpenSlotSeconds.
constexpr Number kSecondsShownOnNewBounty = 3598;

class BoardSlot {
 public:
  // Text and time are two records with keys of their own: slot 2 uses 任务2 and 时间2.
  BoardSlot(GameStore& store, Number number)
      : text_(store, Join("任务", number)), draw_time_(store, Join("时间", number)) {}

  // Nothing once it is taken.
  std::optional<Bounty> bounty() const { return Bounty::Parse(text_.Get(kText)); }

  // An open slot drawn 1000 seconds ago has 3600 - 1000 = 2600 left. If it is taken at that
  // moment, the result becomes 600 - 1000 = -400, and the next look at the board redraws it.
  Number SecondsUntilRedraw(Datetime now) const {
    return (bounty() ? kOpenSlotSeconds : kTakenSlotSeconds) -
           DatetimeDifference(now, draw_time_.Get(kTime));
  }

  void Post(std::string_view bounty_text, Datetime now) {
    draw_time_.Set(kTime, now);
    text_.Set(kText, bounty_text);
  }
  // Leaves the draw time alone, which is why a claim late in the hour makes the slot due at once.
  void Take() { text_.Set(kText, kNone); }

 private:
  static constexpr TextField kText{kBountyBoard};
  static constexpr TimeField kTime{kBountyBoard};

  Record text_;
  Record draw_time_;
};

std::string Countdown(Number seconds) { return Join("（", seconds, " S后刷新）"); }

std::string Offer(const Bounty& bounty, Number seconds) {
  return Join(bounty.title, Countdown(seconds), "\r\n任务奖励：", bounty.reward);
}

// Redraws the slot if its time is up, and gives what the board shows for it.
std::string RefreshSlot(Command& command, BoardSlot slot) {
  const Number seconds = slot.SecondsUntilRedraw(command.now());
  if (seconds <= 0) {
    slot.Post(DrawNumberedText(command, kBountyPool, kBountyPoolSize), command.now());
    // A drawn text that does not parse is shown as a blank bounty. It then counts as a taken slot,
    // so it is due again after 600 seconds.
    return Offer(slot.bounty().value_or(Bounty{}), kSecondsShownOnNewBounty);
  }
  const auto bounty = slot.bounty();
  return bounty ? Offer(*bounty, seconds) : Join(kNone, Countdown(seconds));
}

// The four characters after the opening bracket, so that an owner's own kind of bounty shows too.
std::string_view KindWord(const Bounty& bounty) {
  // The cuts are in bytes: an opening 【 takes 2, and the four characters after it take 8. The
  // result views the title, so it must not be kept longer than the bounty.
  const std::string_view title = bounty.title;
  return CutAtCharacter(title.substr(CutAtCharacter(title, 2).size()), 8);
}

}  // namespace

void ShowBountyBoard(Command& command) {
  std::string page = Join(kPageRule, "\r\n      ☆迦南学院☆\r\n      ★悬 赏 令★");
  for (Number number = 1; number <= kSlotCount; ++number) {
    page += Join("\r\n", number, ".", RefreshSlot(command, BoardSlot(command.store(), number)));
  }
  command.Reply(Join(page, kPageRule,
                     "\r\n<注>收集材料任务完成后会上交收集的材料；"
                     "玩家可通过地图查看敌人等级，通过情报收集处获取材料获取位置。",
                     CommandsBlock({"领取任务+编号"})));
}

void ClaimBounty(Command& command, std::string_view slot_number) {
  const Number number = ToAmount(RemoveSpaces(slot_number));
  // Keeps a number outside 1 to 5 from becoming the key of a slot that the board does not show.
  if (number < 1 || number > kSlotCount) return command.Reply("\r\n领取任务编号有误！");
  Player player = command.player();
  if (HeldBounty(player)) {
    return command.Reply(Join("\r\n您所领取的悬赏任务还未完成，无法领取新任务！",
                              CommandsBlock({"当前任务", "悬赏任务放弃"})));
  }
  // What remains of the cool-down since the player last gave up a bounty; zero or less means it is
  // over.
  const Number wait = kBountyCoolDownSeconds - command.SecondsSince(player.Get(kBountyGiveUpTime));
  if (wait > 0) {
    return command.Reply(
        Join("\r\n放弃悬赏任务冷却中，无法领取新任务，一会再来吧！\r\n剩余冷却时间：", wait, " S"));
  }
  BoardSlot slot(command.store(), number);
  // Read before Take overwrites the slot's text, since both the player's field and the reply are
  // filled from it.
  const auto bounty = slot.bounty();
  if (!bounty) return command.Reply("\r\n该任务已被领取，看看其他任务吧！");

  player.Set(kHeldBounty, bounty->Text());
  // Starts the new bounty at zero, so kills counted for an earlier one do not carry over.
  player.Set(kBountyKills, 0);
  slot.Take();
  command.Reply(Join("\r\n【任务领取】\r\n任务类型：", KindWord(*bounty), "\r\n任务敌人：",
                     bounty->target, "\r\n任务进度：0/", bounty->count, "\r\n任务奖励：",
                     bounty->reward));
}

}  // namespace xinghe
