// Leads a newcomer through the tutorial's script. Until he finishes or leaves it, every message of
// his comes here and to no other handler.
#include <algorithm>

#include "game/character/handlers.h"
#include "game/character/main_quest.h"
#include "game/character/tutorial_script.h"
#include "game/model/lookup.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Commands that earn a reminder when they come out of turn. Anything else may be mere chat.
constexpr std::string_view kHintWords[] = {
    "升级",  "升级境界", "突破",     "突破境界",   "攻击",     "斗技1",        "斗技2",
    "斗技3", "斗技4",    "异火升级", "进入拍卖场", "查看商品", "加入宗门副本", "东",
    "西",    "南",       "北",       "签到",       "当前任务",
};
constexpr std::string_view kHintBeginnings[] = {
    "淬炼",   "装备",     "炼制",     "学习",     "舍弃",     "拍卖",
    "拍物品", "查看拍卖", "情侣副本", "情侣赠送", "传授斗技",
};
constexpr std::string_view kHintPieces[] = {"宗门", "位置"};

bool EarnsHint(std::string_view message) {
  return Includes(kHintWords, message) ||
         std::ranges::any_of(kHintBeginnings,
                             [&](auto word) { return message.starts_with(word); }) ||
         std::ranges::any_of(kHintPieces, [&](auto word) { return Contains(message, word); });
}

// The step that follows `steps_done`, or null.
const TutorialStep* StepAfter(Number steps_done) {
  const auto steps = TutorialSteps();
  if (steps_done < 0 || steps_done >= std::ssize(steps)) return nullptr;
  return &steps[static_cast<std::size_t>(steps_done)];
}

bool IsCommandOf(const TutorialStep& step, std::string_view message) {
  return message == step.word || (!step.other_word.empty() && message == step.other_word);
}

// He still gets what the first two steps would have given him.
void LeaveTutorial(Command& command, Number steps_done) {
  Player player = command.player();
  if (steps_done < 1) player.inventory().Add(kGold, kTutorialWelcomeGold);
  if (steps_done < 2) player.Set(kMainQuest, kFirstQuestTitle);
  player.Set(kInTutorial, kFalse);
  command.Reply("\r\n您已跳过新手指导！\r\n尽情游戏吧！");
}

void PlayStep(Command& command, const TutorialStep& step) {
  std::string answer = step.play(command);
  if (const TutorialStep* next = StepAfter(command.player().Add(kTutorialStep, 1))) {
    answer += Join("\r\n----------------\r\n<新手指导>\r\n", step.advice, "\r\n发送 ", next->word);
  }
  if (step.has_header) return command.Reply(answer);
  command.SendReply(answer);
}

}  // namespace

void HandleTutorial(Command& command) {
  const Number steps_done = command.player().Get(kTutorialStep);
  if (command.message() == "退出指导") return LeaveTutorial(command, steps_done);

  const TutorialStep* step = StepAfter(steps_done);
  if (!step) return;
  if (IsCommandOf(*step, command.message())) return PlayStep(command, *step);
  if (EarnsHint(command.message())) {
    command.Reply(
        Join("\r\n<新手指导>\r\n若要退出新手指导，请发送：退出指导"
             "\r\n请根据提示发送内容，熟悉游戏操作！\r\n发送 ",
             step->word));
  }
}

}  // namespace xinghe
