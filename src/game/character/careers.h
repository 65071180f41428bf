// How the two careers are introduced, both on request and at the level that opens them.
#pragma once

#include <string_view>

namespace xinghe {

inline constexpr std::string_view kCareerIntroduction =
    "修炼者：实力为尊，俯瞰众生。击杀获得经验比炼药师多30%，攻击防御成长值会高于炼药师。\r\n"
    "\r\n炼药师：创常人之不能，享万众之尊崇。可炼制极品丹药，破除突破障碍，但晋升极为困难。";

}  // namespace xinghe
