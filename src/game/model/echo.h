// Showing a player the name that he typed.
#pragma once

#include <string>
#include <string_view>

#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

// 【name】. Half a character at the end is left out, or it would garble all that follows it.
inline std::string EchoInBrackets(std::string_view typed) {
  return Join("【", DropHalfCharacter(typed), "】");
}

}  // namespace xinghe
