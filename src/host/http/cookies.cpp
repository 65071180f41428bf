#include "host/http/cookies.h"

#include <unordered_set>
#include <vector>

#include "host/http/header_text.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

using Items = std::vector<std::string_view>;

constexpr std::string_view kCookieSeparator = "; ";

// All of the text if there is no separator.
std::string_view TrimmedBefore(std::string_view text, std::string_view separator) {
  return TrimHeaderSpaces(text.substr(0, Find(text, separator)));
}

Items SplitCookies(std::string_view text) {
  text = TrimHeaderSpaces(text);
  if (text.empty()) return {};
  if (text.ends_with(';')) text.remove_suffix(1);
  return Split(text, kCookieSeparator);
}

Items SplitIntoCharacters(std::string_view text) {
  Items characters;
  while (!text.empty()) {
    const std::size_t size = text.starts_with("\r\n") ? 2 : CharacterSize(text, 0);
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

}  // namespace

std::string ExtractResponseCookies(std::string_view response_headers) {
  Items cookies = FindHeaderValues(response_headers, "set-cookie");
  for (std::string_view& cookie : cookies) cookie = TrimmedBefore(cookie, ";");
  return JoinWith(kCookieSeparator, cookies);
}

std::string MergeCookies(std::string_view sent, std::string_view returned) {
  Items cookies = SplitCookies(returned);
  std::unordered_set<std::string_view> names;
  for (const std::string_view cookie : cookies) names.insert(TrimmedBefore(cookie, "="));
  for (const std::string_view cookie : SplitCookies(sent)) {
    if (names.insert(TrimmedBefore(cookie, "=")).second) cookies.push_back(cookie);
  }
  std::erase_if(cookies, [](std::string_view cookie) { return EndsWith(cookie, "=deleted"); });
  return RemoveDuplicateItems(JoinWith(kCookieSeparator, cookies), kCookieSeparator,
                              ItemCut::kAtSeparator);
}

std::string RemoveDuplicateItems(std::string_view text, std::string_view separator, ItemCut cut) {
  const Items items = cut == ItemCut::kAtSeparator ? SplitWithoutEmptyEnd(text, separator)
                                                   : SplitIntoCharacters(text);
  std::unordered_set<std::string_view> seen;
  Items kept;
  for (const std::string_view item : items) {
    if (seen.insert(item).second) kept.push_back(item);
  }
  return JoinWith(separator, kept);
}

}  // namespace xinghe
