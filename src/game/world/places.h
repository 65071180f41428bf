// The places of the map: who may get to each and how, and what its page says. The exits that
// walking follows are in the store; those here are only shown. They name the same places, except
// where a label names a region, the level that a locked exit needs, or the player's home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/player.h"
#include "game/world/page_layout.h"

namespace xinghe {

inline constexpr std::string_view kTownCentrePlace = "乌坦城大街";

// What a page shows of an enemy. The fights have figures of their own; the health, and the name of
// a world boss, come from game/model/enemies.h.
struct EnemyCard {
  struct Labels {
    std::string_view attack = "攻击";
    std::string_view defence = "防御";
    std::string_view health = "血量";
    std::string_view drops = "掉落";
  };

  std::string_view name;
  Number level;
  Number attack;
  Number defence;
  std::string_view drops;
  Labels labels;
};

// The pieces of a page that read differently while both conditions hold.
struct PageVariant {
  enum class Occasion { kAny, kOnFoot, kForAlchemist, kWhileBloodPoolIsOpen };

  std::optional<Number> below_level;
  Occasion occasion = Occasion::kAny;

  std::optional<std::string_view> scene;
  std::optional<PageLines> commands;
  std::optional<PageLines> exits;
};

struct MapPlace {
  std::string_view name;
  std::string_view region;  // Empty for a dungeon, which is on no map.
  std::optional<Number> min_level;
  bool can_walk_to = true;
  bool can_teleport_to = true;

  // A page shows either a scene or an enemy.
  std::string_view scene;
  EnemyCard enemy;
  PageLines commands;        // Where there is an enemy, the fight commands are the default.
  PageLines exits;           // "{home}" stands for the name of the player's home.
  std::string_view way_out;  // Ends the page of a place without exits.
  PageVariant variant;
};

// Null for a name that no place has.
const MapPlace* FindMapPlace(std::string_view name);
// Also knows the names by which `player` calls his home. A real place comes first: 叶家府邸 is not
// the home of a player named 叶家.
const MapPlace* FindMapPlaceFor(const Player& player, std::string_view name);

// 萧炎府邸
std::string HomeNameOf(const Player& player);

}  // namespace xinghe
