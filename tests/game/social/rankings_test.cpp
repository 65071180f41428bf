#include "support/game_test.h"

namespace xinghe {
namespace {

using Rankings = GameTest;

TEST_F(Rankings, TheLaterOfTwoEqualsStandsHigherAndOnlyTenAreShown) {
  const TestPlayer first = NewPlayer("甲").With(kLevel, 50);
  NewPlayer("已删除").With(kLevel, 99);
  for (Number level = 1; level <= 9; ++level) NewPlayer(Join("路人", level)).With(kLevel, level);
  NewPlayer("乙", "12345").With(kLevel, 50);
  Store(TextField{kRegistry}, "2", kNone);

  std::string expected =
      "   ★==等级排行==★\r\n----------------\r\n1.乙\r\n[12345]--50级\r\n2.甲\r\n[100001]--50级";
  for (Number level = 9; level >= 2; --level) {
    expected +=
        Join("\r\n", 12 - level, ".路人", level, "\r\n[", 100002 + level, "]--", level, "级");
  }
  EXPECT_THAT(first.With(kMeditationState, 1).Say("等级排行"),
              AnswersExactly(expected + "\r\n----------------\r\n统计人数：11\r\n仅显示前十排行"));
}

TEST_F(Rankings, EachHasItsOwnMeasureAndLine) {
  const TestPlayer xiao =
      NewPlayer("萧炎").With(kGold, 5'000'000'000).With(kAlchemistGrade, "九品炼药师");
  NewPlayer("药老").With(kGold, -5).With(kAlchemistGrade, "帝品炼药师").With(kKillPoints, 3);
  NewPlayer("薰儿").With(kLevel, 40).With(kRealm, "一星斗灵");

  EXPECT_THAT(
      xiao.Say("丹品排行"),
      AnswersExactly("   ★==丹品排行==★\r\n----------------\r\n1.药老\r\n[100002]--帝品炼药师"
                     "\r\n2.萧炎\r\n[100001]--九品炼药师\r\n3.无\r\n4.无\r\n5.无\r\n6.无\r\n7.无"
                     "\r\n8.无\r\n9.无\r\n10.无\r\n----------------\r\n统计人数：3"
                     "\r\n仅一品炼药师以上可上榜\r\n仅显示前十排行"));
  EXPECT_THAT(xiao.Say("财富排行"),
              Answers("1.萧炎\r\n[100001]--5000000000金币\r\n2.薰儿"
                      "\r\n[100003]--0金币\r\n3.药老\r\n[100002]---5金币\r\n4.无"));
  EXPECT_THAT(xiao.Say("杀戮排行"), Answers("1.药老\r\n[100002]--3点\r\n"));
  EXPECT_THAT(xiao.Say("境界排行"), Answers("1.薰儿\r\n[100003]--一星斗灵\r\n"));
  EXPECT_THAT(xiao.Say("异火排行"), Answers("\r\n23.玄黄炎 \r\n----------------\r\n<可用指令>"));
  EXPECT_THAT(xiao.Say("等级排行榜"), IsSilent());
}

}  // namespace
}  // namespace xinghe
