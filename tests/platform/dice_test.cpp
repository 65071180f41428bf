#include "platform/dice.h"

#include <gmock/gmock.h>

#include <set>

namespace xinghe {
namespace {

// The first roll after each seeding, which is all that many commands use.
std::set<Number> FirstRolls(Number low, Number high) {
  SystemDice dice;
  std::set<Number> results;
  for (int i = 0; i < 2000; ++i) {
    dice.SeedRandom();
    results.insert(dice.RandomInt(low, high));
  }
  return results;
}

TEST(Dice, RollsIncludeBothEndsButHaveOnlyFifteenBits) {
  EXPECT_THAT(FirstRolls(-1, 2), testing::ElementsAre(-1, 0, 1, 2));
  EXPECT_THAT(*FirstRolls(10000, 200000).rbegin(),
              testing::AllOf(testing::Gt(40000), testing::Le(42767)));
  EXPECT_THAT(FirstRolls(1, 0), testing::ElementsAre(1));
}

}  // namespace
}  // namespace xinghe
