/*
 * Checks that searching, cutting, replacing and trimming treat GBK text as characters and not as
 * bytes. The second byte of a character can equal an ASCII letter or separator, so a plain byte
 * search would match inside it.
 */
#include "text/gbk.h"

#include <gmock/gmock.h>

#include "text/edit.h"
#include "text/mentions.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

// Characters whose second bytes are |, ] and A.
constexpr char kTraps[] = "\x81|\x81]\x81\x41";

TEST(Gbk, NeverMatchesInsideACharacter) {
  EXPECT_FALSE(Contains(kTraps, "|"));
  // 啊 is B0 A1, so A1 B0 occurs here only across the border of two characters.
  EXPECT_FALSE(Contains("啊啊", "\xA1\xB0"));
  EXPECT_FALSE(Contains("啊", "\xB0"));
  EXPECT_FALSE(EndsWith(kTraps, "A"));
  EXPECT_EQ(Find(kTraps, "|", 1), kNotFound);
  // The bytes 61 and 41 are a and A, but as second bytes they belong to different characters,
  // which ignoring case must not make equal.
  EXPECT_EQ(Find(kTraps, "\x81\x61", 0, LetterCase::kIgnored), kNotFound);
  EXPECT_EQ(ReplaceAll(kTraps, "]", "x"), kTraps);
  EXPECT_THAT(Split(Join(kTraps, "||炎"), "|"), ElementsAre(kTraps, "", "炎"));
}

TEST(Gbk, HalfACharacterIsFoundAndHidesNoSeparator) {
  EXPECT_TRUE(EndsWithHalfCharacter("萧\xD1"));
  EXPECT_FALSE(EndsWithHalfCharacter("a萧炎"));
  // Four bytes would end in the middle of 炎, so the cut moves back to three.
  EXPECT_EQ(CutAtCharacter("a萧炎", 4), "a萧");
  // A star cannot be a second byte, so the stray D1 does not swallow it.
  EXPECT_EQ(Find("\xD1*5", "*"), 1u);
}

TEST(Gbk, CutsAroundMarkers) {
  constexpr char kTime[] = "2021-11-23T15:16:48+08:00";
  EXPECT_EQ(TextBetween(kTime, "t", "+", 1, LetterCase::kIgnored), "15:16:48");
  EXPECT_EQ(TextBetween(kTime, "+", "T"), "");
  EXPECT_EQ(TextBetween(kTime, ":", ":", 15), "48+08");
  EXPECT_EQ(TextBetween("a\"b\"", "#引号", "#引号"), "b");
  EXPECT_EQ(ExtractMentionedId("x<@!123>y<@!456>"), "123");

  EXPECT_EQ(TextBeforeSeparator("a/b/c/", "/"), "a");
  // The 3 is a place to start from and not a count, as the third slash would give a/b/c.
  EXPECT_EQ(TextBeforeSeparator("a/b/c/", "/", 3), "a/b");
  EXPECT_EQ(TextBeforeSeparator("a/b/c/", "/", -1), "a/b/c");
  EXPECT_EQ(TextBeforeSeparator("a/b/c/", "/", -3), "a");
  EXPECT_EQ(TakeTextAfterSeparator("a/b/c", "/"), "c");
  EXPECT_EQ(TakeTextAfterSeparator("a/b/c", "/", 2), "b/c");
  EXPECT_EQ(TakeTextAfterSeparator("a/b/c", "/", -1), "b/c");
  EXPECT_EQ(TakeTextAfterSeparator("abc", "/"), "");
}

TEST(Gbk, ReplacesPairsInOrder) {
  EXPECT_EQ(ReplaceTextPairs("xabyABz", {{"ab", ""}}), "xyz");
  EXPECT_EQ(ReplaceTextPairs("xabyABz", {{"ab", ""}}, {.letter_case = LetterCase::kExact}),
            "xyABz");
  // The start counts from 1, so the first letter is passed over and the next two change: aaaa
  // becomes aababa. The pair with nothing to find is skipped, and the last pair works on that
  // result, giving aacaca.
  EXPECT_EQ(
      ReplaceTextPairs("aaaa", {{"a", "ab"}, {"", "x"}, {"b", "c"}}, {.count = 2, .start = 2}),
      "aacaca");
  EXPECT_EQ(TrimBlanks("  　签到\t "), "　签到\t");
  EXPECT_EQ(TrimWhiteSpaceOfBothWidths(" 　\t签　到 　\r\n"), "签　到");
  EXPECT_EQ(RemoveSpaces(" 萧　炎 "), "萧炎");
}

TEST(Gbk, BlankIsWhatTheStoreAndTheFullWidthSpaceLeaveNothingOf) {
  for (const std::string_view blank : {"", " ", "　", "\t", " \t　", "\r\n", "　\t 　"}) {
    EXPECT_TRUE(IsBlank(blank)) << blank;
  }
  for (const std::string_view value : {"0", " 无 ", "\t萧炎", "#", "　a　"}) {
    EXPECT_FALSE(IsBlank(value)) << value;
  }
}

}  // namespace
}  // namespace xinghe
