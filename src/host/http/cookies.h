// Cookies as text: items of the form name=value, with "; " between them.
#pragma once

#include <string>
#include <string_view>

namespace xinghe {

// The cookie of each Set-Cookie line, without its attributes.
std::string ExtractResponseCookies(std::string_view response_headers);

// The returned cookies, then the sent ones of other names, without those whose value is "deleted".
std::string MergeCookies(std::string_view sent, std::string_view returned);

enum class ItemCut { kIntoCharacters, kAtSeparator };

// The first occurrence of each item, with the separator between them. Among characters, CR LF
// counts as one.
std::string RemoveDuplicateItems(std::string_view text, std::string_view separator, ItemCut cut);

}  // namespace xinghe
