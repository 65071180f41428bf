// The names of the realms. A realm is a prefix and a group name: nine levels to each group.
#pragma once

#include <string_view>

#include "text/numbers.h"

namespace xinghe {

inline constexpr std::string_view kRealmPrefixes[] = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九",
};

inline constexpr std::string_view kRealmGroups[] = {
    "段斗气", "星斗者", "星斗师", "星大斗师", "星斗灵", "星斗王", "星斗皇",     "星斗宗",
    "星斗尊", "星斗圣", "星斗帝", "星谪仙",   "星真仙", "星金仙", "星太乙真仙", "星大罗金仙",
    "星准圣", "星圣人", "星混沌", "星道祖",   "星天尊", "星超脱",
};

// The groups end at level 198, and level 199 has no realm of its own.
inline constexpr Number kFinalRealmLevel = 200;
inline constexpr std::string_view kFinalRealm = "大道归一";

}  // namespace xinghe
