// The pieces from which the pages of places and rooms are put together. Each begins with its own
// line break, as whatever follows a reply header does.
#pragma once

#include <string>
#include <string_view>

#include "game/model/short_list.h"
#include "text/join.h"

namespace xinghe {

using PageLines = ShortList<std::string_view, 5>;

inline constexpr std::string_view kPageRule = "\r\n----------------";

// Empty without any commands.
inline std::string CommandsBlock(const PageLines& commands) {
  return commands.empty() ? "" : Join("\r\n<可用指令>\r\n", JoinWith("\r\n", commands));
}

// The top of the page of one of the academy's rooms.
inline std::string AcademyRoomSign(std::string_view room) {
  return Join(kPageRule, "\r\n    ☆迦南学院☆\r\n      ★", room, "★");
}

}  // namespace xinghe
