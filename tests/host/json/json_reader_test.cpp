/*
 * Checks which texts the JSON reader accepts, which code it returns for those it rejects, and what
 * the document holds afterwards. Table rows each parse into a new document and read it back
 * through a path, so no row leans on another. The last two tests reuse one document on purpose, to
 * show what an empty text and a cleared source leave intact.
 */
#include <gmock/gmock.h>

#include "host/json/json_document.h"

namespace xinghe {
namespace {

using enum JsonParseCode;

TEST(JsonReader, ReadsLenientTexts) {
  // A repeated key keeps its first place and takes the last value, so [0] finds 2 in
  // {"a":1,"b":true,"a":2}. Empty array slots are skipped, and numbers keep their source spelling,
  // as in 1E+5.
  const std::array<const char*, 3> cases[] = {
      // The text, a path, and what is there.
      {R"({"a":{"b":[1,{"c":"萧炎"}]}})", "a.b[1]c", "萧炎"},
      {R"({ a : 'it"s' , })", "..a.", "it\"s"},
      {R"([00012,,1E+5,-0,])", "[1]", "1E+5"},
      {R"({"a":1,"b":true,"a":2})", "[0]", "2"},
      {R"({"a":[]"b":false})", "b", "false"},
      {R"({"a":1}{"b":2})", "a", "1"},
      {R"({"a":1}[7])", "[0]", "7"},
      {R"({"a.b":{"":{"c":3}}})", "a\\.b[0].c", "3"},
      {R"({"a":null})", "a", ""},
      {R"([1])", "[]", ""},
      {"12 ", "", "12 "},
      {R"(["\n\r\n\u8427\u0000\/\\n\q"])", "[0]", "\r\n\r\n萧/\\n\\q"},
      {R"({"\nk":1})", "\nk", "1"},
      {"{\"t\":\"a\r\nb\"}", "t", "a\r\nb"},
  };
  for (const auto& [text, path, value] : cases) {
    JsonDocument document;
    EXPECT_EQ(document.Parse(text).code, kParsed) << text;
    EXPECT_EQ(document.GetText(path), value) << text;
  }
}

TEST(JsonReader, AnErrorLeavesANullRoot) {
  const std::pair<const char*, JsonParseCode> cases[] = {
      {R"({"a":1,:2})", kMisplaced}, {R"({"a"b:1})", kMisplaced},
      {R"({a"b":1})", kMisplaced},   {R"({"":[]})", kMisplaced},
      {R"([[1] [2]])", kMisplaced},  {R"({"a":[1)", kUnclosedContainer},
      {R"({"a":0x1F})", kBadValue},  {R"({"a"})", kBadValue},
      {R"({"a":1} x)", kBadValue},   {R"([1[2]])", kBadValue},
      {R"( "a")", kBadValue},        {R"({"a":"b)", kUnclosedQuote},
      {R"(["\)", kUnclosedQuote},    {R"(["\u12"])", kUnclosedQuote},
  };
  for (const auto& [text, code] : cases) {
    JsonDocument document;
    EXPECT_EQ(document.Parse(text).code, code) << text;
    EXPECT_EQ(document.GetNode()->kind(), JsonKind::kNull) << text;
  }
}

TEST(JsonReader, TheEmptyTextChangesNothing) {
  JsonDocument document;
  document.Parse("[1,2]");
  EXPECT_EQ(document.Parse("").code, kNoText);
  EXPECT_EQ(document.GetMemberCount(""), 2);
}

TEST(JsonReader, ACopyOutlivesItsSourceHoweverDeep) {
  // Copying or freeing with one call per level could exhaust the stack at this depth.
  constexpr std::size_t kDepth = 100000;
  JsonDocument document;
  ASSERT_TRUE(
      document.Parse("{a:1.50,b:" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}"));
  const JsonDocument copy = document.Copy();
  document.Clear();
  EXPECT_FALSE(document.IsValid());
  EXPECT_EQ(copy.GetMemberCount(""), 2);
  EXPECT_EQ(copy.GetMemberCount("b[0][0]"), 1);
}

}  // namespace
}  // namespace xinghe
