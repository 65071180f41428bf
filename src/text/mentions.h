// The markup by which a chat message mentions somebody or carries a picture.
#pragma once

#include <string>
#include <string_view>

#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

inline std::string BuildMention(std::string_view user_id) { return Join("<@!", user_id, ">"); }

inline std::string_view BuildEveryoneMention() { return "@everyone"; }

// The id in the first mention, or the empty text.
inline std::string_view ExtractMentionedId(std::string_view message) {
  return TextBetween(message, "<@!", ">");
}

inline std::string_view ExtractImageUrl(std::string_view message) {
  return TextBetween(message, ",url=", "]");
}

}  // namespace xinghe
