/*
 * Buys from the shops of three places and sells materials back, checking prices, VIP terms and
 * balances. What can be bought depends on where the player stands, while selling back also works
 * away from the shops. Purchases use the price in the store, which some tests replace to get round
 * sums or to force an overflow.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

class Shops : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "药材店");
};

TEST_F(Shops, EachShowsItsOwnWares) {
  EXPECT_THAT(
      xiao.Say("查看商品"),
      Replies("\r\n----------------\r\n☆==商品购买==☆\r\n洗骨花--200金币\r\n黑铁片--1000金币"
              "\r\n紫叶兰草--400金币\r\n二阶水系魔核--1000金币"
              "\r\n----------------\r\n<可用指令>\r\n购买+物品名*数量"));
  EXPECT_THAT(xiao.With(kLocation, "萧家坊市").Say("查看商品"), Answers("☆\r\n\r\n蛇涎果--200"));
  EXPECT_THAT(
      xiao.With(kLocation, "汇客交易").Say("查看商品"),
      Answers("海魔炎--20000金币\r\n----------------\r\n<可用指令>\r\n查看+丹药名\r\n购买"));
  // There is no shop here, so both commands stay unanswered. The limit of 100 is checked before
  // the place, which is why 101 still gets a reply.
  ExpectRefusals(*this, xiao.With(kLocation, "府邸"),
                 {{"查看商品", ""},
                  {"购买洗骨花*1", ""},
                  {"购买洗骨花*101", "\r\n【购买失败】\r\n最大购买数量为100！"}});
}

TEST_F(Shops, ChargeTheStoredPriceLessTheVipDiscount) {
  Store(kShopPrice, "黑铁片", 7);
  // The count is read as 100 in spite of the space, and 100 times the stored 7 is 700.
  EXPECT_THAT(xiao.With(kGold, 700).Say("购买黑铁片＊1 00"),
              Replies("\r\n【购买成功】\r\n获得【黑铁片】*100\r\n消耗金币：700\r\n金币余额：0"));
  EXPECT_EQ(xiao.Count("黑铁片"), 100);

  struct Case {
    const char* place;
    Number vip_level;
    const char* order;
    Number cost;
  };
  // At level 6 the 药材店 takes 980 for goods worth 1400, which is 70 percent. 汇客交易 has a scale of
  // its own, with 2000, 1800 and 1200 for the same pill at levels 2, 3 and 6. Level 7 pays the
  // full 200.
  const Case cases[] = {
      {"药材店", 6, "洗骨花*7", 980},    {"萧家坊市", 1, "蛇涎果*1", 180},
      {"汇客交易", 2, "凝血散*1", 2000}, {"汇客交易", 3, "凝血散*1", 1800},
      {"汇客交易", 6, "凝血散*1", 1200}, {"药材店", 7, "洗骨花*1", 200},
  };
  for (const Case& row : cases) {
    // The gold is set back to 2000 for every row, so the expected balance depends on that row
    // alone.
    xiao.With(kLocation, row.place).With(kVipLevel, row.vip_level).With(kGold, 2000);
    EXPECT_THAT(
        xiao.Say(Join("购买", row.order)),
        Answers(Join("消耗金币：", row.cost, "【VIP折扣】\r\n金币余额：", 2000 - row.cost)));
  }
}

TEST_F(Shops, ARefusedPurchaseChangesNothing) {
  constexpr char kTooMany[] = "\r\n【购买失败】\r\n最大购买数量为100！";
  xiao.With(kVipLevel, 6).With(kGold, 190).With("黑铁片", kFullHolding);
  Store(kShopPrice, "紫叶兰草", kFullHolding);
  // At level 6 the flower would cost 140, but the purse must cover the full 200, so 190 gold is 10
  // short. Two 紫叶兰草 at the largest price overflow the sum, and one more 黑铁片 overflows the holding;
  // both get the reply for too many.
  ExpectRefusals(*this, xiao,
                 {{"购买洗骨花", ""},
                  {"购买洗骨花*0", ""},
                  {"购买洗骨花*18446744073709551617", kTooMany},
                  {"购买紫叶兰草*2", kTooMany},
                  {"购买黑铁片*1", kTooMany},
                  {"购买 洗骨花*1", "\r\n【购买失败】\r\n物品名错误！"},
                  {"购买凝血散*1", "\r\n【购买失败】\r\n物品名错误！"},
                  {"购买洗骨花*1", "\r\n您的购买金币不足。\r\n还差10金币"}});
}

TEST_F(Shops, BuyMaterialsBackAnywhere) {
  xiao.With(kLocation, "府邸").With("药渣", 3).With("洗骨花", 100000001);
  const Response prices = xiao.Say("回收价格");
  EXPECT_THAT(prices, Answers("\r\n----------------\r\n☆==回收价格==☆\r\n洗骨花--200金币\r\n"));
  EXPECT_THAT(prices, Answers("\r\n六阶火系魔核--0金币\r\n药渣--10金币\r\n----------------"));

  EXPECT_THAT(xiao.Say("回收药渣＊3"), Replies("\r\n【回收成功】\r\n回收物品：药渣\r\n回收数量：3"
                                               "\r\n回收单价：10金币\r\n回收总价：30金币"));
  xiao.With(kVipLevel, 1);
  // The VIP bonus of 5 percent turns 200 into 210.
  EXPECT_THAT(xiao.Say("回收洗骨花*1"), Answers("回收总价：210金币【VIP加成】"));
  xiao.Say("回收洗骨花*100000000");
  // 30 and 210 from the first two sales and 100000000 times 210 from the last make 21000000240.
  EXPECT_EQ(xiao.Count(kGold), 21000000240);
  EXPECT_EQ(xiao.Count("洗骨花"), 0);
}

TEST_F(Shops, BuyBackOnlyAnExactNameForASumThatFits) {
  const auto unknown = [](const char* name) {
    return Join("\r\n该物品【", name, "】无法回收，或物品名称不正确！");
  };
  xiao.With("洗骨花", 5).With("龙晶", 1).With("药渣", kFullHolding).With(kVipLevel, 6);
  // Spaces, line breaks and a stray byte all spoil the name, although the reply leaves that byte
  // out. For kFullHolding / 11 the plain sum at 10 gold each would still fit, so it is the VIP
  // bonus that makes it too large.
  ExpectRefusals(*this, xiao,
                 {{"回收洗骨花", ""},
                  {"回收 洗骨花*5", unknown(" 洗骨花")},
                  {"回收\r\n洗骨花*5", unknown("\r\n洗骨花")},
                  {"回收洗骨花 *5", unknown("洗骨花 ")},
                  {"回收洗骨花\xB0*5", unknown("洗骨花")},
                  {"回收龙晶*1", unknown("龙晶")},
                  {"回收洗骨花*-1", "\r\n回收数量错误！"},
                  {"回收洗骨花*6", "\r\n该物品【洗骨花】数量不足！"},
                  {Join("回收药渣*", kFullHolding), "\r\n回收数量错误！"},
                  {Join("回收药渣*", kFullHolding / 11), "\r\n回收数量错误！"}});
  // One 药渣 is sold for a small sum, but a full purse has no room for it.
  ExpectRefusals(*this, xiao.With(kGold, kFullHolding), {{"回收药渣*1", "\r\n回收数量错误！"}});
}

}  // namespace
}  // namespace xinghe
