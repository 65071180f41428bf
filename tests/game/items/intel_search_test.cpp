/*
 * Buys information about materials and players at the 情报收集处, and follows the gold paid for it. A
 * material costs 10000 and a player 50000. A text with a star in it is taken as a search for a
 * player, any other as a search for a material.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

class IntelSearch : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "情报收集处");
  TestPlayer xun = NewPlayer("薰儿");
};

TEST_F(IntelSearch, TellsWhereAMaterialDrops) {
  EXPECT_THAT(xiao.With(kGold, 20000).Say("情报搜索凝血草"),
              Replies("\r\n----------------\r\n·物品名称：凝血草"
                      "\r\n·掉落地点：\r\n山崖之巅【LV2】\r\n萧家后山【LV10】"
                      "\r\n·可用于炼制丹药：\r\n凝血散【一品】\r\n生骨丹【二品】"
                      "\r\n----------------\r\n搜索成功！\r\n金币余额：10000"));
  // 黑铁片 has no drop place and no pill to show, yet the search succeeds and costs the remaining
  // 10000.
  EXPECT_THAT(xiao.Say("情报搜索黑铁片"), Answers("·掉落地点：\r\n\r\n·可用于炼制丹药：\r\n\r\n-"));
  EXPECT_EQ(xiao.Count(kGold), 0);
  ExpectRefusals(*this, xiao.With(kGold, 9999),
                 {{"情报搜索凝血草", "\r\n----------------\r\n金币不足！\r\n金币余额：9999"}});
}

TEST_F(IntelSearch, TellsWhereAPlayerIs) {
  xiao.With(kGold, 99999);
  // 99999 less 50000 leaves 49999, one gold short of a second search.
  EXPECT_THAT(xiao.Say("情报搜索＊" + xun.id()),
              Replies("\r\n----------------\r\n账号：100002\r\n名称：薰儿\r\n性别：男\r\n等级：LV1"
                      "\r\n境界：一段斗气\r\n丹品：无\r\n位置：山崖之巅"
                      "\r\n----------------\r\n搜索成功！\r\n金币余额：49999"));
  EXPECT_THAT(xiao.Say("情报搜索*" + xun.id()), Answers("金币不足！\r\n金币余额：49999"));
}

TEST_F(IntelSearch, ChargesNothingForAnUnknownSubject) {
  const auto unregistered = [](const char* id) {
    return Join("\r\n----------------\r\n该账号【", id, "】无游戏信息，尚未注册！");
  };
  Store(TextField{kRegistry}, "3", kNone);
  // He holds exactly the price of a player search, so no refusal here comes from a lack of gold.
  // The first character is dropped before the id is looked up, whatever it is: 凝血草*1 asks for
  // 血草*1.
  ExpectRefusals(*this, xiao.With(kGold, 50000),
                 {{"情报搜索", ""},
                  {"情报搜索复活石", ""},
                  {"情报搜索*无", unregistered("无")},
                  {"情报搜索 *100002", unregistered("*100002")},
                  {"情报搜索凝血草*1", unregistered("血草*1")},
                  {"情报搜索1＊", unregistered("")}});
}

}  // namespace
}  // namespace xinghe
