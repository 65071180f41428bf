/*
 * Checks meditation from its start to its payout in four kinds of place: home, the outer court,
 * the tower and the blood pool. Each session starts with a command, lets the test clock run and
 * ends with another command, which pays by whole minutes. The clock starts on a Friday, which
 * matters for the pool, open on Wednesdays and Saturdays only.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

constexpr Number kDay = 24 * 3600;

class Meditation : public GameTest {
 protected:
  Response MeditateFor(Number minutes) {
    EXPECT_THAT(xiao.Say("打坐"), Answers("【已开始打坐】"));
    // The 59 extra seconds must not count as another minute.
    Wait(minutes * 60 + 59);
    return xiao.Say("结束打坐");
  }

  void EnterTower(Number floor, Number fire_energy) {
    xiao.With(kLocation, "焚天炼气塔").With(kTowerFloor, floor).With(kFireEnergy, fire_energy);
  }

  // Level 10 keeps the sums simple: home pays 10 * 3 = 30 experience a minute.
  TestPlayer xiao = NewPlayer("萧炎")
                        .With(kLevel, 10)
                        .With(kLocation, "府邸")
                        .With(kAcademyStanding, 1)
                        .With(kTrainingRoomLevel, "普通");
};

TEST_F(Meditation, EachPlaceAnnouncesItsOwnTerms) {
  const struct {
    const char *place, *career, *heading, *experience, *soul, *footing;
  } cases[] = {
      {"府邸", "无", "", "3", "1", ""},
      {"府邸", "修炼者", "修炼者经验加成：\r\n", "3.9", "1", ""},
      {"府邸", "炼药师", "炼药师灵魂恢复加成：\r\n", "3", "1.3", ""},
      {"迦南外院", "无", "", "10", "1", ""},
      {"迦南外院", "修炼者", "修炼者经验加成：\r\n", "13", "1", ""},
      {"迦南外院", "炼药师", "炼药师灵魂恢复加成：\r\n", "10", "1.3", ""},
      {"焚天炼气塔", "无", "打坐塔层：3\r\n", "13", "1", ""},
      {"焚天炼气塔", "修炼者", "打坐塔层：3\r\n修炼者经验加成：\r\n", "16", "1", ""},
      {"焚天炼气塔", "炼药师", "打坐塔层：3\r\n炼药师灵魂恢复加成：\r\n", "13", "1.5", ""},
      {"天山血潭", "炼药师", "", "6", "1", "每4小时增加1成突破率\r\n"},
  };
  Wait(kDay);  // Saturday.
  EnterTower(3, 500);
  // VIP 6 changes none of the announced terms. Level 63 is the last at which the pool still
  // promises a better chance; the final check repeats the pool at 64.
  xiao.With(kVipLevel, 6).With(kLevel, 63);
  for (const auto& [place, career, heading, experience, soul, footing] : cases) {
    // The tower announces no limit of 24 hours, as it is the fire energy that ends the payout
    // there.
    const bool is_tower = std::string_view(place) == "焚天炼气塔";
    EXPECT_THAT(
        xiao.With(kLocation, place).With(kCareer, career).Say("打坐"),
        Replies(Join("\r\n【已开始打坐】\r\n----------------\r\n", heading,
                     "打坐：\r\n每分钟获得（等级*", experience, "）经验值",
                     "\r\n每分钟恢复（等级*3）生命值\r\n每分钟恢复（等级*1）斗气值",
                     "\r\n每分钟恢复（等级*", soul, "）灵魂力\r\n", footing, "----------------\r\n",
                     is_tower ? "" : "最长打坐时间为24小时\r\n", "打坐完毕发送[结束打坐]即可")));
    // No time has passed, so nothing is paid, but the session is closed and the next row can
    // begin.
    EXPECT_THAT(xiao.Say("结束打坐"), Replies("\r\n打坐时间过短，无法获取收益！"));
  }
  EXPECT_THAT(xiao.With(kLevel, 64).Say("打坐"), Answers("灵魂力\r\n----------------"));
}

TEST_F(Meditation, ARefusalChangesNothing) {
  const auto expect_refusal = [&](std::string_view answer) {
    const auto before = Files();
    EXPECT_THAT(xiao.Say("打坐"), Replies(answer));
    EXPECT_EQ(Files(), before);
  };
  xiao.With(kLocation, "迦南内院");
  expect_refusal("\r\n为了安全起见\r\n打坐只能在府邸或迦南学院哦！");
  // Still Friday, so the pool is closed.
  xiao.With(kLocation, "天山血潭");
  expect_refusal("\r\n天山血潭暂未开启，周三或周六再来吧！");
  // The floor is invalid too, but the energy is reported first.
  EnterTower(0, 499);
  expect_refusal("\r\n火能值过低，请保持火能值在500以上再来打坐吧！\r\n剩余火能：499");
  // 500 is just enough energy. Floor 10 lies outside 1 to 9 and counts as not chosen.
  EnterTower(10, 500);
  expect_refusal("\r\n您还未选择打坐塔层！\r\n<可用指令>\r\n选择塔层+塔层（数字1-9）");
  for (const char* place : {"焚天炼气塔", "迦南外院"}) {
    // The tower still has the invalid floor 10, so the missing membership is reported before it.
    xiao.With(kAcademyStanding, 0).With(kLocation, place);
    expect_refusal("\r\n您还未加入迦南学院，不能在这里打坐哟！");
  }
  EXPECT_THAT(xiao.Say("结束打坐"), Replies("\r\n【无法操作】\r\n您未处于打坐中，无法获取收益。"));
  xiao.With(kMeditationState, 1);
  expect_refusal("\r\n【打坐失败】\r\n您正处于打坐中\r\n发送[结束打坐]即可结束打坐并获取收益。");
  EXPECT_THAT(xiao.With(kLifeState, 2).With(kDeathTime, Now()).Say("打坐"), IsSilent());
}

TEST_F(Meditation, TheOuterCourtAppliesEveryFactorAndRestoresUpToTheMaximums) {
  xiao.With(kLocation, "迦南外院").With(kTrainingRoomLevel, "高级").With(kAptitude, "中等");
  xiao.With(kCareer, kCultivator).With(kVipLevel, 2).With(kExperience, 5);
  xiao.With(kHealth, 450).With(kMaxQi, 9000).With(kSoul, 30);
  // Experience is 100 minutes * level 10 * 10, then * 1.3 for the career, * 1.1 for VIP 2 and *
  // 1.5 for room and aptitude together: 21450. Health stood above its maximum of 400, so it
  // "recovers" -50. Soul stops at 100, while qi has room for the full 1000.
  EXPECT_THAT(MeditateFor(100),
              Replies("\r\n【结束打坐】\r\n修炼者经验30%加成：\r\n打坐时间：100分钟"
                      "\r\n获得经验：21450\r\n恢复血量：-50\r\n恢复斗气：1000\r\n恢复灵魂：70"
                      "\r\n----------------\r\n<提示>魔兽山脉是个不错的练武之地呢！"));
  EXPECT_EQ(xiao.Get(kExperience), 21455);
  EXPECT_EQ(xiao.Get(kHealth), 400);
  EXPECT_EQ(xiao.Get(kQi), 1040);
  EXPECT_EQ(xiao.Get(kSoul), 100);
  EXPECT_EQ(xiao.Get(kMeditationState), 2);
}

TEST_F(Meditation, HomePaysOneDayAtMostAndOnlyCareerAndVipCount) {
  // Of 2000 minutes 1440 are paid: 1440 * 30 = 43200.
  EXPECT_THAT(MeditateFor(2000),
              Answers("【结束打坐】\r\n打坐时间：1440分钟\r\n获得经验：43200\r\n"));

  // The high maximum leaves room for the whole 13, which is 10 * 1.3.
  xiao.With(kCareer, kAlchemist).With(kMaxSoul, 9000);
  EXPECT_THAT(MeditateFor(1), testing::AllOf(Answers("炼药师灵魂恢复加成：\r\n打坐时间：1分钟"),
                                             Answers("恢复灵魂：13\r\n")));
  Number vip = 0;
  // Ten minutes for VIP 1 to 7, on a base of 300. VIP 2 and 3 earn the same, and 7 earns no bonus.
  for (const Number experience : {315, 330, 330, 360, 375, 390, 300}) {
    xiao.With(kVipLevel, ++vip);
    EXPECT_THAT(MeditateFor(10), Answers(Join("获得经验：", experience, "\r\n"))) << vip;
  }
}

// Floor 1 burns 30 energy a minute and floor 9 burns 54, so 600 lasts 20 minutes, or 11 with 6
// left over. The 2000 minutes are paid in full, beyond the daily limit of the home, and the last
// row takes the experience past 32 bits.
TEST_F(Meditation, TheTowerPaysAsLongAsTheFireEnergyLasts) {
  const struct {
    Number floor, energy, sat, minutes, experience, energy_left;
  } cases[] = {
      {1, 600, 30, 20, 1980, 0},
      {9, 600, 30, 11, 1881, 6},
      {1, 100'000, 2000, 2000, 198'000, 40'000},
      {1, 900'000'001, 30'000'000, 30'000'000, 2'970'000'000, 1},
  };
  for (const auto& [floor, energy, sat, minutes, experience, energy_left] : cases) {
    EnterTower(floor, energy);
    EXPECT_THAT(MeditateFor(sat),
                Answers(Join("：", minutes, "分钟\r\n获得经验：", experience, "\r\n")));
    EXPECT_EQ(xiao.Count(kFireEnergy), energy_left);
  }
}

// Each session begins on floor 1 with 500, and both values are replaced before it ends. Ten
// minutes on floor 9 cost 540 of 600. Energy of 29 does not pay for one minute and is kept, as is
// a negative amount. Floor -9 costs 27 a minute, 3 less than floor 1.
TEST_F(Meditation, TheTowerChargesByTheFloorAndEnergyAtTheEnd) {
  const struct {
    Number floor, energy, minutes, energy_left;
  } cases[] = {{9, 600, 10, 60}, {1, 29, 0, 29}, {1, -90, 0, -90}, {-9, 600, 10, 330}};
  for (const auto& [floor, energy, minutes, energy_left] : cases) {
    EnterTower(1, 500);
    xiao.Say("打坐");
    Wait(600);
    EnterTower(floor, energy);
    EXPECT_THAT(xiao.Say("结束打坐"), Answers(Join("打坐时间：", minutes, "分钟")));
    EXPECT_EQ(xiao.Count(kFireEnergy), energy_left);
  }
}

TEST_F(Meditation, TheBloodPoolDoublesExperienceAndRaisesTheChanceEveryFourHours) {
  // Five days after Friday. All three sessions must begin before that Wednesday is over.
  Wait(5 * kDay);  // Wednesday.
  xiao.With(kLocation, "天山血潭");
  // 239 * 10 * 6 = 14340. One minute short of four hours, the chance stays at 3.
  EXPECT_THAT(MeditateFor(239), Answers("获得经验：14340\r\n"));
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 3);
  MeditateFor(480);
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 5);
  MeditateFor(1440);
  // 1440 minutes hold six times four hours, but 5 + 6 stops at 10.
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 10);
}

}  // namespace
}  // namespace xinghe
