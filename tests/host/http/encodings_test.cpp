/*
 * Checks percent-encoding and Base64 on bytes outside plain text.
 */
#include "host/http/encodings.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

using namespace std::literals;

TEST(HttpEncodings, PercentEncoding) {
  // The zero byte is skipped and \xFF after it still encoded.
  EXPECT_EQ(PercentEncodeBytes("Az5-._'()*~! +\0\xFF"sv, true), "Az5-._'()*%7E%21+%2B%FF");
  EXPECT_EQ(UrlEncodeText("签 a"), "%C7%A9+%61");
  // Here the zero byte ends the text, so b is lost.
  EXPECT_EQ(UrlEncodeText("签 a\0b"sv, {.keep_unreserved = true, .to_utf8 = true}), "%E7%AD%BE+a");
}

TEST(HttpEncodings, Base64) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
  EXPECT_EQ(Base64Encode("\xFB\xFF\xBF\0\0\0"sv), "+/+/AAAA");
}

}  // namespace
}  // namespace xinghe
