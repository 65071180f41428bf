/*
 * Brings doubles into the range of a Number before converting them, since an out-of-range cast is
 * undefined; RoundDown() picks the whole number and leaves the limits to Truncate().
 */
#include "game/model/rounding.h"

#include <cmath>
#include <limits>

namespace xinghe {

Number Truncate(double value) {
  constexpr double kLimit = 0x1p63;
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<Number>::max();
  if (value <= -kLimit) return std::numeric_limits<Number>::min();
  return static_cast<Number>(value);
}

Number RoundDown(double value) {
  const bool is_nearly_whole = std::abs(value - std::trunc(value)) > 0.999999999999;
  return Truncate(is_nearly_whole ? std::round(value) : std::floor(value));
}

}  // namespace xinghe
