#include "game/world/fire_room.h"

#include "game/model/catalogue.h"
#include "game/model/echo.h"
#include "game/model/rolls.h"
#include "game/world/numbered_draw.h"
#include "game/world/page_layout.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// What a core really pays is the rate in the store.
constexpr std::string_view kExchangeTerms =
    "\r\n兑换条件："
    "\r\n火能值仅魔核兑换"
    "\r\n一阶木系魔核--10火能"
    "\r\n二阶水系魔核--20火能"
    "\r\n二阶木系魔核--20火能"
    "\r\n四阶风系魔核--60火源"
    "\r\n四阶火系魔核--60火能"
    "\r\n四阶木系魔核--60火能"
    "\r\n五阶土系魔核--240火能"
    "\r\n五阶水系魔核--240火能"
    "\r\n六阶风系魔核--1200火能"
    "\r\n六阶水系魔核--1200火能"
    "\r\n六阶火系魔核--1200火能"
    "\r\n七阶水系魔核--7200火能"
    "\r\n七阶土系魔核--7200火能"
    "\r\n八阶火系魔核--50400火能"
    "\r\n八阶木系魔核--50400火能"
    "\r\n九阶木系魔核--403200火能"
    "\r\n九阶水系魔核--403200火能"
    "\r\n九阶风系魔核--403200火能";

constexpr Number kAnswersPerDay = 10;
constexpr Range kRightAnswerReward = {50, 200};

// Stored as 异火可以增加攻击力？*1.是|2.不是#1
struct QuizEntry {
  // Nothing for a text without "*", which is how a player without a question is stored.
  static std::optional<QuizEntry> Parse(std::string_view text) {
    const auto halves = SplitAtFirst(text, "*");
    if (!halves) return std::nullopt;
    return QuizEntry{.question = std::string(halves->before),
                     .first_option = std::string(TextBetween(text, "*", "|")),
                     .second_option = std::string(TextBetween(halves->after, "|", "#")),
                     .right_digit = text.back()};
  }

  std::string question;
  std::string first_option;
  std::string second_option;
  char right_digit;
};

std::optional<QuizEntry> OpenQuestion(const Player& player) {
  return QuizEntry::Parse(player.Get(kOpenQuestion));
}

}  // namespace

void ShowFireRoom(Command& command) {
  command.Reply(
      Join(AcademyRoomSign("火 能 室"), "\r\n若琳导师：",
           "\r\n在我这可以用魔核兑换火能前去焚天炼气塔修炼哦，当然答对了我的问题也可以得到火能哟！",
           CommandsBlock({"出题", "兑换条件", "兑换+材料名*数量"})));
}

void ShowCoreExchangeTerms(Command& command) { command.Reply(kExchangeTerms); }

void ExchangeCores(Command& command, const CommandFields& fields) {
  constexpr std::string_view kNotExchanged = "\r\n该物品不能兑换，仅魔核兑换火能值。";
  constexpr std::string_view kBadCount = "\r\n兑换数量有误！";
  const std::string_view core = fields.first;
  if (!Contains(core, "魔核")) return command.Reply(kNotExchanged);
  const Catalogue catalogue(command.store());
  if (!catalogue.IsMaterial(core))
    return command.Reply(Join("\r\n该物品", EchoInBrackets(core), "名称错误。"));
  const Number count = ToAmount(fields.rest);
  if (count < 1) return command.Reply(kBadCount);
  Inventory inventory = command.player().inventory();
  if (inventory.Count(core) < count) return command.Reply("\r\n兑换数量不足！");
  const Number rate = catalogue.Value(kFireEnergyValue, core);
  if (rate < 1) return command.Reply(kNotExchanged);
  const auto gain = CheckedMultiply(rate, count);
  if (!gain || !inventory.HasRoomFor(kFireEnergy, *gain)) return command.Reply(kBadCount);

  inventory.Add(core, -count);
  const Number energy = inventory.Add(kFireEnergy, *gain);
  command.Reply(Join("\r\n【兑换成功】\r\n兑换物品：[", core, "]*", count, "\r\n兑换火能：", *gain,
                     "\r\n剩余火能：", energy));
}

void AskQuizQuestion(Command& command) {
  Player player = command.player();
  if (player.Get(kAnswersToday) >= kAnswersPerDay) {
    return command.Reply("\r\n今日答题已完成，明天再来吧！");
  }

  if (!OpenQuestion(player)) {
    player.Set(kOpenQuestion, DrawNumberedText(command, kQuizQuestion, kQuizSize));
  }
  const QuizEntry entry = OpenQuestion(player).value_or(QuizEntry{});
  command.Reply(Join(kPageRule, "\r\n若琳导师：\r\n让我来考考你..\r\n\r\n", entry.question, "\r\n",
                     entry.first_option, "\r\n", entry.second_option, kPageRule,
                     CommandsBlock({"答+数字"})));
}

void AnswerQuizQuestion(Command& command, std::string_view digit) {
  const std::string ask_again = CommandsBlock({"出题"});
  Player player = command.player();
  const auto entry = OpenQuestion(player);
  if (!entry) return command.Reply(Join("\r\n您还未领取题目！", ask_again));

  player.Add(kAnswersToday, 1);
  player.Set(kOpenQuestion, kNone);
  if (!digit.starts_with(entry->right_digit)) {
    return command.Reply(
        Join("\r\n【答题错误】\r\n若琳导师：\r\n失败乃成功之母，下次要努力啦！", ask_again));
  }
  const Number reward = Roll(command, kRightAnswerReward);
  player.inventory().Add(kFireEnergy, reward);
  command.Reply(Join("\r\n【答题正确】\r\n若琳导师：\r\n不错嘛，继续加油！\r\n奖励火能：", reward,
                     ask_again));
}

}  // namespace xinghe
