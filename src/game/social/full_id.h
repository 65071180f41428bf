// The chat platform's ids have at least five bytes. Request lists, bonds and rankings take anything
// shorter for an empty place.
#pragma once

#include <string_view>

#include "store/accounts.h"

namespace xinghe {

inline constexpr std::size_t kShortestFullId = 5;

inline bool IsFullId(std::string_view text) {
  return text.size() >= kShortestFullId && IsAccountId(text);
}

}  // namespace xinghe
