// Conversions between GBK (code page 936, whatever the system's own), UTF-8 and UTF-16. None
// fails: what cannot be converted becomes a replacement character.
#pragma once

#include <string>
#include <string_view>

namespace xinghe {

std::u16string GbkToUtf16(std::string_view text);
std::string Utf16ToGbk(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

inline std::string GbkToUtf8(std::string_view text) { return Utf16ToUtf8(GbkToUtf16(text)); }
inline std::string Utf8ToGbk(std::string_view text) { return Utf16ToGbk(Utf8ToUtf16(text)); }

}  // namespace xinghe
