// Runs natively and in the Windows tests, where the system converts.
#include "platform/code_pages.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

using testing::AnyOf;
using testing::IsEmpty;

std::string HexOf(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes) {
    hex += "0123456789ABCDEF"[static_cast<unsigned char>(byte) >> 4];
    hex += "0123456789ABCDEF"[byte & 0xF];
  }
  return hex;
}

TEST(CodePages, TheExactConversionNamesWhatGbkCannotHold) {
  const struct {
    std::u16string text;
    std::u16string unconvertible;
    std::string gbk;  // Only where nothing is unconvertible.
  } cases[] = {
      {u"x한😀éőy", u"한😀ő"},
      {u"😀a😀한😀", u"😀한"},
      {u"\xD83D", u"\xD83D"},  // Half of a pair.
      // Best fit would give 2 and the full-width yen sign, and report neither.
      {u"a²¥b", u"²¥"},
      {u"\x20AC\x00B7", u"", "\x80\xA1\xA4"},
  };
  for (const auto& [text, unconvertible, gbk] : cases) {
    SCOPED_TRACE(Utf16ToUtf8(text));
    const GbkConversion converted = ConvertToGbk(text);
    EXPECT_EQ(converted.unconvertible, unconvertible);
    EXPECT_EQ(converted.text, gbk);
    EXPECT_EQ(Utf16ToGbkExactly(text).has_value(), unconvertible.empty());
  }
}

// Every single byte and every two-byte code: each that decodes to a character gives back its own
// bytes. The others, such as a first byte alone, decode to question marks. Private use is counted
// apart, since Windows gives it 2,150 codes and the native GBK none.
TEST(CodePages, EveryCharacterOfGbkIsConvertedAsItIs) {
  std::vector<std::string> codes;
  for (int first = 0; first <= 0xFF; ++first) {
    codes.emplace_back(1, static_cast<char>(first));
    if (first < 0x81 || first == 0xFF) continue;
    for (int second = 0x40; second <= 0xFE; ++second) {
      if (second != 0x7F) codes.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  int characters = 0;
  int private_use = 0;
  std::vector<std::string> changed;
  for (const std::string& code : codes) {
    const std::u16string decoded = GbkToUtf16(code);
    if (code != "?" && decoded.find(u'?') != std::u16string::npos) continue;
    const GbkConversion converted = ConvertToGbk(decoded);
    if (decoded.size() != 1 || converted.text != code || !converted.unconvertible.empty()) {
      changed.push_back(HexOf(code));
    }
    ++(decoded[0] >= 0xE000 && decoded[0] <= 0xF8FF ? private_use : characters);
  }
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_EQ(characters, 128 + 1 + 21'791);  // ASCII, the euro sign and the two-byte ones.
  EXPECT_THAT(private_use, AnyOf(0, 2'150));
}

}  // namespace
}  // namespace xinghe
