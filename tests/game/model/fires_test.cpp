/*
 * Checks the attack bonus of a fire by name and level, the rounding when it is applied, and that
 * each fire in the catalogue has a bonus.
 */
#include "game/model/fires.h"

#include "game/model/catalogue.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

TEST(FireAttackBonus, GrowsWithALevelBetweenOneAndAHundred) {
  // 帝焱 fits 50 + 4 * level with the level held to 1..100: -3 and 0 count as 1 and give 54, 150
  // counts as 100 and gives 450.
  const struct {
    const char* fire;
    Number level, bonus;
  } cases[] = {
      {"帝焱", -3, 54},    {"帝焱", 0, 54},        {"帝焱", 10, 90},    {"帝焱", 150, 450},
      {"紫火", 1, 9},      {"仙灵之火", 100, 600}, {"无", 50, 0},       {"", 50, 0},
      {"火山石焱", 1, 18}, {"冰封焱", 1, 18},      {"风雷怒炎", 1, 17}, {"风雷怒焱", 1, 17},
  };
  for (const auto& [fire, level, bonus] : cases) {
    EXPECT_EQ(FireBonus(fire, level), bonus) << fire << " " << level;
  }
}

TEST(FireAttackBonus, RoundsDownWithoutLosingAPointToFloatingPoint) {
  EXPECT_EQ(BoostedAttack(101, 90), 191);
  EXPECT_EQ(BoostedAttack(100, 15), 115);  // The product is 114.99999999999999.
  EXPECT_EQ(BoostedAttack(1'000'000'000, 600), 7'000'000'000);
}

using CatalogueFires = GameTest;

TEST_F(CatalogueFires, EachHasABonus) {
  std::vector<std::string> fires;
  WithStore([&](GameStore& store) { fires = Catalogue(store).Names(kFireCatalogue); });
  // Without this an empty catalogue would pass the loop unchecked.
  ASSERT_THAT(fires, testing::SizeIs(30));
  for (const std::string& fire : fires) EXPECT_GT(FireBonus(fire, 1), 0) << fire;
}

}  // namespace
}  // namespace xinghe
