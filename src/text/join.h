// Putting a text together from texts and whole numbers.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace xinghe {

// A character or a truth value would come out as a number, which is never what is meant.
template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

inline void Append(std::string& text, std::string_view piece) { text += piece; }
void Append(std::string& text, WholeNumber auto number) { text += std::to_string(number); }

// Join("获得金币：", 50)
std::string Join(const auto&... pieces) {
  std::string text;
  (Append(text, pieces), ...);
  return text;
}

// The pieces of a range, with `separator` between them.
std::string JoinWith(std::string_view separator, const auto& pieces) {
  std::string text;
  std::string_view between;
  for (const auto& piece : pieces) {
    Append(text, between);
    Append(text, piece);
    between = separator;
  }
  return text;
}

}  // namespace xinghe
