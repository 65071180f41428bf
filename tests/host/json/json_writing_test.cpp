/*
 * Checks the setters and serializers of a JSON document by writing through paths and comparing the
 * whole output text. The fixture supplies a created document, which the tests then fill with
 * setters or replace with Parse. Paths decide where a value goes, and the tree is reshaped when it
 * does not fit.
 */
#include <gmock/gmock.h>

#include "host/json/json_document.h"
#include "platform/code_pages.h"

namespace xinghe {
namespace {

class JsonWriting : public testing::Test {
 protected:
  // Without Create a document refuses setters, as the first check in Failures shows.
  JsonWriting() { json.Create(); }

  JsonDocument json;
};

TEST_F(JsonWriting, EachSetterStoresItsKindAndKeysKeepTheirFirstPlace) {
  EXPECT_TRUE(json.SetInt("名", 1));
  // This is -(2^53 + 1), which a double cannot hold, so a detour through double would change the
  // last digit.
  EXPECT_TRUE(json.SetInt64("long", -9007199254740993));
  EXPECT_TRUE(json.SetBool("bool", false));
  EXPECT_TRUE(json.SetNull("null"));
  EXPECT_TRUE(json.SetJson("object", "{a:[1.50,'x']}"));
  // The second write to this key replaces the number but leaves the key in front.
  EXPECT_TRUE(json.SetText("名", "萧炎"));
  EXPECT_EQ(json.ToJsonText(), R"({"名":"萧炎","long":-9007199254740993,"bool":false,"null":null,)"
                               R"("object":{"a":[1.50,"x"]}})");

  EXPECT_TRUE(json.MakeArray("object.a"));
  EXPECT_EQ(json.ToJsonText("object"), R"({"a":[]})");
  EXPECT_TRUE(json.MakeObject("object"));
  EXPECT_EQ(json.ToJsonText("object"), "{}");
  EXPECT_EQ(json.ToJsonText("missing"), "");
  EXPECT_EQ(json.ToJsonTextW(u"名"), u"\"萧炎\"");
  EXPECT_EQ(json.ToJsonTextUtf8(GbkToUtf8("名")), GbkToUtf8("\"萧炎\""));
}

TEST_F(JsonWriting, DoublesHaveThirteenDigitsAndLongExponents) {
  // Thirteen significant digits are the limit: 1e12 just fits and is written out, while 1e20 needs
  // an exponent, padded to three digits. Small numbers switch to an exponent between 0.0001 and
  // 0.00001.
  const std::pair<double, const char*> kCases[] = {
      {1.0 / 3, "0.3333333333333"}, {100.0, "100"},     {-0.0, "-0"},        {1e20, "1e+020"},
      {1e12, "1000000000000"},      {0.0001, "0.0001"}, {0.00001, "1e-005"}, {1e300, "1e+300"}};
  for (const auto& [number, text] : kCases) {
    // The empty path replaces the root itself, so nothing carries over from the previous number.
    json.SetDouble("", number);
    EXPECT_EQ(json.ToJsonText(), text);
  }
}

TEST_F(JsonWriting, ASetterMakesTheTreeFitItsPath) {
  // An index past the end pads with nulls, while [] and a negative index append. A container of
  // the wrong kind is replaced, so {a:1} becomes [7]. In [1２] the full-width digit does not count,
  // which leaves index 1.
  const struct {
    const char *before, *path, *after;
  } kCases[] = {
      {"{x:1}", "x.y", R"({"x":{"y":7}})"},
      {"{t:true}", "t[1]", R"({"t":[null,7]})"},
      {"[]", "[2]", "[null,null,7]"},
      {"[1,2]", "[0]", "[7,2]"},
      {"[1,2]", "[]", "[1,2,7]"},
      {"[1,2]", "[-3]", "[1,2,7]"},
      {"{a:1}", "[]", "[7]"},
      {"{a:1}", "", "7"},
      {"{a:{b:1}}", R"(a.c\.d[0]e)", R"({"a":{"b":1,"c.d":[{"e":7}]}})"},
      {"[1,2]", "[1２]", "[1,7]"},
  };
  for (const auto& [before, path, after] : kCases) {
    json.Parse(before);
    EXPECT_TRUE(json.SetInt(path, 7));
    EXPECT_EQ(json.ToJsonText(), after) << before << " at " << path;
  }
}

TEST_F(JsonWriting, Failures) {
  EXPECT_FALSE(JsonDocument().SetInt("a", 1));
  EXPECT_EQ(JsonElement().ToJsonText(), "");

  json.Parse("{a:[1],b:2,c:3}");
  EXPECT_FALSE(json.SetInt("a[9223372036854775807]", 1));
  // A malformed text fails and still leaves null in b, whereas the empty text below fails and
  // leaves c as it was.
  EXPECT_FALSE(json.SetJson("b", "{"));
  EXPECT_FALSE(json.SetJson("c", ""));
  EXPECT_EQ(json.ToJsonText(), R"({"a":[1],"b":null,"c":3})");
}

TEST_F(JsonWriting, OnlyKeysEscapeTheSlash) {
  // The second byte of 淺 is a backslash.
  json.SetText("a/\"", "\\\"\b\t\n\r\f/\x01淺");
  EXPECT_EQ(json.ToJsonText(), "{\"a\\/\\\"\":\"\\\\\\\"\\b\\t\\n\\r\\f/\x01淺\"}");
  // With escaping off, quotes and control characters go out raw, so the result need not parse
  // again.
  EXPECT_EQ(json.ToJsonText("", {.escape = false}), "{\"a/\"\":\"\\\"\b\t\n\r\f/\x01淺\"}");
}

TEST_F(JsonWriting, FormattedOutputBreaksObjectsOnly) {
  json.Parse("{a:1,b:[{c:2},3],d:{}}");
  // An array adds a level of indentation without a line break, which is why "c" has three tabs. An
  // empty object is still split over two lines.
  EXPECT_EQ(json.ToJsonText("", {.formatted = true}),
            "{\r\n"
            "\t\"a\":1,\r\n"
            "\t\"b\":[{\r\n"
            "\t\t\t\"c\":2\r\n"
            "\t\t},3],\r\n"
            "\t\"d\":{\r\n"
            "\t}\r\n"
            "}");
}

}  // namespace
}  // namespace xinghe
