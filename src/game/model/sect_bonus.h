// What a sect's level is worth to its members in a fight: the fights pay it on the experience of a
// kill, and the sect's information page shows it.
#pragma once

#include <algorithm>

#include "text/numbers.h"

namespace xinghe {

// In percent: 10, and 5 more for each sect level. A level below 0, which only an edit of the file
// makes, counts as 0, so that the bonus never takes experience away.
inline Number SectKillBonusPercent(Number sect_level) {
  return CappedAdd(CappedMultiply(std::max<Number>(sect_level, 0), 5), 10);
}

}  // namespace xinghe
