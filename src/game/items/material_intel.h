// What the intelligence office tells about each material. It is for display only: the drops belong
// to the fights and the recipes to the store.
#pragma once

#include <string_view>

#include "game/model/short_list.h"

namespace xinghe {

// One row of the table that the intelligence search sells from. The search looks up a row by name
// and copies it, and where there is none it uses a default-made MaterialIntel, whose empty lists
// leave the two headings bare. A new member therefore needs a default that reads well in that
// case. The rows name their members, so the members must stay in the order in which the rows list
// them.
struct MaterialIntel {
  // The key of the row, compared with the name the player asked for. The search first asks the
  // catalogue whether the name is a material at all, so a row whose spelling differs from the
  // catalogue's is not reached, and the player pays for a report without places or pills.
  std::string_view material;
  // Finished display texts, with the level already inside the brackets. The search joins them with
  // line breaks and does not read the level back out, so a change to a place or its level has to
  // be made by hand in each row that mentions it. Rows such as 二阶水系魔核 and 阴神花 use all three
  // entries, so a fourth place needs a larger list.
  ShortList<std::string_view, 3> places;
  // Also finished texts, each a pill with its tier in brackets. For 罂粟花 the report shows 城西郊外【LV5】
  // under the places and 凝血散【一品】 under the pills. 一阶木系魔核 and 绿冥果浆 fill all three entries. Brewing
  // does not follow this list, so adding a pill here changes the report and not what the material
  // can be used for.
  ShortList<std::string_view, 3> pills;
};

// clang-format off
inline constexpr MaterialIntel kMaterialIntel[] = {
    {.material = "凝血草", .places = {"山崖之巅【LV2】", "萧家后山【LV10】"},
     .pills = {"凝血散【一品】", "生骨丹【二品】"}},
    {.material = "活气果", .places = {"斗技堂【LV8】", "魔兽山脉东【LV13】"},
     .pills = {"凝血散【一品】"}},
    {.material = "罂粟花", .places = {"城西郊外【LV5】"}, .pills = {"凝血散【一品】"}},
    {.material = "洗骨花", .places = {"萧家后山【LV10】"}, .pills = {"筑基灵液【二品】"}},
    {.material = "紫叶兰草", .places = {"魔兽山脉深处【LV15】", "漠铁驻地【LV23】"},
     .pills = {"筑基灵液【二品】"}},
    {.material = "一阶木系魔核", .places = {"魔兽山脉东【LV13】", "魔兽密林【LV17】"},
     .pills = {"筑基灵液【二品】", "生骨丹【二品】", "回气丹【二品】"}},
    {.material = "生骨花", .places = {"魔兽山洞【LV18】", "黑岩城东门【LV25】"},
     .pills = {"生骨丹【二品】"}},
    {.material = "回灵赤果", .places = {"魔兽深渊【LV19】"}, .pills = {"回气丹【二品】"}},
    {.material = "回灵草", .places = {"魔兽山脉深处【LV15】", "青山镇【LV20】"},
     .pills = {"回气丹【二品】"}},
    {.material = "墨叶莲", .places = {"魔兽密林【LV17】", "盐城南门【LV27】"},
     .pills = {"聚气散【三品】"}},
    {.material = "蛇涎果", .places = {"黑岩城西门【LV22】", "塔戈尔沙漠外围【LV35】"},
     .pills = {"聚气散【三品】", "回阳丹【三品】"}},
    {.material = "二阶水系魔核",
     .places = {"青山镇【LV20】", "黑岩城西门【LV22】", "墨家府邸【LV41】"},
     .pills = {"聚气散【三品】"}},
    {.material = "回阳草", .places = {"魔兽山洞【LV18】"}, .pills = {"回阳丹【三品】"}},
    {.material = "二阶木系魔核", .places = {"魔兽深渊【LV19】"}, .pills = {"回阳丹【三品】"}},
    {.material = "青焰草", .places = {"塔戈尔沙漠外围【LV35】", "苍茫山林【LV65】"},
     .pills = {"三纹清灵丹【四品】", "茯苓青丹【八品】"}},
    {.material = "黑天麻", .places = {"叶家府邸【LV39】", "化骨城【LV67】"},
     .pills = {"三纹清灵丹【四品】"}},
    {.material = "四阶风系魔核", .places = {"商铺【LV38】", "墨城部落【LV48】"},
     .pills = {"三纹清灵丹【四品】"}},
    {.material = "刺魂叶", .places = {"漠铁驻地【LV23】", "黑火宗【LV69】"},
     .pills = {"紫心破障丹【四品】", "龙力丹【五品】"}},
    {.material = "四阶火系魔核", .places = {"黑岩城东门【LV25】", "盐城府【LV43】"},
     .pills = {"紫心破障丹【四品】", "绿灵筑血丹【四品】"}},
    {.material = "四阶木系魔核", .places = {"盐城北门【LV38】", "天冥宗【LV74】"},
     .pills = {"紫心破障丹【四品】"}},
    {.material = "绿冥果浆", .places = {"盐城南门【LV27】", "塔戈尔沙漠深处【LV46】"},
     .pills = {"绿灵筑血丹【四品】", "融灵丹【六品】", "皇极丹【六品】"}},
    {.material = "五彩花", .places = {"墨家府邸【LV41】", "血盟【LV60】"},
     .pills = {"绿灵筑血丹【四品】"}},
    {.material = "阴神花", .places = {"盐城北门【LV38】", "叶家府邸【LV39】", "天阴宗【LV56】"},
     .pills = {"复灵紫丹【五品】"}},
    {.material = "五阶土系魔核", .places = {"盐城府【LV43】", "风雷阁【LV75】"},
     .pills = {"复灵紫丹【五品】"}},
    {.material = "紫轩草", .places = {"商铺【LV38】", "冰河谷【LV76】"},
     .pills = {"复灵紫丹【五品】", "龙力丹【五品】"}},
    {.material = "五阶水系魔核", .places = {"塔戈尔沙漠深处【LV46】", "炎蛇部落【LV50】"},
     .pills = {"龙力丹【五品】"}},
    {.material = "六阶风系魔核", .places = {"炎蛇部落【LV50】", "罗刹门【LV57】"},
     .pills = {"融灵丹【六品】"}},
    {.material = "六阶水系魔核", .places = {"墨城部落【LV48】", "狂狮帮【LV58】"},
     .pills = {"融灵丹【六品】"}},
    {.material = "帝王花", .places = {"枫城【LV63】", "万剑阁【LV73】"},
     .pills = {"皇极丹【六品】", "天魂融血丹【七品】"}},
    {.material = "六阶火系魔核", .places = {"塔戈尔洞穴【LV44】", "洛神涧【LV72】"},
     .pills = {"皇极丹【六品】"}},
    {.material = "融血草", .places = {"天阴宗【LV56】", "焚炎谷【LV71】"},
     .pills = {"天魂融血丹【七品】"}},
    {.material = "七阶水系魔核", .places = {"血盟【LV60】"}, .pills = {"天魂融血丹【七品】"}},
    {.material = "茯苓枝", .places = {"焚炎谷【LV71】", "魔炎谷【LV70】"},
     .pills = {"茯苓青丹【八品】"}},
    {.material = "八阶火系魔核", .places = {"化骨城【LV67】", "冰河谷【LV76】"},
     .pills = {"茯苓青丹【八品】"}},
    {.material = "菩提莲子", .places = {"魔炎谷【LV70】", "星陨阁【LV81】"},
     .pills = {"菩提丹【八品】", "菩提大还丹【九品】"}},
    {.material = "八阶木系魔核", .places = {"苍茫山林【LV65】", "花宗【LV78】"},
     .pills = {"菩提丹【八品】"}},
    {.material = "育灵树枝", .places = {"黑火宗【LV69】", "黄泉阁【LV80】"},
     .pills = {"菩提丹【八品】"}},
    {.material = "九阶木系魔核", .places = {"天冥宗【LV74】", "星陨阁【LV81】"},
     .pills = {"菩提大还丹【九品】"}},
    {.material = "龙晶", .places = {"魂殿【LV91】"}, .pills = {"菩提大还丹【九品】"}},
    {.material = "邪魂妖果", .places = {"风雷阁【LV75】", "葬天山脉【LV89】"},
     .pills = {"帝王丹【九品】"}},
    {.material = "九阶水系魔核", .places = {"洛神涧【LV72】", "陨落之巅【LV87】"},
     .pills = {"帝王丹【九品】"}},
    {.material = "九阶风系魔核", .places = {"万剑阁【LV73】"}, .pills = {"帝王丹【九品】"}},
    {.material = "阴阳草", .places = {"罗刹门【LV57】"}, .pills = {"阴阳玄龙丹【七品】"}},
    {.material = "龙涎血", .places = {"狂狮帮【LV58】", "陨落之巅【LV87】"},
     .pills = {"阴阳玄龙丹【七品】"}},
    {.material = "七阶土系魔核", .places = {"枫城【LV63】", "葬天山脉【LV89】"},
     .pills = {"阴阳玄龙丹【七品】"}},
};
// clang-format on

}  // namespace xinghe
