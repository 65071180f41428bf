// What multiplies the experience of a meditation. The result is rounded down after every factor, so
// their order matters: the place, then the career, then the VIP level.
#pragma once

#include "game/model/player.h"

namespace xinghe {

// The academy's places: his training room, then his aptitude.
Number WithAcademyFactors(const Player& player, Number experience);
Number WithFloorFactor(double experience, Number floor);
// Every place: his career, then his VIP level.
Number WithPersonalFactors(const Player& player, Number experience);

// An alchemist recovers more soul power.
Number WithSoulFactor(const Player& player, Number soul);

// The experience for each level and minute that is announced at the start. The gains at the end are
// worked out anew and round differently.
Number AnnouncedCourtRate(const Player& player);
Number AnnouncedTowerRate(const Player& player, Number floor);

}  // namespace xinghe
