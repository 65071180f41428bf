/*
 * Edits GBK text, where a character may take two bytes, with the help of Find and CharacterSize.
 * All replacing runs through ReplacePair, which builds a new string. The trimming functions copy
 * nothing: they return a view into the caller's text, which must outlive it.
 */
#include "text/edit.h"

#include <algorithm>

#include "text/gbk.h"

namespace xinghe {
namespace {

std::string ReplacePair(std::string_view text, TextPair pair, ReplaceOptions options) {
  // An empty search text could match without using up any input.
  if (pair.find.empty()) return std::string(text);
  std::string result;
  // The start counts only for the first search, since `text` is cut behind each match. What lies
  // before it is still copied: replacing b by x in "abab" from byte 3 gives "abax".
  std::size_t from = std::max(options.start, 1) - 1;
  for (int replaced = 0; replaced < options.count; ++replaced, from = 0) {
    const std::size_t offset = Find(text, pair.find, from, options.letter_case);
    if (offset == kNotFound) break;
    result.append(text.substr(0, offset)).append(pair.replacement);
    text.remove_prefix(offset + pair.find.size());
  }
  return result.append(text);
}

// Without the cast, the bytes of Chinese characters are negative where char is signed, and would
// pass for white space.
bool IsWhiteSpace(char byte) { return static_cast<unsigned char>(byte) <= ' '; }

// Going byte by byte is sound at the back too, because the second byte of a GBK character is never
// a space or a control character.
std::string_view Trim(std::string_view text, auto is_blank) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The ASCII form of a character, or 0 when it has none.
char AsciiFormOf(std::string_view character) {
  if (character.size() != 2) return 0;
  const auto second = static_cast<unsigned char>(character[1]);
  // The full-width １ is A3 B1, and B1 less 80 is 31, the ASCII 1.
  if (character[0] == '\xA3' && second >= 0xA1) return static_cast<char>(second - 0x80);
  if (character == "　") return ' ';
  if (character == "～") return '~';
  if (character == "☆" || character == "★") return '*';
  return 0;
}

}  // namespace

std::string ReplaceTextPairs(std::string_view text, std::initializer_list<TextPair> pairs,
                             ReplaceOptions options) {
  std::string result(text);
  // The count and the start apply to each pair afresh. With a to b and then b to c, "a" ends up as
  // "c".
  for (const TextPair& pair : pairs) result = ReplacePair(result, pair, options);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplacePair(text, {find, replacement}, {.letter_case = LetterCase::kExact});
}

std::string RemoveSpaces(std::string_view text) {
  return ReplaceTextPairs(text, {{" ", ""}, {"　", ""}});
}

std::string_view TrimBlanks(std::string_view text) {
  return Trim(text, [](char byte) { return byte == ' '; });
}

std::string_view TrimWhiteSpace(std::string_view text) { return Trim(text, IsWhiteSpace); }

bool HasWhiteSpace(std::string_view text) { return std::ranges::any_of(text, IsWhiteSpace); }

std::string_view TrimWhiteSpaceOfBothWidths(std::string_view text) {
  // Dropping one kind of space can bare the other, so the loop goes on until neither end has any.
  for (;;) {
    text = TrimWhiteSpace(text);
    if (const auto rest = TextAfterPrefix(text, "　")) {
      text = *rest;
    } else if (EndsWith(text, "　")) {
      text.remove_suffix(std::string_view("　").size());
    } else {
      return text;
    }
  }
}

bool IsBlank(std::string_view text) { return TrimWhiteSpaceOfBothWidths(text).empty(); }

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  while (!text.empty()) {
    // Stepping by whole characters keeps a second byte from being read as the start of a
    // character.
    const std::string_view character = text.substr(0, CharacterSize(text, 0));
    if (const char ascii = AsciiFormOf(character)) {
      folded += ascii;
    } else {
      folded += character;
    }
    text.remove_prefix(character.size());
  }
  return folded;
}

}  // namespace xinghe
