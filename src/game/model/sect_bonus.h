// What a sect's level is worth to its members in a fight: 10 % more experience for a kill, and 5 %
// more for each level. The fights pay it, and the sect's information page shows it.
#pragma once

#include <algorithm>

#include "text/numbers.h"

namespace xinghe {

// The sect's level where the bonus is reckoned. A level below 0, which only an edit of the file
// makes, counts as 0, so that the bonus never takes experience away.
inline Number SectLevelForGains(Number stored_level) { return std::max<Number>(stored_level, 0); }

}  // namespace xinghe
