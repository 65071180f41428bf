/*
 * Checks how texts become numbers and what happens at the ends of the 64-bit range. Depending on
 * the function, a value that does not fit wraps around, is refused with nullopt, or stops at the
 * limit it would have passed.
 */
#include "text/numbers.h"

#include <gmock/gmock.h>

#include <limits>

namespace xinghe {
namespace {

constexpr Number kLargest = std::numeric_limits<Number>::max();
constexpr Number kSmallest = std::numeric_limits<Number>::min();

TEST(Numbers, AreReadLeniently) {
  const std::pair<const char*, Number> cases[] = {
      {"12abc", 12}, {"1,000", 1}, {"3.9", 3},   {"", 0},    {" \t-5", -5},
      {"１２", 12},  {"－7", -7},  {"42个", 42}, {"+-3", 0}, {"-9223372036854775808", kSmallest},
  };
  // Reading stops at the first character that does not fit, and gives 0 if no number came before
  // it.
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ToInt64(text), number) << text;
    EXPECT_EQ(ToAmount(text), number) << text;
  }
}

TEST(Numbers, StoredOnesWrapButTypedOnesDoNot) {
  // 3000000000 less 2^32 is -1294967296.
  EXPECT_EQ(ToInt("3000000000"), -1294967296);
  // This is 2^64 + 5, which leaves 5.
  EXPECT_EQ(ToInt64("18446744073709551621"), 5);
  EXPECT_EQ(ParseNumber("18446744073709551621"), std::nullopt);
  EXPECT_EQ(ParseNumber("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseNumber("9223372036854775807"), kLargest);
  EXPECT_EQ(ParseNumber("无"), std::nullopt);
}

TEST(Numbers, CappedArithmeticStopsAtTheRightLimit) {
  EXPECT_EQ(CappedAdd(kLargest, 1), kLargest);
  EXPECT_EQ(CappedAdd(kSmallest, -1), kSmallest);
  // The true result is one above the largest Number.
  EXPECT_EQ(CappedSubtract(0, kSmallest), kLargest);
  EXPECT_EQ(CappedSubtract(-2, kLargest), kSmallest);
  EXPECT_EQ(CappedMultiply(kSmallest, -1), kLargest);
  EXPECT_EQ(CappedMultiply(kLargest, -2), kSmallest);
}

}  // namespace
}  // namespace xinghe
