// Conversions between GBK (code page 936, whatever the system's own), UTF-8 and UTF-16. The plain
// ones never fail: what cannot be converted becomes a replacement character. Into GBK there is
// also an exact one, for what must be stored as it was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xinghe {

std::u16string GbkToUtf16(std::string_view text);
std::string Utf16ToGbk(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

inline std::string GbkToUtf8(std::string_view text) { return Utf16ToUtf8(GbkToUtf16(text)); }
inline std::string Utf8ToGbk(std::string_view text) { return Utf16ToGbk(Utf8ToUtf16(text)); }

// The character at the start of a text that is not empty: one unit, or a surrogate pair. A half
// of a pair that stands alone is a character of its own.
std::u16string_view FirstCharacter(std::u16string_view text);

// Each character becomes itself, never a look-alike; nothing, if GBK cannot hold one.
std::optional<std::string> Utf16ToGbkExactly(std::u16string_view text);

struct GbkConversion {
  std::string text;              // Empty unless every character could be converted.
  std::u16string unconvertible;  // The characters that GBK cannot hold, each once, in order.
};

// The exact conversion, telling which characters it could not convert.
GbkConversion ConvertToGbk(std::u16string_view text);

}  // namespace xinghe
