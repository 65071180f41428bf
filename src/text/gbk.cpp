/*
 * Walks byte strings from a place known to begin a character, with CharacterSize setting each
 * step. Find and FindLast try MatchesAt at each stop, and the splitting and marker functions turn
 * the offset they get into views through HalvesAround. The text itself is never copied, so the
 * views returned point into the caller's bytes and last only as long as those do. No state is kept
 * between calls.
 */
#include "text/gbk.h"

#include <algorithm>
#include <cstdint>

#include "text/edit.h"

namespace xinghe {
namespace {

// The parameter is unsigned because a plain char may be signed, and 0x81 would then compare as a
// negative number.
bool IsFirstByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsSecondByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE; }

char ToLower(char byte) { return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte; }

// Whether the whole characters of `word` stand in `text` at `offset`, where a character begins.
bool MatchesAt(std::string_view text, std::size_t offset, std::string_view word,
               LetterCase letter_case) {
  // `offset` must not exceed the size of `text`, or the subtraction wraps. Passing this test also
  // keeps `offset + i` inside `text` below.
  if (text.size() - offset < word.size()) return false;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t size = CharacterSize(word, i);
    // A word that ends in a lone first byte must not match half of a pair: 0x81 against 0x81 0x40
    // gives sizes 1 and 2.
    if (size != CharacterSize(text, offset + i)) return false;
    // Case is folded for one-byte characters only. After the same first byte, 0x41 and 0x61 make
    // two different characters.
    const bool same = size == 1 && letter_case == LetterCase::kIgnored
                          ? ToLower(word[i]) == ToLower(text[offset + i])
                          : word.substr(i, size) == text.substr(offset + i, size);
    if (!same) return false;
    i += size;
  }
  return true;
}

std::optional<Halves> HalvesAround(std::string_view text, std::size_t offset, std::size_t size) {
  if (offset == kNotFound) return std::nullopt;
  return Halves{text.substr(0, offset), text.substr(offset + size)};
}

// Turns a position counted from 1 into an offset: 5 gives 4, while 1, 0 and anything lower give 0.
std::size_t OffsetOfPosition(std::int64_t position) {
  return static_cast<std::size_t>(std::max<std::int64_t>(position, 1) - 1);
}

std::string_view WithoutLastBytes(std::string_view text, std::int64_t count) {
  // A count beyond the length leaves the empty text instead of wrapping around.
  return text.substr(0, text.size() - std::min(text.size(), static_cast<std::size_t>(count)));
}

}  // namespace

std::size_t CharacterSize(std::string_view text, std::size_t offset) {
  const bool is_pair =
      IsFirstByte(text[offset]) && offset + 1 < text.size() && IsSecondByte(text[offset + 1]);
  return is_pair ? 2 : 1;
}

bool EndsWithHalfCharacter(std::string_view text) {
  // Any other byte ends a character, so the first bytes at the end pair up among themselves.
  const auto other = std::find_if_not(text.rbegin(), text.rend(), IsFirstByte);
  // An odd run leaves one first byte without a partner: 0x41 0x81 0x81 is whole, and one more 0x81
  // makes a half.
  return (other - text.rbegin()) % 2 == 1;
}

std::string_view DropHalfCharacter(std::string_view text) {
  if (EndsWithHalfCharacter(text)) text.remove_suffix(1);
  return text;
}

// A half character at the very end is dropped even when `size` covers the whole text.
std::string_view CutAtCharacter(std::string_view text, std::size_t size) {
  return DropHalfCharacter(text.substr(0, size));
}

std::size_t Find(std::string_view text, std::string_view word, std::size_t from,
                 LetterCase letter_case) {
  if (from > text.size()) return kNotFound;
  if (word.empty()) return from;
  // When `from` falls inside a pair, the search moves on to the next character. If the byte at
  // `from` cannot complete a pair, the size is 1 and `from` stays.
  if (from < text.size() && EndsWithHalfCharacter(text.substr(0, from))) {
    from += CharacterSize(text, from - 1) - 1;
  }
  for (std::size_t offset = from; offset < text.size(); offset += CharacterSize(text, offset)) {
    if (MatchesAt(text, offset, word, letter_case)) return offset;
  }
  return kNotFound;
}

std::size_t FindLast(std::string_view text, std::string_view word, LetterCase letter_case) {
  if (word.empty()) return text.size();
  std::size_t last = kNotFound;
  // Walks the whole text from its start and keeps the latest match, so overlapping ones count:
  // "aa" in "aaa" is found at 1.
  for (std::size_t offset = 0; offset < text.size(); offset += CharacterSize(text, offset)) {
    if (MatchesAt(text, offset, word, letter_case)) last = offset;
  }
  return last;
}

bool Contains(std::string_view text, std::string_view word) {
  return Find(text, word) != kNotFound;
}

bool EndsWith(std::string_view text, std::string_view word) {
  // The byte comparison alone would accept a `\` that is the second byte of a character; FindLast
  // rejects it. It also ensures that the subtraction cannot wrap.
  return text.ends_with(word) && FindLast(text, word) == text.size() - word.size();
}

std::optional<std::string_view> TextAfterPrefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

std::optional<Halves> SplitAtFirst(std::string_view text, std::string_view separator) {
  return HalvesAround(text, Find(text, separator), separator.size());
}

std::optional<Halves> SplitAtLast(std::string_view text, std::string_view separator) {
  return HalvesAround(text, FindLast(text, separator), separator.size());
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  // An empty separator is found at 0 and removes nothing, so the loop below would never end.
  if (separator.empty()) return {text};
  std::vector<std::string_view> pieces;
  while (const auto halves = SplitAtFirst(text, separator)) {
    pieces.push_back(halves->before);
    text = halves->after;
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitWithoutEmptyEnd(std::string_view text,
                                                   std::string_view separator) {
  std::vector<std::string_view> pieces = Split(text, separator);
  // Split gives at least one piece, so back() is valid. Only one empty piece goes: "a,," gives "a"
  // and "", and the empty text gives no pieces.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::string_view TextBetween(std::string_view text, std::string_view left, std::string_view right,
                             int start, LetterCase letter_case) {
  const std::string opening = ReplaceAll(left, "#引号", "\"");
  const std::string closing = ReplaceAll(right, "#引号", "\"");
  const std::size_t begin = Find(text, opening, OffsetOfPosition(start), letter_case);
  if (begin == kNotFound) return {};
  // The size of the replaced marker counts here, not that of `left`. The result is a view into
  // `text`, so it outlives both local strings.
  return TextBeforeSeparator(text.substr(begin + opening.size()), closing, 0, letter_case);
}

std::string_view TextBeforeSeparator(std::string_view text, std::string_view separator,
                                     int position, LetterCase letter_case) {
  const std::int64_t skipped = position == -1 ? 0 : -std::int64_t{position};
  // The cut text serves only to find the offset; the halves come from the whole text. For "a,b,c"
  // and ",", -1 gives "a,b", and -3 searches "a," and gives "a".
  const std::size_t offset =
      position >= 0 ? Find(text, separator, OffsetOfPosition(position), letter_case)
                    : FindLast(WithoutLastBytes(text, skipped), separator, letter_case);
  return HalvesAround(text, offset, separator.size()).value_or(Halves{}).before;
}

std::string_view TakeTextAfterSeparator(std::string_view text, std::string_view separator,
                                        int position, LetterCase letter_case) {
  // Here the signs are the other way round: for "a,b,c" and ",", 0 gives "c", 3 gives "b,c", and
  // -3 searches from offset 2 and gives "c".
  const std::size_t offset =
      position < 0 ? Find(text, separator, OffsetOfPosition(-std::int64_t{position}), letter_case)
                   : FindLast(WithoutLastBytes(text, position), separator, letter_case);
  return HalvesAround(text, offset, separator.size()).value_or(Halves{}).after;
}

bool IsAllDigits(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char byte) { return byte >= '0' && byte <= '9'; });
}

// A digit is never the second byte of a character, so a plain byte search is safe.
std::string_view TrailingDigits(std::string_view text) {
  // If all are digits, the search gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  return text.substr(text.find_last_not_of("0123456789") + 1);
}

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace xinghe
