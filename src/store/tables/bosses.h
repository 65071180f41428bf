// The world bosses. All players fight the same one, and it stays away for a while once it is
// killed.
#pragma once

#include <optional>
#include <string_view>

#include "text/numbers.h"

namespace xinghe {

struct WorldBoss {
  std::string_view name;  // Bare, as the store's keys have it.
  std::string_view place;
  Number full_health;
  std::optional<Number> fixed_respawn_seconds;  // Without it, the owner's setting decides.
  bool heals_when_alone = false;
};

// clang-format off
inline constexpr WorldBoss kWorldBosses[] = {
    {.name = "紫晶翼狮王", .place = "魔兽山脉禁地", .full_health = 1'000'000, .heals_when_alone = true},
    {.name = "美杜莎女王", .place = "蛇岛", .full_health = 1'000'000, .heals_when_alone = true},
    {.name = "魂生帝", .place = "魂殿", .full_health = 10'000'000, .heals_when_alone = true},
    {.name = "龙神", .place = "BOSS领地", .full_health = 5'000'000, .fixed_respawn_seconds = 3600},
    {.name = "单身狗", .place = "情侣副本", .full_health = 20'000'000, .fixed_respawn_seconds = 1200},
};
// clang-format on

inline constexpr Number kDefaultBossRespawnSeconds = 1800;
inline constexpr Number kDefaultPlayerReviveSeconds = 300;

}  // namespace xinghe
