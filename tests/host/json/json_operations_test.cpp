/*
 * Exercises the JSON document through its paths: reading, adding, copying, merging, exchanging,
 * sorting and removing. Most tests parse a short text, change it and compare the whole result, so
 * an unwanted side effect shows as well. Writing calls create the path they are given, often even
 * when they then fail, while reading calls create nothing. The last test repeats the main
 * operations at great depth.
 */
#include <gmock/gmock.h>

#include <limits>

#include "host/json/json_document.h"
#include "text/edit.h"

namespace xinghe {
namespace {

using enum JsonKind;
using testing::ElementsAre;

// The parser takes names without quotes and text in single quotes, which keeps the cases short.
JsonDocument Parsed(std::string_view text) {
  JsonDocument document;
  EXPECT_TRUE(document.Parse(text)) << text;
  return document;
}

// Without the quotes, which would only be in the way here.
std::string Shape(const JsonElement& json) { return ReplaceAll(json.ToJsonText(), "\"", ""); }

TEST(JsonOperations, EachKindReadsAsEachType) {
  constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* json;
    JsonKind kind;
    // Only numbers and truth values have a value text; text itself gives an empty one.
    const char* value_text;
    bool truth;
    double real;
    std::int64_t wide;
    std::int32_t narrow;
  } kCases[] = {
      {"-2.90", kDouble, "-2.90", true, -2.9, -2, -2},
      {"0.0000001", kDouble, "0.0000001", false, 1e-7, 0, 0},
      {"1e19", kDouble, "1e19", true, 1e19, kSmallest, 0},
      {"4294967296", kInteger, "4294967296", true, 4294967296.0, 4294967296, 0},
      {"-2147483649", kInteger, "-2147483649", true, -2147483649.0, -2147483649, 2147483647},
      {"true", kBool, "true", true, 1, 1, 1},
      {"'true'", kText, "", false, 0, 0, 0},
      {"' 12abc'", kText, "", false, 12, 12, 0},
      {"'+1.5e1'", kText, "", false, 15, 1, 0},
      {"'-7２'", kText, "", false, -7, -7, -7},
      {"'0x1F'", kText, "", false, 0, 0, 0},
      {"null", kNull, "", false, 0, 0, 0},
      {"[1]", kArray, "", false, 0, 0, 0},
  };
  // 4294967296 is 2^32, whose low 32 bits are 0, and -2147483649 wraps to 2147483647. 1e19 is too
  // large for 64 bits and reads as the smallest value. 0.0000001 counts as false though it is not
  // zero. A number in text is read up to the first character that does not fit, so a full-width
  // digit ends it.
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.json);
    const JsonDocument json = Parsed(expected.json);
    EXPECT_EQ(json.GetType(""), expected.kind);
    EXPECT_EQ(json.GetValueText(""), expected.value_text);
    EXPECT_EQ(json.GetBool(""), expected.truth);
    EXPECT_EQ(json.GetDouble(""), expected.real);
    EXPECT_EQ(json.GetInt64(""), expected.wide);
    EXPECT_EQ(json.GetInt(""), expected.narrow);
    EXPECT_EQ(json.GetType("missing"), kMissing);
    EXPECT_EQ(json.GetInt64("missing"), 0);
  }
}

TEST(JsonOperations, MovingAboutCreatesNothing) {
  JsonDocument json = Parsed("{w:0,名:[5],y:1}");
  EXPECT_EQ(json.GetChild("", 1).GetKey(""), "名");
  EXPECT_EQ(json.GetChild("名", 0).GetInt(""), 5);
  EXPECT_EQ(json.GetMember("", "名").GetNode(), json.GetParent("名[0]").GetNode());
  EXPECT_EQ(json.GetKey("名[0]"), "");
  EXPECT_FALSE(json.GetChild("名", 1).IsValid());
  EXPECT_FALSE(json.GetMember("w", "a").IsValid());
  EXPECT_FALSE(json.GetParent("").IsValid());
  EXPECT_TRUE(json.Exists("名[0]"));
  // The empty path reaches the root in other calls but does not count as existing.
  EXPECT_FALSE(json.Exists("a.b") || json.Exists("") || json.Exists("."));

  std::vector<std::string> names = {"old"};
  EXPECT_EQ(json.GetMemberNames("名", names), 0);
  EXPECT_THAT(names, ElementsAre("old"));
  // A call that finds members replaces the old contents of the list; one that finds none leaves it
  // alone.
  EXPECT_EQ(json.GetMemberNames("", names), 3);
  EXPECT_THAT(names, ElementsAre("w", "名", "y"));

  std::vector<JsonElement> children;
  EXPECT_EQ(json.GetChildren("", children), 3);
  EXPECT_EQ(json.GetChildren("w", children), 0);
  // The call on w found nothing and kept the list, so the third child is still y.
  EXPECT_EQ(children.at(2).GetKey(""), "y");
  EXPECT_EQ(json.GetChildren("名", children), 1);
  EXPECT_EQ(Shape(json), "{w:0,名:[5],y:1}");
}

TEST(JsonOperations, AddingAndInserting) {
  JsonDocument json = Parsed("{a:1,b:2}");
  for (const JsonKind kind : {kNull, kDouble, kInteger, kBool, kText, kArray, kObject}) {
    // The first append turns the number 1 into an array, and the new item becomes its first.
    EXPECT_EQ(json.AppendItem("a", kind).GetType(""), kind);
  }
  EXPECT_EQ(json.ToJsonText("a"), R"([null,0,0,false,"",[],{}])");

  // Replaces the filled array with an empty one and works on through the element returned.
  json.AddMember("", "a", kArray).InsertItem("", 0, kBool);
  json.InsertItem("a", 0, kInteger).SetInt("", 4);
  json.InsertMember("", 0, "first", kNull);
  // b exists already, so it is replaced where it stands and the index 99 does not matter.
  json.InsertMember("", 99, "b", kObject);
  // A member name is taken literally, so the dot makes no path.
  json.AddMember("first", "x.y", kInteger);
  // Three members exist, so 3 would be the last valid index for a new one.
  EXPECT_FALSE(json.InsertMember("", 4, "far", kNull).IsValid());
  EXPECT_FALSE(json.InsertItem("a", -1, kNull).IsValid());
  EXPECT_FALSE(json.AppendItem("a", kMissing).IsValid());
  EXPECT_FALSE(json.AddMember("", "a", JsonKind{7}).IsValid());
  EXPECT_EQ(Shape(json), "{first:{x.y:0},a:[4,false],b:{}}");
}

TEST(JsonOperations, CopiesAreDeepAndWriteTheirNumbersAnew) {
  JsonDocument source = Parsed("{n:[1.50,007]}");
  JsonDocument json = Parsed("{a:1,list:[1,2,3]}");
  EXPECT_TRUE(json.SetMemberCopy("", "a", source));
  // The list has three items, so 3 and 4 are filled with null before the copy lands at 5.
  EXPECT_TRUE(json.SetItemCopy("list", 5, source.GetElement("n[0]")));
  EXPECT_TRUE(json.SetItemCopy("list", 0, source.GetElement("n[1]")));
  EXPECT_FALSE(json.SetItemCopy("list", -1, source));
  EXPECT_TRUE(json.AppendItemCopy("new", source.GetElement("n")));
  EXPECT_EQ(Shape(source.Copy()), "{n:[1.50,007]}");
  // Emptied before the comparison, so a copy that still shared nodes with the source would show.
  source.Clear();
  EXPECT_EQ(Shape(json), "{a:{n:[1.5,7]},list:[7,2,3,null,null,1.5],new:[[1.5,7]]}");
  EXPECT_EQ(json.GetParent("a.n").GetKey(""), "a");
}

TEST(JsonOperations, AnUnfitSourceLeavesAtMostThePath) {
  JsonDocument json = Parsed("{a:1}");
  // Fails before its path is made, whereas PutMemberCopy and AppendItems leave a null behind.
  EXPECT_FALSE(json.SetMemberCopy("set", "k", {}));
  EXPECT_FALSE(json.PutMemberCopy("put", "k", {}));
  EXPECT_FALSE(json.SetValueCopy("a", {}));
  EXPECT_FALSE(json.MergeMembers("a", Parsed("[1]")));
  EXPECT_FALSE(json.AppendItems("items", Parsed("{a:1}")));
  EXPECT_EQ(Shape(json), "{a:1,put:null,items:null}");
}

TEST(JsonOperations, ASourceMayBePartOfItsTarget) {
  const struct {
    bool (*change)(JsonElement json);
    const char* after;
  } kCases[] = {
      {[](JsonElement j) { return j.SetValueCopy("a", j.GetElement("a.b")); }, "{a:[1,2]}"},
      {[](JsonElement j) { return j.SetValueCopy("a[1]", j.GetElement("a.b")); },
       "{a:[null,[1,2]]}"},
      {[](JsonElement j) { return j.SetValueCopy("a.c", j); }, "{a:{b:[1,2],c:{a:{b:[1,2]}}}}"},
      {[](JsonElement j) { return j.PutMemberCopy("", "a", j.GetElement("a.b")); }, "{a:[1,2]}"},
      {[](JsonElement j) { return j.AppendItemCopy("a", j.GetElement("a.b")); }, "{a:[[1,2]]}"},
      {[](JsonElement j) { return j.SetItemCopy("a", 0, j.GetElement("a.b[1]")); }, "{a:[2]}"},
      {[](JsonElement j) { return j.AppendItems("a.b", j.GetElement("a.b")); },
       "{a:{b:[1,2,1,2]}}"},
      {[](JsonElement j) { return j.MergeMembers("a", j); }, "{a:{b:[1,2],a:{b:[1,2]}}}"},
  };
  // Each source lies inside the value being changed or contains it, so it has to be copied before
  // the target is overwritten. In the second case a turns from object to array: index 0 is filled
  // with null and the old [1,2] lands at 1. Appending b to itself must stop at the items it had at
  // first.
  for (const auto& [change, after] : kCases) {
    JsonDocument json = Parsed("{a:{b:[1,2]}}");
    EXPECT_TRUE(change(json));
    EXPECT_EQ(Shape(json), after);
  }
}

TEST(JsonOperations, RemovalsCreateTheirPath) {
  JsonDocument json = Parsed("{a:1,b:[1,2,3],c:{d:4}}");
  EXPECT_TRUE(json.RemoveMember("", "a"));
  EXPECT_FALSE(json.RemoveMember("", "a"));
  EXPECT_TRUE(json.RemoveItem("b", 1));
  // Two items are left after the first removal, so index 2 is past the end.
  EXPECT_FALSE(json.RemoveItem("b", 2));
  EXPECT_FALSE(json.RemoveItem("c", 0));
  // Nothing is removed, but the path x.y is created and stays.
  EXPECT_FALSE(json.RemoveMember("x.y", "z"));
  json.ClearValue("c.d");
  EXPECT_EQ(Shape(json), "{b:[1,3],c:{d:null},x:{y:null}}");
}

TEST(JsonOperations, MergingAText) {
  constexpr char kBefore[] = "{a:{x:1,y:{k:1}},b:[1]}";
  constexpr char kDeep[] = "{a:{y:{k:9,m:3},z:5},b:[7]}";
  const struct {
    const char *path, *text;
    bool add_missing, result;
    const char* after;
  } kCases[] = {
      {"", kDeep, true, true, "{a:{x:1,y:{k:9,m:3},z:5},b:[7]}"},
      {"", kDeep, false, true, "{a:{x:1,y:{k:9}},b:[7]}"},
      {"", "{a:1.50,other:1}", false, true, "{a:1.5,b:[1]}"},
      {"a", "1.50", false, true, "{a:1.50,b:[1]}"},
      {"", "{a:{other:1},b:2}", false, false, kBefore},
      {"", "[1]", true, false, kBefore},
      {"b[0]", "2", true, false, kBefore},
      {"c", "{", true, false, "{a:{x:1,y:{k:1}},b:[1],c:null}"},
  };
  // Without add_missing only members present on both sides are taken, so m and z are left out. A
  // number merged as a member is written anew as 1.5, but one put at the path itself keeps its
  // 1.50. The broken text fails, yet its path c is made.
  for (const auto& [path, text, add_missing, result, after] : kCases) {
    JsonDocument json = Parsed(kBefore);
    EXPECT_EQ(json.MergeJson(path, text, {.add_missing = add_missing}), result) << text;
    EXPECT_EQ(Shape(json), after) << text;
  }
}

TEST(JsonOperations, MergeMembersReplacesAMemberAsAWhole) {
  JsonDocument json = Parsed("{a:{x:1},b:2}");
  // Unlike MergeJson, this does not descend: the old x is gone with the rest of a.
  EXPECT_TRUE(json.MergeMembers("", Parsed("{c:3,a:{y:1}}")));
  EXPECT_EQ(Shape(json), "{a:{y:1},b:2,c:3}");
}

TEST(JsonOperations, Exchanging) {
  JsonDocument json = Parsed("{a:{x:1},b:[1.50]}"), other = Parsed("[5]");
  // A value cannot trade places with one that contains it, in either direction, nor can a root
  // with an inner value.
  EXPECT_FALSE(json.Exchange("a", json.GetElement("a.x")));
  EXPECT_FALSE(json.Exchange("a.x", json.GetElement("a")));
  EXPECT_FALSE(json.Exchange("a", other));
  EXPECT_FALSE(json.Exchange("missing", json.GetElement("a")));
  EXPECT_FALSE(json.Exchange("a", {}));

  // Only the values move and the names stay, so x is now found under b.
  EXPECT_TRUE(json.Exchange("a", json.GetElement("b")));
  EXPECT_EQ(json.GetParent("b.x").GetKey(""), "b");
  const auto detached = JsonElement::NewNode(kBool);
  // The element only points at the node, which detached still owns.
  EXPECT_TRUE(json.Exchange("b.x", JsonElement(detached.get())));
  EXPECT_TRUE(json.Exchange("", other));
  EXPECT_EQ(Shape(json), "[5]");
  EXPECT_EQ(Shape(other), "{a:[1.50],b:{x:false}}");
}

TEST(JsonOperations, SortingMembers) {
  JsonDocument json = Parsed("{B:1,萧:2,a:3,b:4,林:5}");
  EXPECT_TRUE(json.SortMembers(""));
  // Latin letters come first, lower case before upper, then Chinese by sound: lin before xiao.
  EXPECT_EQ(Shape(json), "{a:3,b:4,B:1,林:5,萧:2}");
  EXPECT_TRUE(json.SortMembers("", {.descending = true}));
  EXPECT_EQ(Shape(json), "{萧:2,林:5,B:1,b:4,a:3}");
  EXPECT_EQ(json.GetInt("b"), 4);
  EXPECT_FALSE(json.SortMembers("a"));

  json.Parse("{B:1,b:2}");
  json.SortMembers("", {.ignore_case = true});
  // The names tie when case is ignored, so they keep their order; otherwise b would come first.
  EXPECT_EQ(Shape(json), "{B:1,b:2}");
}

TEST(JsonOperations, SortingWithAComparison) {
  const auto by_tens = [](JsonElement a, JsonElement b) {
    return a.GetInt("") / 10 - b.GetInt("") / 10;
  };
  JsonDocument json = Parsed("{ties:[21,11,22,12,23],many:[50,30,90,10,70,20,80,60,40,0],one:5}");
  for (const char* path : {"ties", "many", "one", "missing"}) json.SortWith(path, by_tens);
  // Items that compare equal do not keep their order: 11 stood before 12 but comes out after it.
  // The number and the missing path are left as they were.
  EXPECT_EQ(Shape(json), "{ties:[12,11,22,21,23],many:[0,10,20,30,40,50,60,70,80,90],one:5}");

  // A comparison that contradicts itself gives no useful order, but sorting must still end and
  // lose no item.
  json.SortWith("many", [](JsonElement, JsonElement) { return 1; });
  EXPECT_EQ(json.GetMemberCount("many"), 10);
}

TEST(JsonOperations, NoDepthOverflowsTheStack) {
  // Deep enough that a function calling itself once per level would be likely to run out of stack.
  constexpr int kDepth = 100'000;
  std::string path, text;
  for (int level = 0; level < kDepth; ++level) {
    path += ".a";
    text += R"({"a":)";
  }
  text += "2" + std::string(kDepth, '}');

  JsonDocument json = Parsed("{}"), copy = Parsed("{}");
  ASSERT_TRUE(json.SetInt(path, 1));
  // Writes 2 over the 1 at the bottom, which only works if the merge goes all the way down.
  ASSERT_TRUE(json.MergeJson("", text));
  ASSERT_TRUE(copy.SetValueCopy("", json));
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of about 600,000
  // characters.
  EXPECT_TRUE(copy.ToJsonText() == text);
  // The first a contains the end of the path, which has to be found out across all the levels.
  EXPECT_FALSE(copy.Exchange(path, copy.GetElement("a")));
  EXPECT_TRUE(copy.RemoveMember("", "a"));
}

}  // namespace
}  // namespace xinghe
