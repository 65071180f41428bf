// Turning a scaled value back into a whole number. Scaling is done in double precision, and a
// result beyond the limits of a Number stops at them.
#pragma once

#include "text/numbers.h"

namespace xinghe {

// Toward zero.
Number Truncate(double value);

// Toward minus infinity, except that a value a hair's breadth short of a whole number counts as
// that number: 1400 × 0.7 is 980, not 979.
Number RoundDown(double value);

inline Number ScaleDown(Number value, double factor) {
  return RoundDown(static_cast<double>(value) * factor);
}

}  // namespace xinghe
