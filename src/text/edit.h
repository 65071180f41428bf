// Replacing and trimming in GBK text, by whole characters.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "text/gbk.h"

namespace xinghe {

struct TextPair {
  std::string_view find;
  std::string_view replacement;
};

struct ReplaceOptions {
  int count = std::numeric_limits<int>::max();  // For each pair.
  int start = 1;                                // In bytes, from 1.
  LetterCase letter_case = LetterCase::kIgnored;
};

// Applies the pairs in order, each to the result of the one before. A pair does not search its own
// replacements again.
std::string ReplaceTextPairs(std::string_view text, std::initializer_list<TextPair> pairs,
                             ReplaceOptions options = {});
// Every occurrence, matched exactly.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// Without any space, ASCII or full-width, wherever it stands.
std::string RemoveSpaces(std::string_view text);
// Without the ASCII spaces at both ends.
std::string_view TrimBlanks(std::string_view text);
// Without the spaces and control characters at both ends: the white space that the store drops from
// a value's ends.
std::string_view TrimWhiteSpace(std::string_view text);
// Whether that white space stands anywhere in the text.
bool HasWhiteSpace(std::string_view text);
// The same, and without the full-width spaces there too.
std::string_view TrimWhiteSpaceOfBothWidths(std::string_view text);
// Whether a text gives no value: nothing is left of it once the white space that the store drops
// from a value's ends, and full-width spaces, are dropped. Every box that must not be empty asks
// this, so that none stores a value other than the one it shows.
bool IsBlank(std::string_view text);

// Full-width digits, letters and signs as their ASCII forms.
std::string FoldFullWidth(std::string_view text);

}  // namespace xinghe
