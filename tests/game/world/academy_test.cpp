/*
 * Plays a student through the two courts of the academy: joining, the training room, recipes,
 * skills and the library. Which words are answered depends on the player's location, and level,
 * career and standing decide between service and refusal. The tests change these fields between
 * messages and usually keep a player one step below a limit before lifting him to it. State
 * carries over from message to message within a test, so the order of the lines matters.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class Academy : public GameTest {
 protected:
  // Reads the mark that a recipe is known; the key is the pill's name with a suffix.
  Number RecipeFlag(std::string_view pill) {
    return xiao.Get(NumberField{kAlchemyFile, Join(pill, kRecipeKnownSuffix)});
  }

  // A student already, in the outer court. Level 46 is the lowest that the inner court serves,
  // since 45 is turned away there.
  TestPlayer xiao =
      NewPlayer("萧炎").With(kLocation, "迦南外院").With(kLevel, 46).With(kAcademyStanding, 1);
};

TEST_F(Academy, AdmitsAPlayerOfLevel37AtTheOuterCourt) {
  const TestPlayer xun = NewPlayer("薰儿").With(kLocation, "迦南内院").With(kLevel, 46);
  // Joining is a word of the outer court, so here it gets silence even at a sufficient level.
  EXPECT_THAT(xun.Say("加入迦南"), IsSilent());
  for (const char* court : {"迦南内院", "迦南外院"}) {
    EXPECT_THAT(xun.With(kLocation, court).Say("进入迦南"),
                Replies("\r\n您还不是迦南弟子，不能执行该操作"));
  }
  EXPECT_THAT(xun.With(kLevel, 36).Say("加入迦南"),
              Replies("\r\n等级不足，暂时无法加入，晋升斗灵之后再来吧！"));
  EXPECT_THAT(xun.With(kLevel, 37).Say("加入迦南"),
              Replies("\r\n----------------\r\n苏千："
                      "\r\n欢迎你加入迦南学院，在这里，你将得到更多的资源与机会，成为强者！"
                      "\r\n<可用指令>\r\n进入迦南"));
  EXPECT_EQ(xun.Get(kTrainingRoomLevel), "普通");

  // The grade is raised by hand so that a second joining, if it set up the room again, would show
  // by putting it back to 普通.
  EXPECT_THAT(xun.With(kTrainingRoomLevel, "顶级").Say("加入迦南"),
              Replies("\r\n您已加入迦南学院了哟，到迦南学院中看看吧！\r\n<可用指令>\r\n进入迦南"));
  EXPECT_EQ(xun.Get(kTrainingRoomLevel), "顶级");
}

TEST_F(Academy, EachCourtServesOnlyItsOwnWords) {
  // Neither this meditation state nor the 2 set below keeps the academy from answering.
  xiao.With(kMeditationState, 1).With(kCareer, kAlchemist);
  EXPECT_THAT(xiao.Say("进入迦南"), Replies("\r\n----------------\r\n     ☆迦南学院☆"
                                            "\r\n  ★炼丹房 | 斗技房★\r\n  ★藏书阁 | 修炼室★"));
  EXPECT_THAT(xiao.Say("炼丹房"), Answers("了解聚气散\r\n了解绿灵筑血丹"));
  xiao.With(kMeditationState, 2);
  // These words belong to the inner court. From the outer one they get silence, not a refusal.
  for (const char* word : {"悬赏令", "领取任务1", "火能室", "兑换条件", "出题", "答1", "了解融灵丹",
                           "学习斗技三千雷幻身"}) {
    EXPECT_THAT(xiao.Say(word), IsSilent());
  }

  xiao.With(kLocation, "迦南内院");
  EXPECT_THAT(xiao.Say("进入迦南"), Answers("★悬赏令 | 火能室★"));
  EXPECT_THAT(xiao.Say("斗技房"), Answers("学习斗技三千雷幻身"));
  for (const char* word : {"藏书阁", "修炼室", "观看中州密闻", "了解聚气散", "学习斗技大地罡炎"}) {
    EXPECT_THAT(xiao.Say(word), IsSilent());
  }
  // Below the level, the inner court gives this refusal even to 加入迦南, which it otherwise ignores.
  for (const char* word : {"进入迦南", "加入迦南", "悬赏令"}) {
    EXPECT_THAT(xiao.With(kLevel, 45).Say(word), Replies("\r\n晋升斗王后才能进入迦南内院哟！"));
  }
}

TEST_F(Academy, TheTrainingRoomIsUpgradedForGoldAndThenForPoints) {
  // Builds the whole expected page. The default commands fit a look at the room and the first
  // upgrade; the last upgrade leaves just 打坐.
  const auto page = [](std::string_view grade, std::string_view rate, std::string_view requirement,
                       std::string_view commands = "升级修炼室\r\n打坐") {
    return Replies(Join("\r\n----------------\r\n    ☆迦南学院☆\r\n      ★修 炼 室★",
                        "\r\n----------------\r\n修炼室等级：", grade, "\r\n打坐经验：", rate,
                        "\r\n升级要求：", requirement, "\r\n----------------\r\n<可用指令>\r\n",
                        commands));
  };
  // A student without a stored grade sees a page with blank values, and the upgrade stays silent.
  EXPECT_THAT(xiao.Say("修炼室"), page("【可升级】", "", ""));
  EXPECT_THAT(xiao.Say("升级修炼室"), IsSilent());

  // One short of both prices, 1,000,000 gold and 500 points. Both balances must end at exactly 0.
  xiao.With(kTrainingRoomLevel, "普通").With(kGold, 999'999).With(kPoints, 499);
  EXPECT_THAT(xiao.Say("修炼室"), page("普通【可升级】", "150%", "100万金币"));
  EXPECT_THAT(xiao.Say("升级修炼室"), Replies("\r\n升级金币不足！\r\n金币余额：999999"));
  EXPECT_THAT(xiao.With(kGold, 1'000'000).Say("升级修炼室"), page("高级", "200%", "500点券"));
  EXPECT_THAT(xiao.Say("升级修炼室"), Replies("\r\n升级点券不足！\r\n点券余额：499"));
  EXPECT_THAT(xiao.With(kPoints, 500).Say("升级修炼室"), page("顶级", "250%", "已满级", "打坐"));
  EXPECT_EQ(xiao.Count(kGold), 0);
  EXPECT_EQ(xiao.Count(kPoints), 0);

  EXPECT_THAT(xiao.Say("修炼室"), page("顶级", "250%", "已满级"));
  EXPECT_THAT(xiao.Say("升级修炼室"), Replies("\r\n您的修炼室已经升到满级了哦！"));
}

TEST_F(Academy, TeachesAnAlchemistEachRecipeOnce) {
  EXPECT_THAT(xiao.Say("了解聚气散"), Replies("\r\n仅炼药师查看！"));
  EXPECT_THAT(xiao.With(kCareer, kAlchemist).Say("了解聚气散"),
              Replies("\r\n【获得丹方】\r\n恭喜您获得新丹方："
                      "\r\n聚气散=墨叶莲*4+蛇涎果*3+二阶水系魔核*1"));
  EXPECT_EQ(RecipeFlag("聚气散"), 1);
  EXPECT_THAT(xiao.Say("了解聚气散"), Replies("\r\n您已获取该丹方，发送[炼药]可查看！"));
  EXPECT_THAT(xiao.Say("了解绿灵筑血丹"), Answers("绿灵筑血丹=绿冥果浆*1"));
  EXPECT_THAT(xiao.With(kLocation, "迦南内院").Say("了解融灵丹"), Answers("融灵丹=绿冥果浆*3"));
}

TEST_F(Academy, ASkillCostsSoulPowerAndTakesTheFirstFreeSlot) {
  // The soul power is the sum of the three prices, 300 and twice 2500, so it ends at 0. The first
  // slot is taken, which puts the new skills into indexes 1 to 3.
  xiao.With(kSkillSlots[0], "吸掌").With(kSoul, 300 + 2500 + 2500);
  EXPECT_THAT(xiao.Say("学习斗技狮虎碎金吟"),
              Replies("\r\n【学习成功】\r\n您已装备新斗技[狮虎碎金吟"
                      "\r\n斗技已装备，可发送[个人属性]查看"));
  EXPECT_EQ(xiao.Get(kSkillSlots[1]), "狮虎碎金吟");
  EXPECT_EQ(xiao.Get(kSoul), 5000);

  xiao.Say("学习斗技大地罡炎");
  xiao.With(kLocation, "迦南内院").Say("学习斗技三千雷幻身");
  EXPECT_EQ(xiao.Get(kSkillSlots[3]), "三千雷幻身");
  EXPECT_EQ(xiao.Get(kSoul), 0);
  EXPECT_EQ(xiao.Get(kSkillBooks), "狮虎碎金吟|大地罡炎|三千雷幻身|");
}

TEST_F(Academy, ARefusedLearnerKeepsTheBookAndHisSoulPower) {
  const auto expect_refusal = [&](std::string_view refusal) {
    // The book list is cleared before each try because a listed book would end the attempt at
    // once. Even a refused try writes the book back, but takes no soul power.
    EXPECT_THAT(xiao.With(kSkillBooks, "").Say("学习斗技狮虎碎金吟"), Replies(refusal));
    EXPECT_EQ(xiao.Get(kSkillBooks), "狮虎碎金吟|");
    EXPECT_EQ(xiao.Get(kSoul), 299);
  };
  xiao.With(kSoul, 299);
  expect_refusal("\r\n【无法学习】\r\n您的灵魂力不足，暂时无法学习。");
  // Soul power is still 299, so the answer about full slots shows that slots are checked before
  // the price.
  for (const TextField slot : kSkillSlots) xiao.With(slot, "吸掌");
  expect_refusal("\r\n【无法学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再学习吧！");
  xiao.With(kSkillSlots[3], "狮虎碎金吟");
  expect_refusal("\r\n您已装备该斗技，无需再次学习。");
  // The skill is both in the list and in a slot here, and the list decides. The order is therefore
  // list, equipped skill, free slot, soul power.
  EXPECT_THAT(xiao.Say("学习斗技狮虎碎金吟"),
              Replies("\r\n【无法学习】\r\n您已学习过此技能，请勿重复操作！"));
}

TEST_F(Academy, TheLibraryLendsByLevelAndGrade) {
  EXPECT_THAT(xiao.Say("观看中州密闻"), Answers("]\r\n-----------------\r\n1.焚炎谷"));
  EXPECT_THAT(xiao.With(kLevel, 54).Say("观看异火线索"), Replies("\r\n仅斗皇以上强者可查看"));
  EXPECT_THAT(xiao.With(kLevel, 55).Say("观看异火线索"), Answers("名三千焱炎火"));

  EXPECT_THAT(xiao.Say("观看炼药心得"), Replies("\r\n仅炼药师查看"));
  xiao.With(kCareer, kAlchemist);
  // Being an alchemist is not enough: an empty grade, 无 and the third grade are all refused, and
  // the recipe stays unknown.
  for (const char* grade : {"", "无", "三品炼药师"}) {
    EXPECT_THAT(xiao.With(kAlchemistGrade, grade).Say("观看炼药心得"),
                Replies("\r\n仅四品以上炼药师查看"));
  }
  EXPECT_EQ(RecipeFlag("复灵紫丹"), 0);
  // The highest grade carries no numeral but must still count as above the fourth. Reading again
  // gives the same text, unlike the recipes of the 炼丹房.
  for (const char* grade : {"四品炼药师", "帝品炼药师"}) {
    EXPECT_THAT(xiao.With(kAlchemistGrade, grade).Say("观看炼药心得"),
                Replies("\r\n复灵紫丹：五品丹药，斗王九星使用突破概率提升至十成。"
                        "\r\n炼制材料：阴神花*1+紫轩草*2+五阶土系魔核*1"));
  }
  EXPECT_EQ(RecipeFlag("复灵紫丹"), 1);
}

}  // namespace
}  // namespace xinghe
