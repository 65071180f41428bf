/*
 * Checks how cookies are read from response headers, merged into those already sent, and cleared
 * of duplicates.
 */
#include "host/http/cookies.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

TEST(HttpCookies, EachSetCookieLineGivesOneWithOrWithoutAttributes) {
  // Header names match in any case but only as a whole, so X-Set-Cookie gives nothing.
  EXPECT_EQ(ExtractResponseCookies("Set-Cookie: a=1; Path=/\r\nX-Set-Cookie: x=0;\r\n"
                                   "set-cookie:b=2\r\nSET-COOKIE: 　c=啊 　;\r\n\r\n"),
            "a=1; b=2; c=啊");
  EXPECT_EQ(ExtractResponseCookies(""), "");
}

TEST(HttpCookies, Merging) {
  const struct {
    const char *sent, *returned, *merged;
  } kCases[] = {
      {"a=1; b=2", "a=3; b=deleted", "a=3"},
      {" a=1; b=2; ", "c=3;", "c=3; a=1; b=2"},
      {"A=1; a =2; flag", "a=3; a=3; flag", "a=3; flag; A=1"},
      {"a=1", "a=deleted", ""},
      {"", "", ""},
  };
  // Returned cookies come first, then the sent ones they do not name. Names are case-sensitive:
  // a=3 replaces "a =2" but leaves A=1.
  for (const auto& [sent, returned, merged] : kCases) {
    EXPECT_EQ(MergeCookies(sent, returned), merged) << sent << " and " << returned;
  }
}

TEST(HttpCookies, RemovingDuplicates) {
  EXPECT_EQ(RemoveDuplicateItems("b,a,b,A,", ",", ItemCut::kAtSeparator), "b,a,A");
  // A line break counts as one character, apart from a lone \r.
  EXPECT_EQ(RemoveDuplicateItems("萧a\r\n萧\r\n\ra", "-", ItemCut::kIntoCharacters),
            "萧-a-\r\n-\r");
  EXPECT_EQ(RemoveDuplicateItems("", "; ", ItemCut::kIntoCharacters), "");
}

}  // namespace
}  // namespace xinghe
