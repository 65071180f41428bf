#include "host/http/encodings.h"

#include <cstdint>

#include "platform/code_pages.h"

namespace xinghe {

std::string UrlEncodeText(std::string_view text, UrlEncoding encoding) {
  return PercentEncodeBytes(encoding.to_utf8 ? TextToUtf8Bytes(text) : text,
                            encoding.keep_unreserved);
}

std::string TextToUtf8Bytes(std::string_view text) {
  return GbkToUtf8(text.substr(0, text.find('\0')));
}

std::string PercentEncodeBytes(std::string_view bytes, bool keep_unreserved) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._'()*";
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string text;
  for (const unsigned char byte : bytes) {
    if (keep_unreserved && kUnreserved.find(byte) != kUnreserved.npos) {
      text += byte;
    } else if (byte == ' ') {
      text += '+';
    } else if (byte != 0) {
      text += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t offset = 0; offset < bytes.size(); offset += 3) {
    const std::string_view group = bytes.substr(offset, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i) bits |= (group[i] & 0xFF) << (16 - 8 * i);
    for (std::size_t i = 0; i < 4; ++i) {
      text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
  }
  return text;
}

}  // namespace xinghe
