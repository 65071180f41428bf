/*
 * Covers the two ways to gain fire energy: exchanging cores at a stored rate and answering quiz
 * questions. The exchange tests watch the limits of counts and sums. The quiz tests follow one
 * question from its draw, through the player's open-question field, to the answer that closes it,
 * with ten answers allowed a day.
 */
#include <limits>

#include "game/world/inner_court_test.h"

namespace xinghe {
namespace {

constexpr char kCore[] = "一阶木系魔核";
constexpr char kOnlyCores[] = "\r\n该物品不能兑换，仅魔核兑换火能值。";
constexpr char kBadCount[] = "\r\n兑换数量有误！";
constexpr char kNoQuestion[] = "\r\n您还未领取题目！\r\n<可用指令>\r\n出题";

using FireRoom = InnerCourtTest;

TEST_F(FireRoom, ExchangesCoresAtTheStoredRate) {
  EXPECT_THAT(xiao.Say("火能室"), Answers("\r\n    ☆迦南学院☆\r\n      ★火 能 室★\r\n若琳导师："));
  EXPECT_THAT(xiao.Say("兑换条件"), Answers("火能值仅魔核兑换\r\n一阶木系魔核--10火能"));

  // Three cores at 10 each add 30 to the 7, giving 37. With the rate stored as 100 below, two more
  // add 200 and give 237.
  xiao.With(kCore, 5).With(kFireEnergy, 7);
  EXPECT_THAT(
      xiao.Say("兑换一阶木系魔核*3"),
      Replies("\r\n【兑换成功】\r\n兑换物品：[一阶木系魔核]*3\r\n兑换火能：30\r\n剩余火能：37"));
  Store(kFireEnergyValue, kCore, 100);
  xiao.Say("兑换一阶木系魔核＊2");
  EXPECT_EQ(xiao.Count(kCore), 0);
  EXPECT_EQ(xiao.Count(kFireEnergy), 237);
}

TEST_F(FireRoom, ARefusedExchangeTakesNothing) {
  constexpr Number kMost = std::numeric_limits<Number>::max();
  xiao.With(kCore, 5).With("凝血草", 5).With("二阶水系魔核", 5).With("九阶水系魔核", kMost);
  // Room for 9 more, while one core brings 10, so even the smallest exchange overflows.
  xiao.With(kFireEnergy, kMost - 9);
  // Without a stored rate a core is refused in the same words as an herb.
  WithStore([](GameStore& store) { store.DeleteKey(kFireEnergyValue, "二阶水系魔核"); });
  // The count 2^64 + 1 would wrap around to 1. For the last case the player holds the largest
  // possible number of cores, so the refusal cannot come from a shortage.
  const std::pair<const char*, const char*> cases[] = {
      {"兑换凝血草*1", kOnlyCores},
      {"兑换二阶水系魔核*1", kOnlyCores},
      {"兑换 一阶木系魔核*1", "\r\n该物品【 一阶木系魔核】名称错误。"},
      {"兑换一阶木系魔核*0", kBadCount},
      {"兑换一阶木系魔核*-1", kBadCount},
      {"兑换一阶木系魔核*18446744073709551617", kBadCount},
      {"兑换一阶木系魔核*6", "\r\n兑换数量不足！"},
      {"兑换一阶木系魔核*1", kBadCount},                 // The sum does not fit.
      {"兑换九阶水系魔核*9000000000000000", kBadCount},  // Nor does the product.
  };
  const auto before = Files();
  for (const auto& [message, refusal] : cases) EXPECT_THAT(xiao.Say(message), Replies(refusal));
  EXPECT_THAT(xiao.Say("兑换一阶木系魔核"), IsSilent());
  EXPECT_EQ(Files(), before);
}

TEST_F(FireRoom, AQuestionStaysOpenUntilItIsAnsweredAndARightAnswerPays) {
  const std::string question =
      "\r\n----------------\r\n若琳导师：\r\n让我来考考你..\r\n\r\n打坐不受地点限制吗？"
      "\r\n1.是\r\n2.不是\r\n----------------\r\n<可用指令>\r\n答+数字";
  WillRoll({2});
  EXPECT_THAT(xiao.Say("出题"), Replies(question));
  // Asking again repeats the open question without a new roll, as the single recorded range
  // proves.
  EXPECT_THAT(xiao.Say("出题"), Replies(question));
  EXPECT_THAT(platform.dice.ranges, testing::ElementsAre(testing::Pair(1, 29)));

  // Scripting new rolls also starts a new record of ranges, so the check below sees just the
  // reward roll.
  WillRoll({200});
  EXPECT_THAT(xiao.Say("答2"), Replies("\r\n【答题正确】\r\n若琳导师：\r\n不错嘛，继续加油！"
                                       "\r\n奖励火能：200\r\n<可用指令>\r\n出题"));
  EXPECT_THAT(platform.dice.ranges, testing::ElementsAre(testing::Pair(50, 200)));
  EXPECT_THAT(xiao.Say("答2"), Replies(kNoQuestion));
  EXPECT_EQ(xiao.Count(kFireEnergy), 200);
  EXPECT_EQ(xiao.Get(kAnswersToday), 1);
}

TEST_F(FireRoom, AWrongAnswerCountsAgainstTheTenOfTheDay) {
  xiao.With(kAnswersToday, 9).Say("出题");
  // The wrong answer is the tenth of the day. It closes the question as a right one would, and no
  // further question is given.
  EXPECT_THAT(xiao.Say("答2"), Replies("\r\n【答题错误】\r\n若琳导师："
                                       "\r\n失败乃成功之母，下次要努力啦！\r\n<可用指令>\r\n出题"));
  EXPECT_THAT(xiao.Say("答1"), Replies(kNoQuestion));
  EXPECT_EQ(xiao.Count(kFireEnergy), 0);
  EXPECT_THAT(xiao.Say("出题"), Replies("\r\n今日答题已完成，明天再来吧！"));

  // The daily limit stops new questions, not the answer to one still open. The stored form is the
  // question, a star, the choices parted by | and the right number after #.
  EXPECT_THAT(xiao.With(kOpenQuestion, "还能答吗？*1.能|2.不能#1").Say("答1"), Answers("答题正确"));
}

TEST_F(FireRoom, AMissingQuestionIsShownEmptyAndCannotBeAnswered) {
  const auto expect_no_question = [&] {
    EXPECT_THAT(xiao.Say("出题"), Answers("考考你..\r\n\r\n\r\n\r\n\r\n----------------"));
    EXPECT_THAT(xiao.Say("答1"), Replies(kNoQuestion));
  };
  Store(kQuizSize, 0);
  expect_no_question();
  EXPECT_THAT(platform.dice.ranges, testing::IsEmpty());

  // The roll lands on a number without a stored question, which must end like an empty quiz: a
  // blank page and nothing open to answer.
  Store(kQuizSize, 31);
  WillRoll({31});
  expect_no_question();
}

}  // namespace
}  // namespace xinghe
