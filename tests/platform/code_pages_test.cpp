// Runs natively and in the Windows tests, where the system converts.
#include "platform/code_pages.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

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

TEST(CodePages, EveryCharacterOfGbkIsConvertedAsItIs) {
  const std::string gbk = "é萧炎·？?0\xA1\xA4\xA8\xA6\xFE\x4F";
  const GbkConversion converted = ConvertToGbk(GbkToUtf16(gbk));
  EXPECT_EQ(converted.text, gbk);
  EXPECT_EQ(converted.unconvertible, u"");
}

}  // namespace
}  // namespace xinghe
