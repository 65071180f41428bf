/*
 * Sends goods and gold from one player to another, and checks both holdings, the sender's reply
 * and the notice to the receiver. The two commands share their player lookup failures, but goods
 * also need a name that may be given away. Later steps build on the balances left by earlier ones.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Ruled(std::string_view text) { return Join("\r\n----------------\r\n", text); }

class Gifts : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎", "A1").With(kGold, 100).With("龙晶", 3);
  TestPlayer xun = NewPlayer("薰儿", "B2");
};

TEST_F(Gifts, GoodsMoveAndTheReceiverIsTold) {
  const Response gift = xiao.Say("赠送 B　2＊龙晶＊3");
  EXPECT_THAT(gift, Replies(Ruled("赠送成功！\r\n赠送账号：B2\r\n赠送物品：【龙晶】*3")));
  EXPECT_THAT(gift.notices,
              ElementsAre(Response::Notice(
                  "B2", "To：薰儿\r\n【收到物品】\r\n赠送账号：A1\r\n赠送物品：【龙晶】*3")));
  EXPECT_EQ(xiao.Count("龙晶"), 0);
  EXPECT_EQ(xun.Count("龙晶"), 3);

  // A setting of 1 stops the notice but not the gift: ten stones from the start and one more make
  // 11.
  xun.With(NumberField{kNoticeFile, "赠送"}, 1);
  EXPECT_THAT(xiao.Say("赠送B2*复活石*1").notices, IsEmpty());
  EXPECT_EQ(xun.Count("复活石"), 11);
}

TEST_F(Gifts, GoldMovesAndTheReceiverIsTold) {
  const Response transfer = xiao.Say("转账B2*60");
  EXPECT_THAT(transfer, Replies(Ruled("转账成功！\r\n转账账号：B2\r\n转账数量：60金币")));
  EXPECT_THAT(transfer.notices,
              ElementsAre(Response::Notice(
                  "B2", "To：薰儿\r\n【收到转账】\r\n转账账号：A1\r\n转账数量：60金币")));

  xun.With(NumberField{kNoticeFile, "转账"}, 1);
  EXPECT_THAT(xiao.Say("转账B2*1").notices, IsEmpty());
  // Sending his whole balance to himself succeeds and leaves it as it was, at 100 - 60 - 1 = 39.
  EXPECT_THAT(xiao.Say("转账A1*39"), Answers("转账成功"));
  EXPECT_EQ(xiao.Count(kGold), 39);
  EXPECT_EQ(xun.Count(kGold), 61);
}

TEST_F(Gifts, ARefusalChangesNothing) {
  const std::string no_such_player = Ruled("请检查账号是否有误，或该账号未注册游戏！");
  // An entry in the registry is not enough to make its text a player: neither kNone nor an id with
  // an equals sign can be sent anything.
  Store(TextField{kRegistry}, "3", kNone);
  Store(TextField{kRegistry}, "4", "C=3");
  xun.With(kGold, kFullHolding).With("龙晶", kFullHolding);
  // The receiver is full of both gold and 龙晶, so even an amount of 1 is refused. The sender's
  // shortage comes first: 4 of his 3 龙晶 and 101 of his 100 gold get the shortage reply instead.
  ExpectRefusals(*this, xiao,
                 {{"赠送B2", ""},
                  {"转账B2", ""},
                  {"赠送无*龙晶*1", no_such_player},
                  {"转账无*1", no_such_player},
                  {"转账C=3*1", no_such_player},
                  {"转账 B2*1", no_such_player},
                  {"赠送B2*龙晶＊1", Ruled("该物品【】无法赠送，请检查是否正确！")},
                  {"赠送B2* 龙晶*1", Ruled("该物品【 龙晶】无法赠送，请检查是否正确！")},
                  {"赠送B2*金币余额*1", Ruled("该物品【金币余额】无法赠送，请检查是否正确！")},
                  {"赠送B2*复活石*-1", Ruled("赠送数量最小为1！")},
                  {"赠送B2*龙晶*4", Ruled("该物品【龙晶】数量不足，无法赠送！")},
                  {"赠送B2*龙晶*1", Ruled("赠送数量最小为1！")},
                  {"转账A1*18446744073709551617", Ruled("转账数量最少为1金币！")},
                  {"转账B2*101", Ruled("转账金币余额不足！\r\n金币余额：100")},
                  {"转账B2*1", Ruled("转账数量最少为1金币！")}});
}

}  // namespace
}  // namespace xinghe
