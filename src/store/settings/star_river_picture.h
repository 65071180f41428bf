// The picture at the top of the owner window: a river of stars over mountains at night.
#pragma once

#include <vector>

#include "platform/window_toolkit.h"

namespace xinghe {

inline constexpr int kStarRiverWidth = 518;
inline constexpr int kStarRiverHeight = 70;

std::vector<Shape> DrawStarRiver();

}  // namespace xinghe
