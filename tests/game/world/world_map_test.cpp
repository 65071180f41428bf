/*
 * Covers the map commands and the return to town. The plain map names the region of the player's
 * stored place, the four outer maps open by level, and the way back works from wherever the player
 * stands.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class WorldMap : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(WorldMap, NamesTheRegionOfThePlayersPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"府邸", "乌坦城"}, {"我的府邸", "乌坦城"}, {"萧炎府邸", "乌坦城"}, {"青山镇", "城西"},
      {"蛇岛", "城东"},   {"枫城", "城北"},       {"丹塔", "城南"},       {"天北城", "城南"},
      {"蛮荒镇", "城南"}, {"BOSS领地", "秘境"},
  };
  for (const auto& [place, region] : cases) {
    EXPECT_THAT(xiao.With(kLocation, place).Say("地图"), AnswersExactly(Join(region, "：\r\n")));
  }
  // Places that belong to no region get no answer at all, not an error text.
  for (const char* place : {"情侣副本", "禁锢圣地", "薰儿府邸", ""}) {
    EXPECT_THAT(xiao.With(kLocation, place).Say("地图"), IsSilent());
  }
}

TEST_F(WorldMap, ShowsAnOuterRegionFromItsLevelOn) {
  const std::pair<const char*, Number> cases[] = {{"西", 11}, {"东", 20}, {"北", 28}, {"南", 64}};
  for (const auto& [direction, level] : cases) {
    const std::string word = Join("地图", direction);
    // One level short is refused: 地图西 at 10 is, and at 11 it opens.
    EXPECT_THAT(xiao.With(kLevel, level - 1).Say(word), Replies("\r\n等级不足，无法查看！"));
    EXPECT_THAT(xiao.With(kLevel, level).Say(word),
                AnswersExactly(Join("城", direction, "：\r\n")));
  }
}

TEST_F(WorldMap, TheWayBackToTownIsOpenFromAnywhere) {
  Store(kBossHealth, "龙神", 5);
  for (const char* place : {"BOSS领地", "乌坦城大街", "无名之地"}) {
    EXPECT_THAT(xiao.With(kLocation, place).Say("回城"),
                Replies("\r\n当前位置：乌坦城大街\r\n----------------\r\n乌坦城是一座繁华的城市呢！"
                        "\r\n----------------\r\n【地图出口】\r\n南：萧家大厅\r\n北：药材店"
                        "\r\n西：米特尔拍卖场\r\n东：云来客栈"));
    EXPECT_EQ(xiao.Get(kLocation), "乌坦城大街");
  }
  // Unlike the boss of 魂殿, 龙神 is not healed when the player leaves for town.
  EXPECT_EQ(Stored(kBossHealth, "龙神"), 5);
}

}  // namespace
}  // namespace xinghe
