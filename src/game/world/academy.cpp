// The academy (迦南学院): who is let into its two courts, and which command is served in which. It
// serves a player who is meditating or dead like any other.
#include "game/model/command_table.h"
#include "game/model/place_names.h"
#include "game/world/academy_studies.h"
#include "game/world/bounty_board.h"
#include "game/world/fire_room.h"
#include "game/world/handlers.h"
#include "game/world/page_layout.h"
#include "game/world/training_room.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Shared by the table row and the entry check in HandleAcademy, which has to let exactly this
// message through.
constexpr std::string_view kJoinWord = "加入迦南";
constexpr Number kJoiningMinLevel = 37;
constexpr Number kInnerCourtMinLevel = 46;

void JoinAcademy(Command& command) {
  const std::string go_in = CommandsBlock({"进入迦南"});
  Player player = command.player();
  // Asked before the student check, so a sender below level 37 is refused for his level even if he
  // is a student already.
  if (player.Get(kLevel) < kJoiningMinLevel) {
    return command.Reply("\r\n等级不足，暂时无法加入，晋升斗灵之后再来吧！");
  }
  if (player.IsAcademyStudent()) {
    return command.Reply(Join("\r\n您已加入迦南学院了哟，到迦南学院中看看吧！", go_in));
  }

  // Reached only by a sender who is not a student yet, so one who asks again is not assigned a
  // second training room.
  player.Set(kAcademyStanding, 1);
  AssignTrainingRoom(player);
  command.Reply(Join(kPageRule, "\r\n苏千：",
                     "\r\n欢迎你加入迦南学院，在这里，你将得到更多的资源与机会，成为强者！",
                     go_in));
}

// A word of the other court gets no answer.
// clang-format off
constexpr CommandRow kOuterCourtCommands[] = {
    {.word = kJoinWord, .alone = JoinAcademy},
    {.word = "进入迦南",
     .page = "\r\n----------------\r\n     ☆迦南学院☆"
             "\r\n  ★炼丹房 | 斗技房★\r\n  ★藏书阁 | 修炼室★"},
    {.word = "炼丹房",
     .page = "\r\n----------------\r\n    ☆迦南学院☆\r\n      ★炼 丹 房★"
             "\r\n<可用指令>\r\n了解聚气散\r\n了解绿灵筑血丹"},
    {.word = "斗技房",
     .page = "\r\n----------------\r\n    ☆迦南学院☆\r\n      ★斗 技 房★"
             "\r\n<可用指令>\r\n学习斗技狮虎碎金吟\r\n学习斗技大地罡炎"},
    {.word = "藏书阁",
     .page = "\r\n----------------\r\n    ☆迦南学院☆\r\n      ★藏 书 房★"
             "\r\n----------------\r\n中州密闻\r\n异火线索\r\n炼药心得"
             "\r\n----------------\r\n观看+藏书名"},
    {.word = "修炼室", .alone = ShowTrainingRoom},
    {.word = "升级修炼室", .alone = UpgradeTrainingRoom},
    {.word = "了解", .only = {"聚气散", "绿灵筑血丹"}, .with_text = StudyAcademyRecipe},
    {.word = "学习斗技", .only = {"狮虎碎金吟", "大地罡炎"}, .with_text = StudyAcademySkill},
    {.word = "观看中州密闻", .alone = ReadCentralPlainsSecrets},
    {.word = "观看异火线索", .alone = ReadAlienFireClues},
    {.word = "观看炼药心得", .alone = ReadAlchemyNotes},
};

// There is no row for kJoinWord here, so joining works from the outer court alone. The functions
// for recipes and skills do not ask which court the student is in; the names under .only decide
// what each court teaches. The pages repeat those names as plain text, so a new recipe or skill
// has to be added in both places.
constexpr CommandRow kInnerCourtCommands[] = {
    {.word = "进入迦南",
     .page = "\r\n----------------\r\n     ☆迦南学院☆"
             "\r\n  ★炼丹房 | 斗技房★\r\n  ★悬赏令 | 火能室★"},
    {.word = "炼丹房",
     .page = "\r\n----------------\r\n    ☆迦南学院☆\r\n      ★炼 丹 房★"
             "\r\n<可用指令>\r\n了解融灵丹"},
    {.word = "斗技房",
     .page = "\r\n----------------\r\n    ☆迦南学院☆\r\n      ★斗 技 房★"
             "\r\n<可用指令>\r\n学习斗技三千雷幻身"},
    {.word = "了解", .only = {"融灵丹"}, .with_text = StudyAcademyRecipe},
    {.word = "学习斗技", .only = {"三千雷幻身"}, .with_text = StudyAcademySkill},
    {.word = "悬赏令", .alone = ShowBountyBoard},
    {.word = "领取任务", .with_text = ClaimBounty},
    {.word = "火能室", .alone = ShowFireRoom},
    {.word = "兑换条件", .alone = ShowCoreExchangeTerms},
    {.word = "兑换", .with_fields = ExchangeCores},
    {.word = "出题", .alone = AskQuizQuestion},
    {.word = "答", .only = {"1", "2"}, .with_text = AnswerQuizQuestion},
};
// clang-format on

}  // namespace

// Three questions come before a table is searched: whether the sender is a student or wants to
// become one, which court he is in, and for the inner court whether his level is high enough.
void HandleAcademy(Command& command) {
  const Player player = command.player();
  // Comes before the question of place, so somebody who is not a student gets this refusal
  // wherever he stands. The joining word is exempt, as nobody could become a student otherwise,
  // but it still has to pass the checks below.
  if (!player.IsAcademyStudent() && command.message() != kJoinWord) {
    return command.Reply("\r\n您还不是迦南弟子，不能执行该操作");
  }
  // Served before the level is looked at, so the limit of 46 does not touch the outer court.
  if (player.IsAt(kOuterCourt)) return RunCommandTable(command, kOuterCourtCommands);
  // A student who is in neither court gets no answer.
  if (!player.IsAt(kInnerCourt)) return;
  // Joining takes level 37, so a student of level 40 is served in the outer court while every
  // command he sends from the inner one ends here.
  if (player.Get(kLevel) < kInnerCourtMinLevel) {
    return command.Reply("\r\n晋升斗王后才能进入迦南内院哟！");
  }
  RunCommandTable(command, kInnerCourtCommands);
}

}  // namespace xinghe
