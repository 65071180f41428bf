/*
 * Checks that LineCursor cuts a text into lines that keep their ends, so that joined together they
 * give the text again.
 */
#include "text/lines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace xinghe {
namespace {

using testing::ElementsAreArray;

TEST(Lines, EndAtCrLfAtLfOrAtACrAloneAndKeepTheirEnds) {
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\nc\rd", {"a\r\n", "b\n", "c\r", "d"}},
      {"a\r", {"a\r"}},
      {"a\r\r\nb", {"a\r", "\r\n", "b"}},
      {"a\n\rb", {"a\n", "\r", "b"}},
      {"\n\n\r\r", {"\n", "\n", "\r", "\r"}},
  };
  // A CR belongs with an LF only if that follows at once, so the second CR in a row starts a line
  // of its own.
  for (const auto& [text, lines] : cases) {
    std::vector<std::string_view> found;
    for (LineCursor cursor(text); !cursor.AtEnd();) found.push_back(cursor.Next());
    EXPECT_THAT(found, ElementsAreArray(lines)) << testing::PrintToString(std::string(text));
  }
  EXPECT_EQ(FirstLine("a\rb"), "a\r");
}

}  // namespace
}  // namespace xinghe
