// Searching and cutting GBK text. The second byte of a character can be `|`, `[`, `]`, `\`, `@`,
// `{` or a letter, so everything here steps by character and never matches inside one. Positions
// are byte offsets from 0.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace xinghe {

inline constexpr std::size_t kNotFound = std::string_view::npos;

// Only the ASCII letters have a case.
enum class LetterCase { kExact, kIgnored };

// The size of the character that begins at `offset`: 1 or 2. A first byte without a valid second
// one stands alone, so it never hides a line break, a digit or a `*`.
std::size_t CharacterSize(std::string_view text, std::size_t offset);

bool EndsWithHalfCharacter(std::string_view text);
std::string_view DropHalfCharacter(std::string_view text);
// The longest beginning of `text` that has whole characters and at most `size` bytes.
std::string_view CutAtCharacter(std::string_view text, std::size_t size);

// The first occurrence that begins at or after `from`, or kNotFound.
std::size_t Find(std::string_view text, std::string_view word, std::size_t from = 0,
                 LetterCase letter_case = LetterCase::kExact);
std::size_t FindLast(std::string_view text, std::string_view word,
                     LetterCase letter_case = LetterCase::kExact);
bool Contains(std::string_view text, std::string_view word);
bool EndsWith(std::string_view text, std::string_view word);

// What follows `prefix`, or nothing when `text` does not begin with it.
std::optional<std::string_view> TextAfterPrefix(std::string_view text, std::string_view prefix);

struct Halves {
  std::string_view before;
  std::string_view after;
};
std::optional<Halves> SplitAtFirst(std::string_view text, std::string_view separator);
std::optional<Halves> SplitAtLast(std::string_view text, std::string_view separator);
// Every piece, the empty ones too: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
// The same, except that the last piece is left out if it is empty.
std::vector<std::string_view> SplitWithoutEmptyEnd(std::string_view text,
                                                   std::string_view separator);

// The three below give the empty text when a marker is missing. Their optional positions count
// bytes from 1.

// The text between `left` and the next `right`. "#引号" in a marker stands for a double quote.
std::string_view TextBetween(std::string_view text, std::string_view left, std::string_view right,
                             int start = 1, LetterCase letter_case = LetterCase::kExact);
// The text before the first separator at or after `position`. With -1 it is the last separator;
// with a lower -k, the last one that leaves k bytes after it.
std::string_view TextBeforeSeparator(std::string_view text, std::string_view separator,
                                     int position = 0, LetterCase letter_case = LetterCase::kExact);
// The text after the last separator that leaves `position` bytes after it. With a negative -k it
// is the first separator at or after position k.
std::string_view TakeTextAfterSeparator(std::string_view text, std::string_view separator,
                                        int position = 0,
                                        LetterCase letter_case = LetterCase::kExact);

// False for the empty text.
bool IsAllDigits(std::string_view text);
// The whole run of ASCII digits at the end, which may be empty.
std::string_view TrailingDigits(std::string_view text);
bool HasControlCharacter(std::string_view text);

}  // namespace xinghe
