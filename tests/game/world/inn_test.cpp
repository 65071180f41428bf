/*
 * Orders meals at the inn with scripted dice: the first roll picks an attribute bonus or a gift,
 * and a gift of gold or points takes a second roll for its amount. Location, gold and a daily
 * count of ten meals decide whether an order is served.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

constexpr char kGift[] = "\r\n神秘人：\r\n斗气大陆，实力为尊。\r\n获得物品：";

class Inn : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "云来客栈");
};

TEST_F(Inn, ServesAnyoneWhoIsThere) {
  EXPECT_THAT(xiao.With(kMeditationState, 1).Say("进入客栈"),
              Replies("\r\n----------------\r\n     ☆云来客栈☆\r\n店小二：\r\n客官您要点什么？"
                      "\r\n1.【杏仁豆腐】--1000金币\r\n2.【清蒸玉兰片】--6000金币"
                      "\r\n3.【珍珠鱼丸】--40000金币\r\n4.【凤尾鱼翅】--500000金币"
                      "\r\n<可用指令>\r\n点菜+编号"));
  // The gold would pay for the first dish, so the silence is due to the place alone.
  xiao.With(kLocation, "药材店").With(kGold, 1000);
  EXPECT_THAT(xiao.Say("进入客栈"), IsSilent());
  EXPECT_THAT(xiao.Say("点菜1"), IsSilent());
}

TEST_F(Inn, AMealRaisesAnAttributeOrBringsAGift) {
  // Exactly the price of the three meals that follow, which leaves the 600 of the gift as the
  // whole balance.
  xiao.With(kGold, 40000 + 500000 + 1000);
  WillRoll({14});
  EXPECT_THAT(xiao.Say("点菜3"),
              Replies("\r\n店小二：\r\n客官，饭菜可还可口？\r\n获得加成：防御力+50"));
  EXPECT_EQ(xiao.Get(kDefence), 100);

  WillRoll({18});
  EXPECT_THAT(xiao.Say("点菜4"), Replies(Join(kGift, "【伴生紫晶源】*1")));
  EXPECT_EQ(xiao.Count("伴生紫晶源"), 1);

  WillRoll({7, 600});
  EXPECT_THAT(xiao.Say("点菜1"), Replies(Join(kGift, "金币余额+600")));
  EXPECT_EQ(xiao.Count(kGold), 600);

  WillRoll({6, 15});
  EXPECT_THAT(xiao.With(kGold, 6000).Say("点菜2"), Replies(Join(kGift, "点券余额+15")));
  EXPECT_THAT(platform.dice.ranges,
              testing::ElementsAre(testing::Pair(1, 13), testing::Pair(5, 15)));
  EXPECT_EQ(xiao.Count(kPoints), 15);
}

TEST_F(Inn, RefusesThePoorAndAnEleventhMeal) {
  // One coin short and one meal left. The refusal must not use up that meal, since the next order
  // is served as the tenth.
  xiao.With(kGold, 999).With(kMealsToday, 9);
  const auto before = Files();
  EXPECT_THAT(xiao.Say("点菜1"), Replies("\r\n金币余额不足！\r\n金币余额：999"));
  EXPECT_EQ(Files(), before);

  EXPECT_THAT(xiao.With(kGold, 1000).Say("点菜1"), Answers("攻击力+5"));
  // No gold is left either, so the reply shows that the daily limit is checked before the price.
  EXPECT_THAT(xiao.Say("点菜1"), Replies("\r\n次数已用完，明天再来吧！"));
  Wait(24 * 3600);
  EXPECT_THAT(xiao.With(kGold, 1000).Say("点菜1"), Answers("攻击力+5"));
}

}  // namespace
}  // namespace xinghe
