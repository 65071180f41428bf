/*
 * Checks that scaling rounds down, yet 1400 * 0.7, a hair below 980 in doubles, still gives 980.
 */
#include "game/model/rounding.h"

#include <gmock/gmock.h>

#include <limits>

namespace xinghe {
namespace {

TEST(Rounding, ForgivesAHairsBreadthAndStopsAtTheLimits) {
  EXPECT_EQ(ScaleDown(1400, 0.7), 980);
  EXPECT_EQ(ScaleDown(101, 1.9), 191);
  EXPECT_EQ(RoundDown(-0.5), -1);
  EXPECT_EQ(ScaleDown(3'000'000'000, 1.5), 4'500'000'000);
  // As a double the largest Number rounds up beyond its own range.
  EXPECT_EQ(ScaleDown(std::numeric_limits<Number>::max(), 1.0), std::numeric_limits<Number>::max());
}

}  // namespace
}  // namespace xinghe
