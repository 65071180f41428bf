// The places that the rules of more than one area single out.
#pragma once

#include <string_view>

namespace xinghe {

// All players' homes are this one place, which each of them sees under his own name.
inline constexpr std::string_view kHomePlace = "府邸";
inline constexpr std::string_view kTeleportPoint = "传送点";
inline constexpr std::string_view kOuterCourt = "迦南外院";
inline constexpr std::string_view kInnerCourt = "迦南内院";
inline constexpr std::string_view kFireTower = "焚天炼气塔";
inline constexpr std::string_view kSectDungeonPlace = "禁锢圣地";

}  // namespace xinghe
