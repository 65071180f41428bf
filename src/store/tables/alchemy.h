// The pills with their recipes, and the alien fires, both in catalogue order.
#pragma once

#include <string_view>

#include "text/numbers.h"

namespace xinghe {

// Holds two tables that are fixed at compile time and that the seeding copies into the store. A
// pill's recipe goes under the pill's name, while all names and tiers are joined into a single
// setting. The fires are written twice, their names under their positions and their yields under
// their names. The names therefore serve as keys and must differ within a table, or the later row
// overwrites the earlier one.
struct DefaultPill {
  std::string_view name;
  Number tier;
  std::string_view recipe;
};

// A recipe joins its ingredients with `+` and gives each one's count after `*`: the first pill
// takes four 凝血草, one 活气果 and two 罂粟花. A pill's name must contain neither `*` nor `|`, since these
// separate the entries of the joined setting.
inline constexpr DefaultPill kDefaultPills[] = {
    {.name = "凝血散", .tier = 1, .recipe = "凝血草*4+活气果*1+罂粟花*2"},
    {.name = "筑基灵液", .tier = 2, .recipe = "洗骨花*2+紫叶兰草*3+一阶木系魔核*1"},
    {.name = "生骨丹", .tier = 2, .recipe = "生骨花*2+凝血草*4+一阶木系魔核*1"},
    {.name = "回气丹", .tier = 2, .recipe = "回灵赤果*1+回灵草*3+一阶木系魔核*1"},
    {.name = "聚气散", .tier = 3, .recipe = "墨叶莲*4+蛇涎果*3+二阶水系魔核*1"},
    {.name = "回阳丹", .tier = 3, .recipe = "回阳草*3+蛇涎果*1+二阶木系魔核*1"},
    {.name = "三纹清灵丹", .tier = 4, .recipe = "青焰草*2+黑天麻*1+四阶风系魔核*1"},
    {.name = "紫心破障丹", .tier = 4, .recipe = "刺魂叶*2+四阶火系魔核*1+四阶木系魔核*1"},
    {.name = "绿灵筑血丹", .tier = 4, .recipe = "绿冥果浆*1+五彩花*1+四阶木系魔核*1"},
    {.name = "复灵紫丹", .tier = 5, .recipe = "阴神花*1+紫轩草*2+五阶土系魔核*1"},
    {.name = "龙力丹", .tier = 5, .recipe = "刺魂叶*3+紫轩草*1+五阶水系魔核*1"},
    {.name = "融灵丹", .tier = 6, .recipe = "绿冥果浆*3+六阶风系魔核*1+六阶水系魔核*1"},
    {.name = "皇极丹", .tier = 6, .recipe = "帝王花*3+绿冥果浆*1+六阶火系魔核*1"},
    {.name = "天魂融血丹", .tier = 7, .recipe = "融血草*2+帝王花*2+七阶水系魔核*1"},
    {.name = "阴阳玄龙丹", .tier = 7, .recipe = "阴阳草*2+龙涎血*1+七阶土系魔核*1"},
    {.name = "茯苓青丹", .tier = 8, .recipe = "茯苓枝*2+青焰草*4+八阶火系魔核*1"},
    {.name = "菩提丹", .tier = 8, .recipe = "菩提莲子*1+八阶木系魔核*1+育灵树枝*2"},
    {.name = "菩提大还丹", .tier = 9, .recipe = "菩提莲子*1+九阶木系魔核*1+龙晶*1"},
    {.name = "帝王丹", .tier = 9, .recipe = "邪魂妖果*1+九阶风系魔核*1+九阶水系魔核*1"},
};

// The name is both an entry of the numbered catalogue and the key of the yield.
struct DefaultFire {
  std::string_view name;
  Number fire_source;  // What refining one yields.
};

// The position becomes the fire's number: 帝焱 is 1 and 仙灵之火 is 30, although it yields the most. A
// row put in before the end renumbers all that follow, so new fires belong at the end.
inline constexpr DefaultFire kDefaultFires[] = {
    {.name = "帝焱", .fire_source = 10000},      {.name = "虚无吞炎", .fire_source = 8000},
    {.name = "净莲妖火", .fire_source = 7000},   {.name = "金帝焚天炎", .fire_source = 6000},
    {.name = "生灵之焱", .fire_source = 5000},   {.name = "八荒破灭焱", .fire_source = 4500},
    {.name = "九幽金祖火", .fire_source = 4000}, {.name = "红莲业火", .fire_source = 3800},
    {.name = "三千焱炎火", .fire_source = 3600}, {.name = "九幽风炎", .fire_source = 3400},
    {.name = "骨灵冷火", .fire_source = 3200},   {.name = "九龙雷罡火", .fire_source = 3000},
    {.name = "龟灵地火", .fire_source = 2800},   {.name = "陨落心炎", .fire_source = 2600},
    {.name = "海心焰", .fire_source = 2400},     {.name = "火云水焱", .fire_source = 2200},
    {.name = "火山石焱", .fire_source = 2000},   {.name = "风雷怒炎", .fire_source = 1800},
    {.name = "青莲地心火", .fire_source = 1700}, {.name = "龙凤焱", .fire_source = 1600},
    {.name = "六道轮回炎", .fire_source = 1500}, {.name = "万兽灵火", .fire_source = 1400},
    {.name = "玄黄炎", .fire_source = 1300},     {.name = "紫火", .fire_source = 800},
    {.name = "幻金火", .fire_source = 750},      {.name = "桃花火", .fire_source = 700},
    {.name = "天阴魔火", .fire_source = 650},    {.name = "乾蓝水炎", .fire_source = 600},
    {.name = "海魔炎", .fire_source = 200},      {.name = "仙灵之火", .fire_source = 30000},
};

}  // namespace xinghe
