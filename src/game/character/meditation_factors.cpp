/*
 * Looks up a player's training room, aptitude and VIP level in constant tables and multiplies a
 * running value by the factors found, with a fixed factor for his career. The two announced rates
 * start from the room's own figure and chain the same steps that are offered singly for real
 * gains. Nothing here changes the player.
 */
#include "game/character/meditation_factors.h"

#include "game/model/lookup.h"
#include "game/model/rounding.h"

namespace xinghe {
namespace {

constexpr double kCareerFactor = 1.3;

struct RoomFactor {
  std::string_view room;
  double factor;
  Number announced_in_court;
  double announced_in_tower;
};

constexpr RoomFactor kRoomFactors[] = {
    {.room = "普通", .factor = 1.5, .announced_in_court = 4, .announced_in_tower = 4.5},
    {.room = "高级", .factor = 2.0, .announced_in_court = 6, .announced_in_tower = 6.0},
    {.room = "顶级", .factor = 2.5, .announced_in_court = 7, .announced_in_tower = 7.5},
};

struct AptitudeFactor {
  std::string_view aptitude;
  double factor;
};

constexpr AptitudeFactor kAptitudeFactors[] = {
    {.aptitude = "废材", .factor = 1.5}, {.aptitude = "普通", .factor = 2.0},
    {.aptitude = "中等", .factor = 2.5}, {.aptitude = "高级", .factor = 4.0},
    {.aptitude = "顶级", .factor = 7.0},
};

// Matched exactly, not as a band: level 0 or 7 has no row and leaves the value alone.
struct VipFactor {
  Number vip;
  double factor;
};

// Level 3 really is no better than level 2.
constexpr VipFactor kVipFactors[] = {
    {.vip = 1, .factor = 1.05}, {.vip = 2, .factor = 1.1},  {.vip = 3, .factor = 1.1},
    {.vip = 4, .factor = 1.2},  {.vip = 5, .factor = 1.25}, {.vip = 6, .factor = 1.3},
};

// Without a row the value stays as it is.
Number ScaleByRow(Number value, const auto* row) {
  return row ? ScaleDown(value, row->factor) : value;
}

const RoomFactor* RoomOf(const Player& player) {
  return FindRow(kRoomFactors, &RoomFactor::room, player.Get(kTrainingRoomLevel));
}

Number WithAptitudeFactor(const Player& player, Number experience) {
  return ScaleByRow(experience,
                    FindRow(kAptitudeFactors, &AptitudeFactor::aptitude, player.Get(kAptitude)));
}

}  // namespace

Number WithAcademyFactors(const Player& player, Number experience) {
  return WithAptitudeFactor(player, ScaleByRow(experience, RoomOf(player)));
}

// Takes a double so that a tower rate of 4.5 keeps its half until here: on floor 9, 4.5 * 19 / 10
// = 8.55 gives 8, where 4 would give 7.
Number WithFloorFactor(double experience, Number floor) {
  return RoundDown(experience * (static_cast<double>(floor) + 10) / 10);
}

Number WithPersonalFactors(const Player& player, Number experience) {
  if (player.IsCultivator()) experience = ScaleDown(experience, kCareerFactor);
  return ScaleByRow(experience, FindRow(kVipFactors, &VipFactor::vip, player.Get(kVipLevel)));
}

Number WithSoulFactor(const Player& player, Number soul) {
  return player.IsAlchemist() ? ScaleDown(soul, kCareerFactor) : soul;
}

// Without a known room the rate is 0, whereas WithAcademyFactors then merely skips the factor. For
// example 高级 with 废材 gives 6 * 1.5 = 9, a cultivator's 11.7 becomes 11, and VIP 1 turns that into
// 11.55, so 11 again.
Number AnnouncedCourtRate(const Player& player) {
  const RoomFactor* room = RoomOf(player);
  if (!room) return 0;
  return WithPersonalFactors(player, WithAptitudeFactor(player, room->announced_in_court));
}

Number AnnouncedTowerRate(const Player& player, Number floor) {
  const RoomFactor* room = RoomOf(player);
  if (!room) return 0;
  const Number base = WithFloorFactor(room->announced_in_tower, floor);
  return WithPersonalFactors(player, WithAptitudeFactor(player, base));
}

}  // namespace xinghe
