#include "game/items/refusals.h"

namespace xinghe {
namespace {

constexpr NumberField kChance{kAlchemyFile, "凝血散成功概率"};
constexpr char kNotLearnt[] = "\r\n您还未获得该丹药的丹方，无法炼制该丹药哦！";
constexpr char kTooHigh[] = "\r\n丹药品阶过高，无法炼制，炼药的能力也是要循序渐进噢！";

class Alchemy : public GameTest {
 protected:
  Alchemy() {
    xiao.With(kCareer, kAlchemist).With(kFlame, "斗气火焰").With(kCauldron, "新手药鼎");
    xiao.With("凝血草", 40).With("活气果", 10).With("罂粟花", 20);
    Learn("凝血散");
  }
  void Learn(std::string_view pill) { xiao.With(NumberField{kAlchemyFile, Join(pill, "丹方")}, 1); }

  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(Alchemy, EveryAttemptSpendsTheMaterialsAndImprovesTheChance) {
  xiao.With(kSoul, 15);
  WillRoll({6, 6, 11});
  EXPECT_THAT(xiao.Say("炼制凝血散"), Replies("\r\n炼制失败！\r\n获得[药渣]*1\r\n----------------"
                                              "\r\n炼制凝血散提高1%\r\n当前凝血散成功率：6%"));
  EXPECT_THAT(xiao.Say("炼制凝血散"),
              Replies("\r\n炼制成功！\r\n恭喜您成功晋升为[一品炼药师]！\r\n获得[凝血散]*1"
                      "\r\n----------------\r\n丹方凝血散炼制成功率提高5%"
                      "\r\n当前凝血散炼制成功率：11%"));
  EXPECT_THAT(xiao.Say("炼制凝血散"),
              Replies("\r\n炼制成功！\r\n获得[凝血散]*1\r\n----------------"
                      "\r\n丹方凝血散炼制成功率提高5%\r\n当前炼制凝血散成功率：16%"));
  for (const auto& [item, count] :
       {std::pair{"凝血草", 28}, {"活气果", 7}, {"罂粟花", 14}, {"凝血散", 2}, {"药渣", 1}}) {
    EXPECT_EQ(xiao.Count(item), count) << item;
  }
  EXPECT_EQ(xiao.Get(kAlchemistGrade), "一品炼药师");
  EXPECT_EQ(xiao.Get(kSoul), 0);
  ExpectRefusals(*this, xiao,
                 {{"炼制凝血散", "\r\n【无法炼制】\r\n灵魂力不足，炼制该丹药需消耗5点灵魂力"}});
}

TEST_F(Alchemy, TheChanceStopsAtAHundred) {
  WillRoll({100, 98, 100});
  EXPECT_THAT(xiao.With(kChance, 99).Say("炼制凝血散"),
              Answers("[药渣]*1\r\n----------------\r\n当前凝血散成功率：100%"));
  EXPECT_THAT(xiao.With(kChance, 98).Say("炼制凝血散"),
              Answers("-\r\n当前凝血散成功率：100%\r\n<注>可炼制更高品阶的丹药晋升丹品哦"));
  EXPECT_THAT(xiao.Say("炼制凝血散"), Answers("-\r\n当前丹方凝血散炼制成功率：100%\r\n<注>"));
  EXPECT_EQ(xiao.Get(kChance), 100);
}

TEST_F(Alchemy, AGradeReachesOneTierAboveItself) {
  Learn("帝王丹");
  xiao.With(kSoul, 10000).With("邪魂妖果", 1).With("九阶风系魔核", 1).With("九阶水系魔核", 1);
  ExpectRefusals(*this, xiao.With(kAlchemistGrade, "七品炼药师"), {{"炼制帝王丹", kTooHigh}});
  ExpectRefusals(*this, xiao.With(kAlchemistGrade, "学徒"), {{"炼制凝血散", kTooHigh}});
  xiao.With(kAlchemistGrade, "八品炼药师").Say("炼制帝王丹");
  EXPECT_EQ(xiao.Get(kAlchemistGrade), "九品炼药师");
  EXPECT_EQ(xiao.Get(kSoul), 0);
}

TEST_F(Alchemy, ARefusalSpendsNothing) {
  ExpectRefusals(*this, xiao.With("罂粟花", 1),
                 {{"炼制", "\r\n【指令错误】\r\n请检查丹药名称是否正确！"},
                  {"炼制 凝血散", "\r\n【指令错误】\r\n请检查丹药名称是否正确！"},
                  {"丹方", "\r\n【指令错误】\r\n请确认输入丹药名是否正确！"},
                  {"生骨丹丹方", "\r\n您还未拥有该丹药的丹方，无法查看炼制材料！"},
                  {"炼制生骨丹", kNotLearnt},
                  {"炼制凝血", kNotLearnt},
                  {"炼制凝血散", "\r\n炼药原材料不足！\r\n凝血散=凝血草*4+活气果*1+罂粟花*2"},
                  {"好丹药", ""}});
  EXPECT_THAT(xiao.With(kCauldron, kNone).Say("炼制凝血散"),
              Replies("\r\n缺少炼药药鼎，无法炼药！"));
  EXPECT_THAT(xiao.With(kFlame, kNone).Say("炼制凝血散"), Answers("缺少炼药火焰与药鼎，"));
  EXPECT_THAT(xiao.With(kCareer, kCultivator).Say("炼制凝血散"), Answers("您不是炼药师，无法炼制"));
  EXPECT_THAT(xiao.Say("炼药"), Replies("\r\n您不是炼药师，无法查看该界面！"));
}

TEST_F(Alchemy, AnOwnersRecipeMayHaveAnyLengthButMustBeReadable) {
  for (const char* recipe : {"", "凝血草", "凝血草*4+", "凝血草*-4", "凝血草*4活气果*1", "*1",
                             "凝血草*99999999999999999999", "凝血草*30+凝血草*11"}) {
    Store(kRecipe, "凝血散", recipe);
    ExpectRefusals(*this, xiao, {{"炼制凝血散", Join("\r\n炼药原材料不足！\r\n凝血散=", recipe)}});
  }
  Store(kRecipe, "凝血散", "凝血草*12+活气果*1+罂粟花*2+复活石*10");
  EXPECT_THAT(xiao.Say("炼制凝血散"), Answers("炼制成功"));
  EXPECT_EQ(xiao.Count("凝血草"), 28);
  EXPECT_EQ(xiao.Count("复活石"), 0);
}

TEST_F(Alchemy, ShowsWhatHasBeenLearnt) {
  Learn("帝王丹");
  EXPECT_THAT(
      xiao.Say("炼药"),
      Replies("\r\n----------------\r\n当前丹品：无\r\n火    焰：斗气火焰\r\n药    鼎：新手药鼎"
              "\r\n----------------\r\n已拥有丹方：\r\n凝血散|帝王丹"
              "\r\n----------------\r\n<可用指令>\r\n查看+丹药名\r\n炼制+丹药名"));
  EXPECT_THAT(
      xiao.With(kCareer, kCultivator).Say("帝王丹丹方"),
      Replies("\r\n九阶丹药：\r\n炼制材料：\r\n帝王丹=邪魂妖果*1+九阶风系魔核*1+九阶水系魔核*1"));
}

TEST_F(Alchemy, TheRecipeViewPassesItsNameOnUnlessThatIsAFightWord) {
  EXPECT_THAT(xiao.Say("查看凝血散丹方"),
              testing::AllOf(Answers("请确认输入丹药名是否正确"), Answers("凝血散：一品丹药")));

  // A button trigger shows which text the message ended up with.
  const auto before = xiao.With(kMonsterHealth, 500).With(kSkillSlots[0], "吸掌").Get(kQi);
  for (const std::string word : {"攻击", "斗技1"}) {
    Store(TextField{kButtonFile, word + "丹方"}, kGroupButtonKey, "as-sent");
    EXPECT_THAT(xiao.Say(word + "丹方").keyboards, testing::ElementsAre("as-sent")) << word;
  }
  EXPECT_EQ(xiao.Get(kMonsterHealth), 500);
  EXPECT_EQ(xiao.Get(kQi), before);
}

}  // namespace
}  // namespace xinghe
