/*
 * Drives the level and breakthrough commands through one player whose level and experience are set
 * directly before each attempt. The tests cover costs, refusals, chances, milestones, realms and
 * caps. Stored fields persist between attempts within a test, and some steps rely on that.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class LevellingUp : public GameTest {
 protected:
  // The level costs all 1003, so success leaves 0. Being no multiple of four, 1003 also shows how
  // a quarter is rounded.
  TestPlayer ReadyAt(Number level) {
    return xiao.With(kLevel, level).With(kExperience, 1003).With(kNeededExperience, 1003);
  }

  TestPlayer xiao = NewPlayer("萧炎");
};

// 130 less the cost of 100 leaves 30. Only health is refilled, from 1 to 440; qi and soul keep
// their values while their maximums rise.
TEST_F(LevellingUp, ALevelSpendsExperienceRaisesTheStatsAndHeals) {
  xiao.With(kExperience, 130).With(kHealth, 1);
  EXPECT_THAT(xiao.Say("升级"),
              AnswersExactly("To：萧炎[一段斗气]\r\n【升级成功】\r\n恭喜您升到：LV2\r\n攻击↑10"
                             "\r\n防御↑4\r\n血量↑40\r\n斗气↑6\r\n灵魂↑4\r\n境界↑二段斗气"
                             "\r\n经验值：30/600"));
  EXPECT_THAT(xiao.Say("个人属性"), Answers("☆攻击力：110\r\n☆防御力：54\r\n☆斗气值：40/46"
                                            "\r\n☆生命值：440/440\r\n☆灵魂力：100/104"));
}

// Too little experience is reported before a wrong command word or a missing pill, as the rows
// with 99 show.
TEST_F(LevellingUp, ARefusalChangesNothing) {
  const struct {
    Number level, experience;
    const char *word, *answer;
  } cases[] = {
      {9, 99, "升级", "\r\n【升级失败】\r\n升级经验不足"},
      {5, 99, "突破", "\r\n【突破失败】\r\n升级经验不足"},
      {5, 100, "突破境界", "\r\n【突破失败】\r\n未晋升至九星！\r\n请发送[升级境界]提升境界"},
      {207, 100, "突破", "\r\n【突破失败】\r\n未晋升至九星！\r\n请发送[升级境界]提升境界"},
      {198, 100, "升级境界", "\r\n【升级失败】\r\n已晋升至九星！\r\n请发送[突破境界]提升境界"},
      {200, 100, "升级", "\r\n【升级失败】\r\n已晋升至九星！\r\n请发送[突破境界]提升境界"},
      {8, 100, "升级",
       "\r\n该等级提升至下一等级需要一枚【筑基灵液】\r\n<注>该丹药可在汇客交易购买"},
      {9, 100, "突破", "\r\n该等级提升至下一等级需要一枚【聚气散】\r\n<注>该丹药可在汇客交易购买"},
  };
  for (const auto& [level, experience, word, answer] : cases) {
    xiao.With(kLevel, level).With(kExperience, experience);
    // Taken after the setup, so that only what the command writes could make a difference.
    const auto before = Files();
    EXPECT_THAT(xiao.Say(word), Replies(answer)) << level;
    EXPECT_EQ(Files(), before);
  }
  EXPECT_THAT(ReadyAt(1).With(kMeditationState, 1).Say("升级"), Answers("您正处于打坐中"));
  // State 2 ends the meditation set just above, so that death alone is what blocks the command.
  xiao.With(kMeditationState, 2).With(kLifeState, 2).With(kDeathTime, Now());
  EXPECT_THAT(xiao.Say("升级"), Answers("复活剩余时间：300"));
}

TEST_F(LevellingUp, ThePillMakesTheFirstBreakthroughCertain) {
  ReadyAt(9).With("聚气散", 2).With(kCareer, kAlchemist).With(kTitle, "普通玩家");
  // At the usual chance of 3 a roll of 10 would fail; one of the two pills is used up instead.
  WillRoll({10});
  EXPECT_THAT(xiao.Say("突破"),
              Replies("\r\n【突破成功】\r\n恭喜您升到：LV10\r\n攻击↑100\r\n防御↑40\r\n称号加成：300"
                      "\r\n血量↑150\r\n斗气↑60\r\n灵魂↑80\r\n境界↑一星斗者\r\n经验值：0/10000"));
  EXPECT_EQ(xiao.Count("聚气散"), 1);
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 3);
  // 400 + 150. The title bonus of 300 is not part of it.
  EXPECT_EQ(xiao.Get(kMaxHealth), 550);
}

TEST_F(LevellingUp, AFailedBreakthroughCostsAQuarterAndOnlyEarlyOnesTeach) {
  // At level 36 a 4 fails against chance 3 and raises it to 4. At level 45 a 5 fails and teaches
  // nothing, then a 4 succeeds, and success puts the chance back to 3.
  WillRoll({4, 5, 4});
  EXPECT_THAT(ReadyAt(36).Say("突破"), Replies("\r\n【突破失败】\r\n突破反噬：\r\n损失经验：250"
                                               "\r\n突破概率提升一成！\r\n当前成功概率：4成！"));
  // A quarter of 1003 is rounded down to 250.
  EXPECT_EQ(xiao.Get(kExperience), 753);
  EXPECT_THAT(ReadyAt(45).Say("突破"), Replies("\r\n【突破失败】\r\n突破反噬：\r\n损失经验：250"
                                               "\r\n当前突破成功概率：4成！"));
  EXPECT_THAT(ReadyAt(45).Say("突破"), Answers("【突破成功】"));
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 3);
}

// At levels 4, 8 and 19 the news follows the level at once, in place of the list of raised stats;
// at level 25 it comes after the experience line.
TEST_F(LevellingUp, AMilestoneTellsWhatItOpens) {
  EXPECT_THAT(ReadyAt(3).Say("升级"), Answers("LV4\r\n开启职业选择：\r\n修炼者：实力为尊"));
  EXPECT_THAT(ReadyAt(7).With("筑基灵液", 1).Say("升级"),
              Replies("\r\n【升级成功】\r\n恭喜您升到：LV8\r\n----------------\r\n萧宁："
                      "\r\n萧炎，敢来斗技堂一战吗！"
                      "\r\n----------------\r\n如需移动发送位置  发送北，南，西，东"));
  EXPECT_EQ(xiao.Count("筑基灵液"), 0);
  EXPECT_THAT(ReadyAt(18).Say("突破"), Answers("【突破成功】\r\n恭喜您升到：LV19\r\n开启宗门："));
  EXPECT_THAT(ReadyAt(24).Say("升级"),
              Answers("经验值：0/50000\r\n----------------\r\n情侣系统已开启！\r\n发送 情侣菜单"));
}

// Level 199 names no new realm and 200 does; 201 and 202 then keep that one.
TEST_F(LevellingUp, ALevelWithoutARealmKeepsTheOldOne) {
  EXPECT_THAT(ReadyAt(198).With(kRealm, "九星超脱").Say("突破"), Answers("境界↑九星超脱\r\n"));
  EXPECT_THAT(ReadyAt(199).Say("升级"), Answers("境界↑大道归一\r\n经验值：0/2000000000"));
  ReadyAt(200).Say("突破");
  ReadyAt(201).Say("升级");
  EXPECT_EQ(xiao.Get(kLevel), 202);
  EXPECT_EQ(xiao.Get(kRealm), "大道归一");
}

TEST_F(LevellingUp, StatsStopAtTheirCap) {
  // The answer still tells the full raise, although the stored attack ends at the cap.
  EXPECT_THAT(ReadyAt(199).With(kAttack, INT64_MAX).Say("升级"), Answers("攻击↑4000000\r\n"));
  EXPECT_EQ(xiao.Get(kAttack), 100'000'000'000'000'000);
  ReadyAt(INT64_MAX).Say("升级");
  EXPECT_EQ(xiao.Get(kHealth), 100'000'000'000'000'000);
}

}  // namespace
}  // namespace xinghe
