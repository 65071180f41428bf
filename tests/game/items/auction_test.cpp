/*
 * Runs sales between a seller and a buyer who stand in the auction house, through listing,
 * browsing, searching, buying and withdrawing. The house's own lots fill slots 1 to 5, so the
 * first lot a player lists gets slot 6, and the tests count on that number. Goods leave the bag
 * when listed and come out again by purchase or withdrawal, while gold goes from buyer to seller
 * at the sale. Replies, notices, holdings and stored lots are all checked.
 */
#include "game/items/refusals.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBadCount[] = "\r\n【上架失败】\r\n该物品背包内上架数量不足或数量错误！";
constexpr char kNotYours[] = "\r\n该物品不是您上架的物品哦！";
constexpr char kListHeading[] =
    "\r\n----------------\r\n☆米特尔拍卖场☆\r\n编号.[种类]物品名-[出售方]\r\n----------------\r\n";

std::string CannotPay(Number gold) {
  return Join("\r\n----------------\r\n雅妃：\r\n客官，您的金币不足了哦！\r\n\r\n金币余额：", gold);
}

// The slot numbers in a list, as in "6 7 8".
std::string SlotsIn(const Response& response) {
  std::vector<std::string_view> slots;
  for (const std::string_view line : Split(response.answers.at(0), "\r\n")) {
    // A lot's line starts with its slot number and a dot. The heading also has a dot, but 编号
    // before it is not a number, so it is left out.
    if (IsAllDigits(TextBeforeSeparator(line, ".")))
      slots.push_back(TextBeforeSeparator(line, "."));
  }
  return JoinWith(" ", slots);
}

class Auction : public GameTest {
 protected:
  void ListLots(int count) {
    // Each lot takes one 龙晶 from the seller's 30, so a test can list at most 30 of them. Every lot
    // costs 5 gold.
    for (int i = 0; i < count; ++i) seller.Say("拍卖上架龙晶*1*5");
  }

  TestPlayer seller = NewPlayer("萧炎").With(kLocation, "米特尔拍卖场").With("龙晶", 30);
  TestPlayer buyer = NewPlayer("薰儿").With(kLocation, "米特尔拍卖场").With(kGold, 11000);
};

TEST_F(Auction, ASaleMovesGoodsAndGoldAndFreesTheSlot) {
  // The price is for the whole lot: 700 gold buys all 30, and the buyer's 11000 drop to 10300.
  EXPECT_THAT(seller.Say("拍卖上架龙晶＊30＊700"),
              Replies("\r\n【上架成功】\r\n上架物品：龙晶\r\n上架编号：6"
                      "\r\n上架数量：30\r\n上架价格：700"));
  EXPECT_EQ(seller.Count("龙晶"), 0);
  EXPECT_THAT(buyer.Say("查看拍卖2"),
              Replies(Join(kListHeading, "6.[材料]龙晶-[100001]\r\n总价：700[数量30]",
                           "\r\n----------------\r\n发送 拍卖购买+物品编号"
                           "\r\n查看拍卖+页数\r\n当前第2|共2页")));

  // A space, a leading zero and a trailing 号 do not keep the number from being read as slot 6.
  const Response sale = buyer.Say("拍卖购买 06号");
  EXPECT_THAT(sale, Replies("\r\n【购买成功】\r\n获得物品：[龙晶]*30\r\n金币余额：10300"
                            "\r\n----------------\r\n雅妃：\r\n客官，欢迎您下次再来哦！"));
  EXPECT_THAT(
      sale.notices,
      ElementsAre(Response::Notice(
          seller.id(),
          "To：萧炎\r\n【出售成功】\r\n雅菲：\r\n客观，已经顺利为您出售物品了，欢迎您下次再来哦！"
          "\r\n出售物品：[龙晶]*30\r\n出售金币：700\r\n金币余额：700")));
  EXPECT_EQ(buyer.Count("龙晶"), 30);
  // A slot that has been sold from says so, while one that was never used gives no answer, as
  // 拍卖购买7 shows in ARefusalChangesNothing.
  EXPECT_THAT(buyer.Say("拍卖购买6"), Answers("该物品已被人买走了哦，再看看其他商品吧！"));
  EXPECT_THAT(seller.Say("拍卖下架6"), Answers("该物品已被人买走了哦！\r\n\r\n<可用指令>"));

  // The freed slot 6 is used again. The notice setting of 1 silences the message to the seller but
  // not his payment: 700 and 9 make 709.
  seller.With("黑铁片", 1).With(NumberField{kNoticeFile, "拍卖场"}, 1).Say("拍卖上架黑铁片*1*9");
  EXPECT_EQ(Stored(kLotListing, "6"), "[物品]黑铁片-[100001]");
  EXPECT_THAT(buyer.Say("拍卖购买6").notices, IsEmpty());
  EXPECT_EQ(seller.Count(kGold), 709);
}

TEST_F(Auction, ASellerGetsHisOwnLotBackAtNoCost) {
  seller.With(kGold, kFullHolding).Say("拍卖上架龙晶*10*500");
  seller.Say("拍卖上架龙晶*20*500");
  // Buying his own lot takes 500 gold from the seller and gives it back, so a balance already at
  // the limit must neither change nor overflow.
  EXPECT_THAT(seller.Say("拍卖购买6"), Answers(Join("金币余额：", kFullHolding)));
  EXPECT_THAT(seller.Say("拍卖下架7"), Replies("\r\n【下架成功】\r\n物品已放入纳戒。"));
  // Withdrawing the same lot again must not hand out its goods twice: 10 bought back and 20
  // withdrawn make 30.
  seller.Say("拍卖下架7");
  EXPECT_EQ(seller.Count("龙晶"), 30);
  EXPECT_EQ(seller.Count(kGold), kFullHolding);
}

TEST_F(Auction, HouseLotsNeverRunOutButASkillSellsOnce) {
  // Lot 2 gives ten fruits per purchase and stays on sale.
  buyer.Say("拍卖购买2");
  buyer.Say("拍卖购买2");
  EXPECT_EQ(buyer.Count("活气果"), 20);
  EXPECT_THAT(buyer.Say("拍卖购买3"),
              Replies("\r\n【购买成功】\r\n获得物品：斗技[吹火掌]"
                      "\r\n斗技已放入纳戒中，可发送[纳戒斗技]查看\r\n金币余额：0"
                      "\r\n----------------\r\n雅妃：\r\n客官，欢迎您下次再来哦！"));
  EXPECT_EQ(buyer.Get(kSkillBooks), "吹火掌|");
  // The gold is topped up to 5000, so the second purchase of the skill is refused because the book
  // is owned, not because the purse is empty.
  ExpectRefusals(*this, buyer.With(kGold, 5000),
                 {{"拍卖购买3", "\r\n您已购买过该商品了哦，不需要重复购买。"},
                  {"拍卖购买4", CannotPay(5000)}});
}

TEST_F(Auction, EveryLotIsOnExactlyOnePage) {
  EXPECT_THAT(buyer.Say("进入拍卖场"), Answers("查看拍卖+页数\r\n当前第1页|共1页"));
  ListLots(6);
  EXPECT_EQ(SlotsIn(buyer.Say("进入拍卖场")), "1 2 3 4 5");
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖2")), "6 7 8 9 10 11");
  ExpectRefusals(
      *this, buyer,
      {{"查看拍卖1", ""}, {"查看拍卖", ""}, {"查看拍卖3", "\r\n【指令错误】\r\n没有该页面"}});

  // Thirteen lots now fill slots 6 to 18, and the pages hold five, six and two of them.
  ListLots(7);
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖2")), "6 7 8 9 10");
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖3")), "11 12 13 14 15 16");
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖4")), "17 18");
  // With slot 7 empty the lots are divided anew: 11 leaves page 3, and 17 and 18 join it from page
  // 4. A page is therefore not tied to fixed slot numbers.
  seller.Say("拍卖下架7");
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖3")), "12 13 14 15 16 17 18");
}

TEST_F(Auction, ASearchShowsTheFirstEightLotsOfAnItem) {
  EXPECT_THAT(buyer.Say("拍卖搜索龙晶"),
              Replies(Join(kListHeading, "\r\n----------------\r\n发送 拍卖购买+物品编号")));
  // Nine lots fill slots 6 to 14, so the last one is left out of the result.
  ListLots(9);
  const Response found = buyer.Say("拍卖搜索龙晶");
  EXPECT_EQ(SlotsIn(found), "6 7 8 9 10 11 12 13");
  EXPECT_THAT(found, Answers("13.[材料]龙晶-[100001]\r\n总价：5[数量1]\r\n----------------"));
  EXPECT_EQ(SlotsIn(buyer.Say("拍卖搜索活气果")), "1 2");
}

TEST_F(Auction, ARefusalChangesNothing) {
  constexpr char kBadName[] =
      "\r\n【指令错误】\r\n请检查物品名称是否正确！若正确则该物品无法上架！";
  constexpr char kBadPrice[] = "\r\n【上架失败】\r\n上架物品拍卖价格设置有误！";
  ListLots(1);
  // One of the 30 龙晶 is already listed, so offering 30 is one too many. The price
  // 18446744073709551617 is 2^64 + 1 and would become 1 if it were cut to 64 bits. With 4 gold the
  // seller cannot even buy back his own lot at 5.
  ExpectRefusals(*this, seller.With(kGold, 4),
                 {{"拍卖上架龙晶", ""},
                  {"拍卖上架 龙晶*1*1", kBadName},
                  {"拍卖上架金币余额*1*1", kBadName},
                  {"拍卖上架龙晶*1", kBadCount},
                  {"拍卖上架龙晶*30*1", kBadCount},
                  {"拍卖上架龙晶*-1*1", kBadCount},
                  {"拍卖上架龙晶*1*0", kBadPrice},
                  {"拍卖上架龙晶*1*18446744073709551617", kBadPrice},
                  {"拍卖搜索吹火掌", "\r\n【指令错误】\r\n请检查物品名称是否正确！"},
                  {"拍卖购买0", ""},
                  {"拍卖购买7", ""},
                  {"拍卖购买6", CannotPay(4)},
                  {"拍卖下架4", ""},
                  {"拍卖下架5", kNotYours},
                  {"拍卖下架7", kNotYours}});
  ExpectRefusals(*this, buyer, {{"拍卖下架6", kNotYours}});
}

TEST_F(Auction, NothingIsDeliveredThatWouldNotFit) {
  ListLots(1);
  seller.With(kGold, kFullHolding).With("龙晶", kFullHolding);
  // The seller has gold enough, but the 龙晶 would push his holding past the limit, so both ways of
  // getting the lot back are refused.
  ExpectRefusals(*this, seller, {{"拍卖下架6", kBadCount}, {"拍卖购买6", CannotPay(kFullHolding)}});
  // The buyer could pay 5 out of 11000. It is the seller's full purse that has no room for the
  // price, and the buyer still gets the refusal for lack of gold.
  ExpectRefusals(*this, buyer, {{"拍卖购买6", CannotPay(11000)}});
}

TEST_F(Auction, ADamagedLotIsNotOnSaleAndHidesNoOther) {
  // Slots 6 to 9 are each damaged in a different way: an unreadable listing, a bracket inside the
  // name, a negative price and a negative count. Slot 10 stays whole and must still be shown.
  ListLots(5);
  Store(kLotListing, "6", "乱码");
  Store(kLotListing, "7", "[材料]龙]晶-[100001]");
  Store(kLotPriceLine, "8", "总价：-5[数量1]");
  Store(kLotPriceLine, "9", "总价：5[数量-1]");
  ExpectRefusals(*this, buyer,
                 {{"拍卖购买6", ""}, {"拍卖购买7", ""}, {"拍卖购买8", ""}, {"拍卖购买9", ""}});
  EXPECT_EQ(SlotsIn(buyer.Say("查看拍卖2")), "10");
}

}  // namespace
}  // namespace xinghe
