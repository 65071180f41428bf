// The fire-energy tower. A higher floor pays more for meditation, and burns more fire energy.
#pragma once

#include "text/numbers.h"

namespace xinghe {

inline constexpr Number kTopTowerFloor = 9;

inline bool IsTowerFloor(Number floor) { return floor >= 1 && floor <= kTopTowerFloor; }

// 30 on the first floor, and 3 more on each above it.
inline Number FireEnergyPerMinute(Number floor) { return 30 + 3 * (floor - 1); }

}  // namespace xinghe
