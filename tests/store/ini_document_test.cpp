/*
 * Checks IniDocument on text in memory, with no file involved. Fixed examples cover hand-written
 * and damaged input, and edits that leave every other line as it was. Random runs then compare its
 * lookups with each other and with a plain map, from fixed seeds, so that a failure can be
 * repeated.
 */
#include "store/ini_document.h"

#include <gmock/gmock.h>

#include <random>

#include "text/join.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

std::string TextOf(IniDocument& document) { return JoinWith("", document.Text()); }

TEST(IniDocument, ReadsHandWrittenFiles) {
  // The line before the first header belongs to no section. Spaces around names and values are
  // dropped, as is what follows a header's `]`. The byte \x81 and the first `]` form one GBK
  // character, so that header ends at the second.
  const IniDocument ini(
      "stray=1\n [ 等级 ] ; note\n\t萧炎 = 12 \n;off=1\nA=1\nA=2\n[\x81]]\nk=a=b\n[等级]\nlate=1\n"
      "[last]\nempty=\nk=v");
  EXPECT_EQ(ini.Find("等级", "萧炎"), "12");
  // The first of two equal keys wins. Likewise only the first section of a name is read, so late
  // is missing below.
  EXPECT_EQ(ini.Find("等级", "A"), "1");
  EXPECT_EQ(ini.Find("\x81]", "k"), "a=b");
  EXPECT_EQ(ini.Find("last", "empty"), "");
  EXPECT_EQ(ini.Find("last", "k"), "v");
  // Keys are compared exactly: case counts, and the key asked for is not trimmed.
  for (const char* missing : {"a", ";off", "late", " A", ""}) {
    EXPECT_EQ(ini.Find("等级", missing), std::nullopt) << missing;
  }
  EXPECT_EQ(ini.Find("", "stray"), std::nullopt);
  EXPECT_THAT(ini.SectionNames(), ElementsAre("等级", "\x81]", "last"));
  EXPECT_THAT(ini.Keys("等级"), ElementsAre("萧炎", "A"));
}

TEST(IniDocument, FindsKeysByTheValueThatFindGives) {
  // The second d is hidden by the first, the bare 1 has no `=`, and g stands in a repeated
  // section, so none of them is found by the value 1.
  IniDocument ini("[s]\nb = 1 \na=1\n;c=1\nd=12\nd=1\n1\ne=\n[t]\nf=1\n[s]\ng=1\n");
  EXPECT_THAT(ini.KeysWithValue("s", "1"), ElementsAre("b", "a"));
  EXPECT_THAT(ini.KeysWithValue("s", "12"), ElementsAre("d"));
  EXPECT_THAT(ini.KeysWithValue("s", ""), ElementsAre("e"));
  EXPECT_THAT(ini.KeysWithValue("s", "2"), ElementsAre());
  EXPECT_THAT(ini.KeysWithValue("u", "1"), ElementsAre());

  ini.Set("s", "b", "2");
  ini.Set("s", "d", "1");
  ini.EraseKey("s", "a");
  ini.Set("s", "h", "1");
  // Set() changed the first d, from 12 to 1, and h was added, so the answer follows the order of
  // lines. The g of the second [s] stays hidden.
  EXPECT_THAT(ini.KeysWithValue("s", "1"), ElementsAre("d", "h"));
  EXPECT_THAT(ini.KeysWithValue("s", "12"), ElementsAre());
  EXPECT_THAT(ini.KeysWithValue("s", "2"), ElementsAre("b"));
}

TEST(IniDocument, EachLineEndsAtCrLfAtLfOrAtACrAlone) {
  // After c=3 the first \r ends the line, and the \r\n after it is an empty line.
  const IniDocument ini("[s]\r\na=1\nb=2\rc=3\r\r\n[t]\rd=4\r[u]\ne=5\r");
  EXPECT_EQ(ini.Find("s", "a"), "1");
  EXPECT_EQ(ini.Find("s", "b"), "2");
  EXPECT_EQ(ini.Find("s", "c"), "3");
  EXPECT_EQ(ini.Find("t", "d"), "4");
  EXPECT_EQ(ini.Find("u", "e"), "5");
  EXPECT_THAT(ini.SectionNames(), ElementsAre("s", "t", "u"));
  EXPECT_THAT(ini.Keys("s"), ElementsAre("a", "b", "c"));
}

TEST(IniDocument, AWriteReplacesOnlyItsOwnLineOfALineEndedByACrAlone) {
  IniDocument ini("[金币余额]\r100001=15046\r200003=777\r\n[点券]\r100001=5\r");
  EXPECT_EQ(ini.Find("金币余额", "200003"), "777");
  ini.Set("金币余额", "100001", "14946");
  ini.Set("金币余额", "200003", "877");
  ini.Set("点券", "300001", "1");
  // A line that is written ends in \r\n from then on, while its neighbours keep their \r.
  // Splitting only at \n would make each section one line and lose the other balances.
  EXPECT_EQ(TextOf(ini),
            "[金币余额]\r100001=14946\r\n200003=877\r\n[点券]\r100001=5\r300001=1\r\n");

  IniDocument erased("[a]\rk=1\rj=2\r[b]\rk=3\r");
  erased.EraseKey("a", "k");
  erased.Set("c", "k", "4");
  EXPECT_EQ(TextOf(erased), "[a]\rj=2\r[b]\rk=3\r[c]\r\nk=4\r\n");
  erased.EraseSection("b");
  EXPECT_EQ(TextOf(erased), "[a]\rj=2\r[c]\r\nk=4\r\n");
}

TEST(IniDocument, ADamagedValueIsReadAsFarAsItIsStorable) {
  using namespace std::string_literals;
  // The suffix s keeps the zero bytes in the string. A value ends at the first one, and the space
  // before it is then trimmed.
  const IniDocument ini("[s]\r\na=吸掌| \0x\r\nb=12\0\r\n"s);
  EXPECT_EQ(ini.Find("s", "a"), "吸掌|");
  EXPECT_EQ(ini.Find("s", "b"), "12");
}

TEST(IniDocument, WritesInPlaceAndKeepsWhatItDoesNotUnderstand) {
  IniDocument ini("; mine\n[a]\r\nx = 1\n???\xFF\r\ny=2\r\n\r\n; about b\r\n[b]\r\nz=[a]");
  // The value is the same already, so nothing changes and the line keeps its spaces.
  EXPECT_FALSE(ini.Set("a", "x", "1"));
  EXPECT_TRUE(ini.Set("a", "y", "2000"));
  ini.Set("a", "new", "");
  ini.Set("b", "w", "4");
  ini.Set("c", "v", "5");
  // A new key goes after the last entry, ahead of the blank line and the comment that lead to the
  // next section. The last line had no line end and gets one before w=4 follows.
  EXPECT_EQ(TextOf(ini),
            "; mine\n[a]\r\nx = 1\n???\xFF\r\ny=2000\r\nnew=\r\n\r\n; about b\r\n"
            "[b]\r\nz=[a]\r\nw=4\r\n[c]\r\nv=5\r\n");
}

TEST(IniDocument, ErasingUncoversNoDuplicate) {
  IniDocument ini("[a]\r\nk=1\r\nj=2\r\nk=3\r\n[b]\r\nk=4\r\n[a]\r\nk=5\r\n");
  // Both k lines of the first section go, or k=3 would come to light. The k=5 in the repeated
  // section was never readable and stays.
  EXPECT_TRUE(ini.EraseKey("a", "k"));
  EXPECT_FALSE(ini.EraseKey("a", "k"));
  EXPECT_EQ(TextOf(ini), "[a]\r\nj=2\r\n[b]\r\nk=4\r\n[a]\r\n");
  // Every section of this name goes, or the second would take the place of the first.
  EXPECT_TRUE(ini.EraseSection("a"));
  EXPECT_EQ(ini.Find("b", "k"), "4");
  EXPECT_EQ(TextOf(ini), "[b]\r\nk=4\r\n");
}

// A reader that names the line to look at first gets what Find() gets, whatever line it names:
// with keys repeated or not, lines erased, changed and added, and comments between them.
TEST(IniDocument, FindFromAgreesWithFind) {
  std::mt19937 random(2);
  for (int round = 0; round < 200; ++round) {
    std::string text = "[s]\r\n";
    for (int line = 0; line < 30; ++line) {
      // Even rounds number the keys in order. Odd rounds draw from only 20, so that keys repeat.
      const auto key = round % 2 ? random() % 20 : line;
      text += random() % 10 == 0 ? "; note\r\n" : Join(key, "=", random() % 5, "\r\n");
    }
    IniDocument ini(text);
    for (int edit = 0; edit < 5; ++edit) {
      const std::string key = Join(random() % 40);
      if (random() % 2)
        ini.EraseKey("s", key);
      else
        ini.Set("s", key, Join(random() % 500));
    }
    const IniSection* section = ini.FindSection("s");
    ASSERT_NE(section, nullptr);
    std::size_t next = 1;
    for (int read = 0; read < 80; ++read) {
      // The first 40 reads ask in rising order and the rest at random. No line ever has the key 40
      // or 41, so missing keys are tried too.
      const std::string key = Join(read < 40 ? read : random() % 42);
      ASSERT_EQ(section->FindFrom(key, next), ini.Find("s", key)) << text << key;
      // Now and then the hint jumps to any line, even past the last one.
      if (random() % 8 == 0) next = random() % 40;
    }
  }
  EXPECT_EQ(IniDocument().FindSection("s"), nullptr);
}

TEST(IniDocument, AgreesWithAMapThroughRandomEdits) {
  std::mt19937 random(1);
  IniDocument ini;
  std::map<std::pair<std::string, std::string>, std::string> expected;
  for (int step = 1; step <= 20000; ++step) {
    const std::string section = Join("s", random() % 3), key = Join(random() % 300);
    if (random() % 4 == 0) {
      ASSERT_EQ(ini.EraseKey(section, key), expected.erase({section, key}) == 1);
    } else {
      // The inner assignment updates the map, so both sides get the same value.
      ini.Set(section, key, expected[{section, key}] = Join(random() % 150));
    }
    const std::string value = Join(random() % 150);
    std::vector<std::string> holders;
    for (const auto& [name, held] : expected) {
      if (name.first == section && held == value) holders.push_back(name.second);
    }
    std::vector<std::string> found = ini.KeysWithValue(section, value);
    // The document lists keys by line and the map by text, so the order is taken out of the
    // comparison.
    std::ranges::sort(found);
    std::ranges::sort(holders);
    ASSERT_EQ(found, holders) << step;
    if (step % 2000 != 0) continue;
    const IniDocument reread(TextOf(ini));
    for (const auto& [name, value] : expected) {
      ASSERT_EQ(ini.Find(name.first, name.second), value);
      ASSERT_EQ(reread.Find(name.first, name.second), value);
    }
    // The loop shows that nothing expected is missing. Equal counts show that nothing erased is
    // left over.
    ASSERT_EQ(reread.Keys("s0").size() + reread.Keys("s1").size() + reread.Keys("s2").size(),
              expected.size());
  }
}

}  // namespace
}  // namespace xinghe
