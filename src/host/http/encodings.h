// Percent-encoding and Base64.
#pragma once

#include <string>
#include <string_view>

namespace xinghe {

struct UrlEncoding {
  bool keep_unreserved = false;  // See PercentEncodeBytes().
  bool to_utf8 = false;          // Otherwise the GBK bytes are encoded.
};

std::string UrlEncodeText(std::string_view text, UrlEncoding encoding = {});

// The text ends at a zero byte.
std::string TextToUtf8Bytes(std::string_view text);

// A space becomes "+", a zero byte is skipped, and every other byte becomes %XX. With
// `keep_unreserved`, ASCII letters, digits and -._'()* stay as they are (but not ~ or !).
std::string PercentEncodeBytes(std::string_view bytes, bool keep_unreserved);

// The standard alphabet, padded with "=".
std::string Base64Encode(std::string_view bytes);

}  // namespace xinghe
