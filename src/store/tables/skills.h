// The fighting skills, in catalogue order.
#pragma once

#include <string_view>

#include "text/numbers.h"

namespace xinghe {

// Holds the skills as one table that is fixed at compile time. SeedSkills splits it by column into
// four sections of the store, each keyed by the row's position, so the position is all that ties a
// skill's name to its costs and damage there.
struct DefaultSkill {
  std::string_view name;
  Number qi_cost;    // Of each use.
  Number soul_cost;  // Of equipping it.
  Number damage;
};

// The order is not by strength: 三千雷幻身 in place 25 costs far less than the skills just before it,
// and the last three cost no qi at all. Moving or inserting a row gives other numbers to the
// skills behind it, so new ones belong at the end. The auction house's lots name 吹火掌 and 风卷诀 as
// plain text, so a new name for either has to be entered there as well.
inline constexpr DefaultSkill kDefaultSkills[] = {
    {.name = "碎石掌", .qi_cost = 50, .soul_cost = 50, .damage = 150},
    {.name = "吸掌", .qi_cost = 100, .soul_cost = 100, .damage = 500},
    {.name = "吹火掌", .qi_cost = 150, .soul_cost = 200, .damage = 700},
    {.name = "爆步", .qi_cost = 150, .soul_cost = 200, .damage = 700},
    {.name = "八极崩", .qi_cost = 300, .soul_cost = 300, .damage = 1000},
    {.name = "紫云翼", .qi_cost = 300, .soul_cost = 300, .damage = 1000},
    {.name = "狮虎碎金吟", .qi_cost = 300, .soul_cost = 300, .damage = 1000},
    {.name = "风卷诀", .qi_cost = 300, .soul_cost = 300, .damage = 1000},
    {.name = "焰分噬浪尺", .qi_cost = 1000, .soul_cost = 500, .damage = 3000},
    {.name = "三千雷动", .qi_cost = 1000, .soul_cost = 500, .damage = 3000},
    {.name = "六合游身尺", .qi_cost = 2000, .soul_cost = 800, .damage = 5000},
    {.name = "大地罡炎", .qi_cost = 4000, .soul_cost = 2500, .damage = 5000},
    {.name = "天冥修罗手", .qi_cost = 12000, .soul_cost = 4000, .damage = 10000},
    {.name = "大天造化掌", .qi_cost = 12000, .soul_cost = 4000, .damage = 10000},
    {.name = "龙凰古甲", .qi_cost = 30000, .soul_cost = 9000, .damage = 10000},
    {.name = "金刚琉璃体", .qi_cost = 30000, .soul_cost = 9000, .damage = 10000},
    {.name = "佛怒轮回", .qi_cost = 60000, .soul_cost = 14000, .damage = 10000},
    {.name = "黄泉指", .qi_cost = 80000, .soul_cost = 14000, .damage = 10000},
    {.name = "黄泉掌", .qi_cost = 100000, .soul_cost = 20000, .damage = 15000},
    {.name = "黄泉天怒", .qi_cost = 150000, .soul_cost = 25000, .damage = 30000},
    {.name = "毁灭火体", .qi_cost = 150000, .soul_cost = 30000, .damage = 30000},
    {.name = "炎帝法身", .qi_cost = 150000, .soul_cost = 35000, .damage = 60000},
    {.name = "炎玄爆", .qi_cost = 200000, .soul_cost = 35000, .damage = 60000},
    {.name = "异火亘古尺", .qi_cost = 200000, .soul_cost = 35000, .damage = 60000},
    {.name = "三千雷幻身", .qi_cost = 2500, .soul_cost = 2500, .damage = 5000},
    {.name = "引星入命", .qi_cost = 0, .soul_cost = 5000, .damage = 100000},
    {.name = "万剑决", .qi_cost = 0, .soul_cost = 5000, .damage = 150000},
    {.name = "主神领域", .qi_cost = 0, .soul_cost = 5000, .damage = 125000},
};

}  // namespace xinghe
