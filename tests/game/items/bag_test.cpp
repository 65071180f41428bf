/*
 * Checks the lists a player gets of his items, materials and skill books, both filled and empty.
 * Holdings are written straight to the store with With, and the replies show which of them each
 * list picks up and in what order.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using Bag = GameTest;

TEST_F(Bag, ListsWhatIsHeldInCatalogueOrder) {
  const auto xiao = NewPlayer("萧炎");
  // 夺天丹 is stored first but listed last, the negative 传送石 is left out, and 黑铁片 appears under both
  // items and materials.
  xiao.With("夺天丹", 1).With("黑铁片", 2).With("传送石", -4).With("紫火", 1).With("龙晶", 7);
  EXPECT_THAT(xiao.Say("纳戒道具"),
              Replies("\r\n----------------\r\n1.[复活石]*10\r\n2.[黑铁片]*2\r\n3.[夺天丹]*1"
                      "\r\n----------------\r\n当前第1页|共1页"
                      "\r\n<可用指令>\r\n使用+物品名\r\n使用+物品名*数量"));
  EXPECT_THAT(xiao.Say("纳戒材料"),
              Replies("\r\n----------------\r\n1.[黑铁片]*2\r\n2.[龙晶]*7"
                      "\r\n----------------\r\n<提示>Boss级魔兽可获得极品材料！"));
  // The separator after the last book may be missing without changing the list.
  for (const char* books : {"碎石掌|爆步|", "碎石掌|爆步"}) {
    EXPECT_THAT(xiao.With(kSkillBooks, books).Say("纳戒斗技"),
                Replies("\r\n----------------\r\n可装备斗技：\r\n碎石掌|爆步"
                        "\r\n----------------\r\n<可用指令>\r\n装备斗技+斗技名"));
  }
  EXPECT_THAT(xiao.Say("纳戒"), IsSilent());
}

TEST_F(Bag, AnEmptyOneSaysSo) {
  // A new player starts with ten 复活石, so they have to be cleared before the bag is empty.
  const auto xiao = NewPlayer("萧炎").With("复活石", 0);
  EXPECT_THAT(xiao.Say("纳戒道具"), Answers("您的背包为空！\r\n----------------\r\n<可用指令>"));
  EXPECT_THAT(xiao.Say("纳戒材料"), Answers("您的背包为空！\r\n----------------\r\n<提示>"));
  EXPECT_THAT(xiao.Say("纳戒斗技"), Answers("可装备斗技：\r\n\r\n----------------"));
}

}  // namespace
}  // namespace xinghe
