// The VIP levels (贵族) and the recharges that earn them.
#pragma once

#include <algorithm>

#include "text/numbers.h"

namespace xinghe {

// The points that a player must have bought in all for levels 1, 2 and so on.
inline constexpr Number kVipRechargeTotals[] = {1000, 3000, 6000, 10000, 15000, 25000};
inline constexpr Number kHighestVipLevel = std::size(kVipRechargeTotals);

inline Number VipLevelOfTotal(Number total) {
  return std::ranges::upper_bound(kVipRechargeTotals, total) - kVipRechargeTotals;
}

}  // namespace xinghe
