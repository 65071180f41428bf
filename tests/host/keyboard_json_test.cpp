/*
 * Checks the keyboard JSON built from rows of button records, by exact text and by parsing it
 * back. The builder also writes to the records it is given, so the tests pass mutable arrays and
 * look at them afterwards.
 */
#include "host/keyboard_json.h"

#include <gmock/gmock.h>

#include "host/json/json_document.h"

namespace xinghe {
namespace {

TEST(KeyboardJson, WithoutButtonsHasOnlyTheApplication) {
  EXPECT_EQ(BuildKeyboardJson({}), R"({"content":{"bot_appid":735190468}})");
}

TEST(KeyboardJson, WritesEveryFieldAndPutsDefaultsIntoTheRecords) {
  // The ids are split at each #, so "#10##20#" gives "", "10", "" and "20", with no empty piece
  // after the last #. The second record is left empty to draw the defaults.
  ButtonRecord row[] = {{.label = "签到",
                         .visited_label = "已\"签\"",
                         .style = 1,
                         .action_type = 2,
                         .permission_type = 3,
                         .user_ids = "#10##20#",
                         .role_ids = "4",
                         .data = "/签到",
                         .enter = true},
                        {}};
  EXPECT_EQ(BuildKeyboardJson(row),
            R"({"content":{"bot_appid":735190468,"rows":[{"buttons":[)"
            R"({"render_data":{"label":"签到","visited_label":"已\"签\"","style":1},)"
            R"("action":{"type":2,"permission":{"type":3,"specify_user_ids":["","10","","20"],)"
            R"("specify_role_ids":["4"]},"data":"/签到","enter":true}},)"
            R"({"render_data":{"label":"按钮","visited_label":"按钮","style":0},)"
            R"("action":{"type":0,"permission":{"type":0},"data":"你好","enter":false}}]}]}})");
  // The defaults are stored back in the record, not just written to the JSON.
  EXPECT_THAT(row[1], testing::FieldsAre("按钮", "按钮", 0, 0, 0, "", "", "你好", false));
}

TEST(KeyboardJson, ARowKeepsItsNumberAfterOmittedOnes) {
  ButtonRecord first[] = {{.label = "一"}}, last[] = {{.label = "五"}};
  JsonDocument json;
  json.Parse(BuildKeyboardJson(first, {}, {}, {}, last));
  // The three empty rows become nulls, so the last row stays at index 4 instead of sliding up to
  // 1.
  EXPECT_EQ(json.GetMemberCount("content.rows"), 5);
  EXPECT_EQ(json.GetType("content.rows[1]"), JsonKind::kNull);
  EXPECT_EQ(json.GetText("content.rows[4].buttons[0].render_data.label"), "五");
}

}  // namespace
}  // namespace xinghe
