#include "game/items/refusals.h"

namespace xinghe {
namespace {

class AlchemistExam : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎")
                        .With(kLocation, "炼药师公会")
                        .With(kCareer, kAlchemist)
                        .With(kAlchemistGrade, "二品炼药师");
};

TEST_F(AlchemistExam, PassingEarnsTheBadgeAndTheRecipe) {
  WillRoll({3, 5});
  EXPECT_THAT(xiao.Say("考核二品炼药师"),
              Replies("\r\n【考核开始】\r\n炼制丹药：回气丹\r\n剩余次数：3\r\n成功概率：5"
                      "\r\n<注>考核不消耗材料\r\n<可用指令>\r\n考核炼制回气丹"));
  EXPECT_EQ(xiao.Get(kExamContent), "二回气丹*3");
  EXPECT_THAT(
      xiao.Say("考核炼制回气丹"),
      AnswersExactly("To：萧炎[二品炼药师]\r\n【考核成功】\r\n考核丹药：回气丹\r\n成功概率：10%"
                     "\r\n炼药徽章：二品炼药师徽章\r\n晋升丹品：二品炼药师"
                     "\r\n晋升奖励：回气丹丹方\r\n----------------\r\n头衔显示徽章"));
  EXPECT_EQ(xiao.Get(kBadge), "二品炼药师*2");
  EXPECT_THAT(xiao.Say("回气丹丹方"), Answers("炼制材料"));

  Wait(23 * 3600);
  EXPECT_THAT(xiao.Say("考核一品炼药师"), Replies("\r\n【无法考核】\r\n距下次考核时间：1小时"));
  Wait(3600);
  EXPECT_THAT(xiao.Say("考核二品炼药师"), Answers("您已成功考核通过此等级"));
  EXPECT_THAT(xiao.Say("考核三品炼药师"), Answers("考核等级过高"));
}

TEST_F(AlchemistExam, ALowerExamKeepsTheGradeAndTheChoiceOfTitle) {
  for (const char* grade : {"三品炼药师", "帝品炼药师"}) {
    xiao.With(kBadge, "一品炼药师*1").With(kAlchemistGrade, grade);
    xiao.With(kExamBrewing, "1").With(kExamContent, "二生骨丹*1");
    EXPECT_THAT(xiao.Say("考核炼制生骨丹"), Answers("二品炼药师徽章\r\n----------------"));
    EXPECT_EQ(xiao.Get(kBadge), "二品炼药师*1");
    EXPECT_EQ(xiao.Get(kAlchemistGrade), grade);
  }
}

TEST_F(AlchemistExam, TheThirdFailureEndsItForADayOfThirtyDayMonths) {
  platform.clock.time = MakeDatetime(2024, 10, 31, 23, 0, 0);
  WillRoll({6, 7, 8});
  xiao.Say("考核一品炼药师");
  EXPECT_THAT(xiao.Say("考核炼制凝血散"),
              Replies("\r\n【炼制失败】\r\n考核丹药：凝血散\r\n成功概率：6%"
                      "\r\n<可用指令>\r\n考核炼制凝血散"));
  ExpectRefusals(
      *this, xiao,
      {{"考核炼制生骨丹", "\r\n考核丹药并非此丹药！"},
       {"考核二品炼药师", "\r\n【正在考核中】\r\n炼制丹药：凝血散\r\n剩余次数：2\r\n成功概率：6"}});
  xiao.Say("考核炼制凝血散");
  EXPECT_THAT(xiao.Say("考核炼制凝血散"), Answers("成功概率：8%\r\n【考核结束】"));

  Wait(3600);
  EXPECT_THAT(xiao.Say("考核一品炼药师"), Answers("距下次考核时间：47小时"));
  EXPECT_THAT(xiao.Say("考核炼制凝血散"), Replies("\r\n并未开始炼药师考核！"));
}

TEST_F(AlchemistExam, IsForGradedAlchemistsOnly) {
  EXPECT_THAT(xiao.With(kAlchemistGrade, kNone).Say("考核一品炼药师"), Answers("考核等级过高"));
  ExpectRefusals(*this, xiao.With(kCareer, kCultivator),
                 {{"考核一品炼药师", "\r\n仅炼药师参与考核"},
                  {"考核炼制凝血散", "\r\n仅炼药师考核炼制！"},
                  {"考核帝品炼药师", ""},
                  {"考核", ""}});
}

TEST_F(AlchemistExam, ADamagedOneDoesNotHoldItsCandidate) {
  for (const char* content : {"", "一*3", "十凝血散*3", "一凝]血散*3"}) {
    xiao.With(kExamBrewing, "1").With(kExamContent, content);
    EXPECT_THAT(xiao.Say("考核一品炼药师"), Answers("【考核开始】")) << content;
  }
}

}  // namespace
}  // namespace xinghe
