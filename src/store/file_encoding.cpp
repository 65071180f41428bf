/*
 * Decides from its bytes alone whether a text is Unicode: first by a byte-order mark, then by
 * decoding it all as UTF-8 in search of an ideograph.
 */
#include "store/file_encoding.h"

#include <array>
#include <cstddef>

namespace xinghe {
namespace {

constexpr std::array<std::string_view, 3> kByteOrderMarks = {"\xEF\xBB\xBF", "\xFF\xFE",
                                                             "\xFE\xFF"};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8WithIdeograph(std::string_view text) {
  bool has_ideograph = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    std::size_t size;
    char32_t code;
    char32_t least;
    // C0 and C1 could only begin overlong forms, so they fail below with the stray continuation
    // bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
      size = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      size = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      size = 4, code = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // A character cut off by the end of the text is invalid.
    if (text.size() - at < size) return false;
    for (std::size_t i = 1; i < size; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      if (!IsContinuation(byte)) return false;
      // 中 is E4 B8 AD: 4, then 0x138, then 0x4E2D.
      code = code << 6 | (byte & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // No early return here, since a bad byte further on still makes the answer false.
    has_ideograph = has_ideograph || (code >= 0x4E00 && code <= 0x9FFF);
    at += size;
  }
  return has_ideograph;
}

}  // namespace

bool IsSavedAsUnicode(std::string_view text) {
  for (const std::string_view mark : kByteOrderMarks) {
    if (text.starts_with(mark)) return true;
  }
  return IsUtf8WithIdeograph(text);
}

}  // namespace xinghe
