/*
 * Builds the picture as a list of coloured polygons, from the background to the foreground: the
 * sky, three ever narrower bands of the river, the specks, the stars and two ridges. River and
 * specks both take their height from RiverAt, so they bend together. Nothing here is random, so
 * each call returns the same shapes.
 */
#include "store/settings/star_river_picture.h"

#include <cmath>

namespace xinghe {
namespace {

constexpr int kRight = kStarRiverWidth;
constexpr int kBottom = kStarRiverHeight;

// The middle of the river, which winds up to the right.
int RiverAt(int x) { return static_cast<int>(44 - x / 16.0 + 7 * std::sin(x / 55.0)); }

// Walks along the upper edge to the right and back along the lower one, so that the corners go
// round the band. The width of 518 is 74 steps of 7, so both walks end exactly at the picture's
// sides; another width needs a step that divides it.
Shape River(std::uint32_t color, int half_width) {
  constexpr int kStep = 7;
  Shape river{color, {}};
  for (int x = 0; x <= kRight; x += kStep) river.corners.push_back({x, RiverAt(x) - half_width});
  for (int x = kRight; x >= 0; x -= kStep) river.corners.push_back({x, RiverAt(x) + half_width});
  return river;
}

Shape Speck(Point at) {
  const auto [x, y] = at;
  return {0xC9D6FF, {{x, y}, {x + 1, y}, {x, y}}};
}

// Four long points alternate with four corners one pixel off the middle. For {52, 16} and a reach
// of 5, the top point is {52, 11} and the next corner {53, 15}.
Shape Star(Point at, int reach) {
  const auto [x, y] = at;
  return {0xFFF3C4,
          {{x, y - reach},
           {x + 1, y - 1},
           {x + reach, y},
           {x + 1, y + 1},
           {x, y + reach},
           {x - 1, y + 1},
           {x - reach, y},
           {x - 1, y - 1}}};
}

// Its outline has a corner for each height, spread evenly from left to right.
Shape Ridge(std::uint32_t color, std::initializer_list<int> heights) {
  // The two bottom corners come first, right before left, so that the heights can follow from left
  // to right and close the outline.
  Shape ridge{color, {{kRight, kBottom}, {0, kBottom}}};
  // There must be at least two heights, or the division below is by zero.
  const int spans = static_cast<int>(heights.size()) - 1;
  for (int span = 0; const int height : heights) {
    // Multiplying first keeps the corners even: with 16 heights the second stands at 518 * 1 / 15
    // = 34 and the last exactly at 518.
    ridge.corners.push_back({kRight * span++ / spans, kBottom - height});
  }
  return ridge;
}

}  // namespace

std::vector<Shape> DrawStarRiver() {
  std::vector<Shape> shapes = {{0x111A40, {{0, 0}, {kRight, 0}, {kRight, kBottom}, {0, kBottom}}},
                               River(0x1A2658, 17),
                               River(0x273774, 11),
                               River(0x3B4E96, 5)};
  // The squares scatter the specks without a visible pattern.
  for (int i = 0; i < 150; ++i) {
    const int x = (i * i * 31 + i * 97) % kRight;
    // Every third speck strays up to 30 pixels from the middle of the river, the others up to 9,
    // which keeps those within its two wider bands.
    const int spread = i % 3 == 0 ? 61 : 19;
    shapes.push_back(Speck({x, RiverAt(x) + (i * i * 7 + i * 13) % spread - spread / 2}));
  }
  shapes.insert(shapes.end(),
                {Star({52, 16}, 5), Star({168, 22}, 4), Star({262, 18}, 8), Star({371, 33}, 4),
                 Star({466, 17}, 6),
                 Ridge(0x0C1230, {9, 17, 10, 13, 6, 15, 9, 20, 12, 24, 14, 19, 30, 17, 25, 16}),
                 Ridge(0x060919, {12, 4, 8, 3, 9, 4, 11, 6, 15, 7, 12})});
  return shapes;
}

}  // namespace xinghe
