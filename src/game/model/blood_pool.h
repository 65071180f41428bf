// The days on which the blood pool (天山血潭) is open: its page announces them, and meditation
// there keeps to them.
#pragma once

#include "store/datetime.h"

namespace xinghe {

inline bool IsBloodPoolOpen(Datetime now) {
  constexpr int kWednesday = 4;
  constexpr int kSaturday = 7;
  const int weekday = PartsOf(now).weekday;
  return weekday == kWednesday || weekday == kSaturday;
}

}  // namespace xinghe
