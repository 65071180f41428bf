/*
 * The equipped fire is one text field of the player, and its strength comes from a table by name.
 * FireBonus turns the name and a stored level into a percentage, which BoostedAttack then applies
 * to an attack value. Swapping fires returns the old one to the inventory.
 */
#include "game/model/fires.h"

#include <algorithm>

#include "game/model/lookup.h"
#include "game/model/rounding.h"

namespace xinghe {
namespace {

// The bonus grows linearly: `base` plus `per_level` for each effective level.
struct FireStrength {
  std::string_view fire;
  Number per_level;
  Number base;
};

// 冰封焱 and 风雷怒焱 are other names of the fire above each, which stored records may hold.
constexpr FireStrength kFireStrengths[] = {
    {.fire = "帝焱", .per_level = 4, .base = 50},
    {.fire = "虚无吞炎", .per_level = 3, .base = 45},
    {.fire = "净莲妖火", .per_level = 3, .base = 40},
    {.fire = "金帝焚天炎", .per_level = 3, .base = 38},
    {.fire = "生灵之焱", .per_level = 3, .base = 36},
    {.fire = "八荒破灭焱", .per_level = 3, .base = 34},
    {.fire = "九幽金祖火", .per_level = 3, .base = 32},
    {.fire = "红莲业火", .per_level = 3, .base = 30},
    {.fire = "三千焱炎火", .per_level = 3, .base = 28},
    {.fire = "九幽风炎", .per_level = 3, .base = 26},
    {.fire = "骨灵冷火", .per_level = 2, .base = 24},
    {.fire = "九龙雷罡火", .per_level = 2, .base = 22},
    {.fire = "龟灵地火", .per_level = 2, .base = 20},
    {.fire = "仙灵之火", .per_level = 5, .base = 100},
    {.fire = "陨落心炎", .per_level = 2, .base = 19},
    {.fire = "海心焰", .per_level = 2, .base = 18},
    {.fire = "火云水焱", .per_level = 2, .base = 17},
    {.fire = "火山石焱", .per_level = 2, .base = 16},
    {.fire = "冰封焱", .per_level = 2, .base = 16},
    {.fire = "风雷怒炎", .per_level = 2, .base = 15},
    {.fire = "风雷怒焱", .per_level = 2, .base = 15},
    {.fire = "青莲地心火", .per_level = 2, .base = 14},
    {.fire = "龙凤焱", .per_level = 2, .base = 13},
    {.fire = "六道轮回炎", .per_level = 2, .base = 12},
    {.fire = "万兽灵火", .per_level = 2, .base = 11},
    {.fire = "玄黄炎", .per_level = 2, .base = 10},
    {.fire = "紫火", .per_level = 1, .base = 8},
    {.fire = "乾蓝水炎", .per_level = 1, .base = 7},
    {.fire = "幻金火", .per_level = 1, .base = 5},
    {.fire = "桃花火", .per_level = 1, .base = 5},
    {.fire = "天阴魔火", .per_level = 1, .base = 5},
    {.fire = "海魔炎", .per_level = 1, .base = 3},
};

}  // namespace

std::optional<std::string> EquippedFire(const Player& player) {
  std::string fire = player.Get(kEquippedFire);
  // Sizes are in bytes. The empty text and kNone both fail the length test, as does any other text
  // no longer than kNone. The name must also be storable as a section, because the inventory keeps
  // its count under it.
  if (fire.size() <= kNone.size() || !IsStorableSectionName(fire)) return std::nullopt;
  return fire;
}

void ReplaceEquippedFire(Player player, std::string_view fire) {
  // This has to come before the Set below, which overwrites the old name. Without a valid old fire
  // nothing is added.
  if (const auto old_fire = EquippedFire(player)) player.inventory().Add(*old_fire);
  player.Set(kEquippedFire, fire);
}

Number EffectiveFireLevel(Number stored_level) {
  // A missing or zero level therefore counts as 1, and 250 counts as 100.
  return std::clamp<Number>(stored_level, 1, kHighestFireLevel);
}

Number FireBonus(std::string_view fire, Number stored_level) {
  const FireStrength* row = FindRow(kFireStrengths, &FireStrength::fire, fire);
  // 帝焱 at level 10 gives 4 * 10 + 50 = 90 percent; at a stored level of 0 it gives 54.
  return row ? row->per_level * EffectiveFireLevel(stored_level) + row->base : 0;
}

Number BoostedAttack(Number attack, Number bonus) {
  // A bonus of 50 makes the factor 1.5, so 1000 becomes 1500. The cast keeps the division from
  // being done in integers, which would cut 1.5 to 1.
  return ScaleDown(attack, (static_cast<double>(bonus) + 100) / 100);
}

}  // namespace xinghe
