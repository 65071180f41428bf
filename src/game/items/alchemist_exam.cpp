// The guild's exams: three tries at brewing a pill of a grade's tier, without materials. Passing
// earns that grade's badge and the pill's recipe.
#include <algorithm>
#include <optional>
#include <vector>

#include "game/items/brewing_chance.h"
#include "game/items/handlers.h"
#include "game/model/alchemist.h"
#include "game/model/rolls.h"
#include "store/tables/alchemy.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kHighestExamRank = 9;
constexpr Number kTries = 3;
constexpr Number kCoolDownHours = 24;

// The values of kExamBrewing.
constexpr std::string_view kExamRunning = "1";
// RunningExam looks only for the running value, so a player who has yet to take an exam is treated
// like one whose exam has ended.
constexpr std::string_view kExamEnded = "2";

// 0 for anything but a grade that has an exam.
Number ExamRankOf(std::string_view grade) {
  // Ranks above 9 become 0 here, so callers can treat 0 as the one sign of no exam.
  const Number rank = RankOfGrade(grade);
  return rank <= kHighestExamRank ? rank : 0;
}

// Stored as its grade's numeral, the pill and the tries that are left: 一凝血散*3.
struct Exam {
  // Counted in bytes: one Chinese character takes two in GBK. 一凝血散*3 therefore splits into the
  // numeral 一, the pill 凝血散 and 3 tries, and the grade is rebuilt as 一品炼药师.
  static constexpr std::size_t kNumeralSize = 2;

  static std::optional<Exam> Parse(std::string_view text) {
    const auto halves = SplitAtFirst(text, "*");
    if (!halves || halves->before.size() <= kNumeralSize) return std::nullopt;
    Exam exam{.grade = Join(halves->before.substr(0, kNumeralSize), "品炼药师"),
              .pill = std::string(halves->before.substr(kNumeralSize)),
              .tries = ToAmount(halves->after)};
    if (ExamRankOf(exam.grade) == 0 || !IsStorableSectionName(exam.pill)) return std::nullopt;
    return exam;
  }

  // Must stay the inverse of Parse, because the exam is written out and read back between
  // messages.
  std::string Text() const { return Join(grade.substr(0, kNumeralSize), pill, "*", tries); }

  std::string grade;
  std::string pill;
  Number tries;
};

// An exam that cannot be read could never be finished, so it does not count as running.
std::optional<Exam> RunningExam(const Player& player) {
  if (player.Get(kExamBrewing) != kExamRunning) return std::nullopt;
  return Exam::Parse(player.Get(kExamContent));
}

// The guild counts whole hours only, and thirty days to every month.
Number ExamHours(Datetime time) {
  const DatetimeParts parts = PartsOf(time);
  // Only differences between two results mean anything. From 10:59 to 10:00 the next day counts as
  // 24 hours, and from 28 February to 1 March as 3 days, or 72 hours.
  return ((Number{parts.year} * 12 + parts.month) * 30 + parts.day) * 24 + parts.hour;
}

Number BadgeRank(const Player& player) {
  const auto badge = player.GetBadge();
  // Without a readable badge, the stored text itself is ranked, and text that is no exam grade
  // gives 0, which leaves the lowest exam open.
  return ExamRankOf(badge ? badge->grade : player.Get(kBadge));
}

// Always one of the game's own pills, whatever the owner has added to the store.
std::string_view DrawPill(Command& command, Number rank) {
  std::vector<std::string_view> pills;
  for (const DefaultPill& pill : kDefaultPills) {
    if (pill.tier == rank) pills.push_back(pill.name);
  }
  // A lone pill needs no roll. Each rank from 1 to 9 needs at least one default pill, or the roll
  // would have nothing to choose from.
  return pills.size() == 1 ? pills.front() : RollOneOf(command, pills);
}

std::string Status(const Exam& exam, Number chance) {
  return Join("\r\n炼制丹药：", exam.pill, "\r\n剩余次数：", exam.tries, "\r\n成功概率：", chance);
}

void StartExam(Command& command, std::string_view grade) {
  Player player = command.player();
  if (!player.IsAlchemist()) return command.Reply("\r\n仅炼药师参与考核");
  // A running exam is shown whatever grade was asked for, so a new request cannot replace its pill
  // or refill its tries.
  if (const auto exam = RunningExam(player)) {
    const Number chance = std::max(BrewingChance(player, exam->pill), kFirstBrewingChance);
    return command.Reply(Join("\r\n【正在考核中】", Status(*exam, chance)));
  }
  const Number wait =
      kCoolDownHours - (ExamHours(command.now()) - ExamHours(player.Get(kLastExamTime)));
  // Five counted hours after the last exam ended, 24 - 5 = 19 hours remain.
  if (wait > 0) return command.Reply(Join("\r\n【无法考核】\r\n距下次考核时间：", wait, "小时"));
  const Number rank = ExamRankOf(grade);
  if (BadgeRank(player) >= rank) {
    return command.Reply(
        "\r\n您已成功考核通过此等级，去考核更高的炼药师徽章吧！\r\n<可用指令>\r\n考核+考核品阶");
  }
  // Together with the test above, this admits only ranks above the badge and up to the alchemist's
  // own grade: badge 3 and grade 5 leave exams 4 and 5.
  if (ExamRankOf(player.Get(kAlchemistGrade)) < rank) {
    return command.Reply(
        "\r\n考核等级过高，请根据自身炼丹实力考取炼药师徽章！\r\n<可用指令>\r\n考核+考核品阶");
  }

  const Exam exam{
      .grade = std::string(grade), .pill = std::string(DrawPill(command, rank)), .tries = kTries};
  player.Set(kExamContent, exam.Text());
  player.Set(kExamBrewing, kExamRunning);
  command.Reply(Join("\r\n【考核开始】", Status(exam, BrewingChance(player, exam.pill)),
                     "\r\n<注>考核不消耗材料\r\n<可用指令>\r\n考核炼制", exam.pill));
}

// The content stays stored, since the changed flag alone stops it from counting. The cool-down
// runs from this moment, not from the start of the exam.
void EndExam(Command& command) {
  Player player = command.player();
  player.Set(kExamBrewing, kExamEnded);
  player.Set(kLastExamTime, command.now());
}

std::string Result(std::string_view heading, const Exam& exam, Number chance) {
  return Join("\r\n", heading, "\r\n考核丹药：", exam.pill, "\r\n成功概率：", chance, "%");
}

void Pass(Command& command, const Exam& exam, Number chance) {
  Player player = command.player();
  EndExam(command);
  // The new badge keeps the player's choice of whether to show it, and the default of Badge
  // applies if he had none.
  player.SetBadge({.grade = exam.grade, .is_shown = player.GetBadge().value_or(Badge{}).is_shown});
  LearnRecipe(player, exam.pill);
  std::string promotion;
  // Passing a lower exam must not demote him: a grade 5 alchemist who passes the third exam gets
  // that badge and keeps grade 5. RankOfGrade is used on both sides because ExamRankOf would read
  // a grade above 9 as 0.
  if (RankOfGrade(exam.grade) >= RankOfGrade(player.Get(kAlchemistGrade))) {
    player.Set(kAlchemistGrade, exam.grade);
    promotion = Join("\r\n晋升丹品：", exam.grade, "\r\n晋升奖励：", exam.pill, "丹方");
  }

  // This one answer shows the new badge even if he displays his realm.
  command.SendReply(Join(ReplyHeader(player, exam.grade), Result("【考核成功】", exam, chance),
                         "\r\n炼药徽章：", exam.grade, "徽章", promotion,
                         "\r\n----------------\r\n头衔显示徽章"));
}

void Fail(Command& command, Exam exam, Number chance) {
  const std::string result = Result("【炼制失败】", exam, chance);
  // The failed try is still included in the count here, so 3 goes to 2, then to 1, and the third
  // failure ends the exam.
  if (exam.tries <= 1) {
    EndExam(command);
    return command.Reply(Join(result, "\r\n【考核结束】"));
  }
  --exam.tries;
  command.player().Set(kExamContent, exam.Text());
  command.Reply(Join(result, "\r\n<可用指令>\r\n考核炼制", exam.pill));
}

void BrewForExam(Command& command, std::string_view pill) {
  const Player player = command.player();
  if (!player.IsAlchemist()) return command.Reply("\r\n仅炼药师考核炼制！");
  const auto exam = RunningExam(player);
  if (!exam) return command.Reply("\r\n并未开始炼药师考核！");
  if (pill != exam->pill) return command.Reply("\r\n考核丹药并非此丹药！");

  // The pill now equals the one in the exam, so the attempt and the texts that follow speak of the
  // same one.
  const BrewingAttempt attempt = AttemptBrewing(command, pill);
  if (attempt.has_succeeded) return Pass(command, *exam, attempt.new_chance);
  Fail(command, *exam, attempt.new_chance);
}

}  // namespace

void HandleAlchemistExam(Command& command) {
  const std::string_view request = TextAfterPrefix(command.message(), "考核").value_or("");
  // 考核一品炼药师 leaves 一品炼药师, which has a rank and starts an exam. 考核炼制凝血散 leaves 炼制凝血散, which has
  // none, so the next line strips 炼制 and brews. Other text gets no answer.
  if (ExamRankOf(request) > 0) return StartExam(command, request);
  if (const auto pill = TextAfterPrefix(request, "炼制")) return BrewForExam(command, *pill);
}

}  // namespace xinghe
