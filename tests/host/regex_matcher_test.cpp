// Also run under Wine, where the characters, their classes and the stack are different.
#include "host/regex_matcher.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

// Also fails the test if the pattern is rejected, so an expected count of 0 cannot pass by
// accident.
int CountMatches(std::string_view pattern, std::string_view subject, RegexOptions options = {}) {
  RegexMatcher matcher;
  EXPECT_TRUE(matcher.Create(pattern, subject, options)) << pattern;
  return matcher.MatchCount();
}

TEST(RegexMatching, MatchesGroupsAndTheirBytePositions) {
  RegexMatcher matcher;
  // Each Chinese character takes two bytes and positions start at 0: 甲 is 0, 萧炎= starts at 2, 12
  // at 7, the comma at 9 and the second match at 11.
  ASSERT_TRUE(matcher.Create(R"((萧.)=(\d+)(!)?)", "甲萧炎=12，萧薰=3"));
  EXPECT_EQ(matcher.MatchCount(), 2);
  EXPECT_EQ(matcher.SubMatchCount(), 3);
  std::size_t position = 0;
  EXPECT_EQ(matcher.MatchText(2, &position), "萧薰=3");
  EXPECT_EQ(position, 11u);
  EXPECT_EQ(matcher.SubMatchText(1, 2, &position), "12");
  EXPECT_EQ(position, 7u);
  // A group that took no part gives empty text and the start of the whole match, here 2.
  EXPECT_EQ(matcher.SubMatchText(1, 3, &position), "");
  EXPECT_EQ(position, 2u);
  // Matches and groups count from 1, and numbers outside the range give empty text.
  EXPECT_EQ(matcher.MatchText(0) + matcher.MatchText(3) + matcher.SubMatchText(1, 0) +
                matcher.SubMatchText(1, 4),
            "");
}

TEST(RegexMatching, Options) {
  // All three lines match because case is ignored by default and $ also matches before \r\n.
  EXPECT_EQ(CountMatches("^a$", "a\r\nA\r\na"), 3);
  EXPECT_EQ(CountMatches("^a$", "a\r\nA\r\na", {.case_sensitive = true}), 2);
  EXPECT_EQ(CountMatches("^a", "a\r\nA\r\na", {.multiline = false}), 1);
  EXPECT_EQ(CountMatches("a", "aaa", {.global = false}), 1);
  EXPECT_EQ(CountMatches("#引号", "\"a\"", {.quote_marker = true}), 2);
  EXPECT_EQ(CountMatches("#引号", "\"a\""), 0);
}

TEST(RegexMatching, ChineseCharactersAreWholeAndNoLetters) {
  EXPECT_EQ(CountMatches(R"(\\)", "淺"), 0);  // Its second byte is a backslash.
  EXPECT_EQ(CountMatches(R"([\u4e00-\u9fa5])", "淺a萧"), 2);
  // Full-width letters, digits and spaces belong to neither class, though their ASCII counterparts
  // do.
  EXPECT_EQ(CountMatches(R"(\w|\s)", "萧　ａ１"), 0);
  EXPECT_EQ(CountMatches("（＊", "（＊"), 1);
}

TEST(RegexMatching, Replacing) {
  RegexMatcher matcher;
  matcher.Create("(a)(炎)", "1a炎2A炎3");
  EXPECT_EQ(matcher.Replace("[$2$1]"), "1[炎a]2[炎A]3");
  matcher.Create("(a)", "1a2a", {.global = false});
  // Only the first a, after the 1, is replaced. $01 is group 1, and $10 is group 1 followed by 0
  // because there is no group 10. A reference to a missing group, $> and a final $ stay as
  // written.
  EXPECT_EQ(matcher.Replace("<$&|$`|$'|$$1|$01|$10|$2|$>$"), "1<a|1|2a|$1|a|a0|$2|$>$2a");
  matcher.Create("x*", "ab");
  // x* matches the empty text before a, before b and at the end, hence three dashes.
  EXPECT_EQ(matcher.Replace("-"), "-a-b-");
}

TEST(RegexMatching, ARejectedPatternLeavesNoMatches) {
  RegexMatcher matcher;
  matcher.Create("a", "a");
  const RegexMatcher copy = matcher.Copy();
  // The failure drops the old matches but keeps the new pattern, and the copy made earlier is
  // unaffected.
  EXPECT_FALSE(matcher.Create("(", "b"));
  EXPECT_EQ(matcher.GetPattern(), "(");
  EXPECT_EQ(matcher.MatchCount() + matcher.SubMatchCount(), 0);
  EXPECT_EQ(copy.MatchText(1), "a");
}

TEST(RegexMatching, NothingOverflowsTheStack) {
  const std::string huge(500'000, 'a');
  EXPECT_EQ(CountMatches("b+", huge + "bb"), 1);
  EXPECT_EQ(CountMatches("(.+)", huge.substr(0, 3000)), 1);
  EXPECT_EQ(CountMatches(std::string(999, '(') + "a" + std::string(999, ')'), "a"), 1);
  EXPECT_EQ(CountMatches("(){1200}", ""), 1);
  // A search that needs too much room must come back as a failed Create instead of a crash; the
  // same pattern shape succeeds above on 3000 characters.
  EXPECT_FALSE(RegexMatcher().Create(".+", huge));
  EXPECT_FALSE(RegexMatcher().Create("(?=(a|b)*$)", huge));
  EXPECT_FALSE(RegexMatcher().Create("(){30000}", "a"));
  EXPECT_FALSE(RegexMatcher().Create(std::string(200'000, '('), "a"));
}

}  // namespace
}  // namespace xinghe
