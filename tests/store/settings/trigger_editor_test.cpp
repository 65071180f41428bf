/*
 * Tests the page that ties buttons to a trigger. The tests fill the boxes and click through Press,
 * then compare the message, the list and the files, since a change must reach both the list and
 * 按钮.ini, and a refused one neither.
 */
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

class TriggerEditing : public SettingsTest {
 protected:
  FakePanel& page() { return Page("按钮设置"); }
  // The list has no caption of its own; it was added just before the control that reads 指令.
  FakeControl& list() { return page().Find("指令", -1); }

  // Leaves the box 频道按钮 as it is, so a test that needs a value there types it beforehand.
  std::string Press(std::string_view button, std::string_view trigger, std::string_view id = "") {
    page().Field("指令").Type(trigger);
    page().Field("按钮ID").Type(id);
    page().Click(button);
    return Message();
  }
};

TEST_F(TriggerEditing, ATriggerKeepsItsPlaceUntilItIsDeleted) {
  EXPECT_EQ(Press("保存", "签到", "1_1"), "提示: 保存成功");
  page().Field("频道按钮").Type("2_2");
  Press("保存", "菜单", "1_2");
  page().Field("频道按钮").Type("");
  Press("保存", "签到", "1_3");
  // 签到 was saved twice: it has the later 1_3 but still stands before 菜单.
  EXPECT_EQ(File("按钮.ini"),
            "[签到]\r\n群按钮=1_3\r\n频道按钮=\r\n[菜单]\r\n群按钮=1_2\r\n频道按钮=2_2\r\n");
  EXPECT_THAT(list().entries, ElementsAre("签到", "菜单"));

  Reopen();
  list().ClickEntry("菜单");
  EXPECT_EQ(page().Field("按钮ID").text, "1_2");
  EXPECT_EQ(page().Field("频道按钮").text, "2_2");
  page().Click("删除");
  EXPECT_EQ(Message(), "提示: 删除成功");
  EXPECT_THAT(list().entries, ElementsAre("签到"));
  // Deleting a trigger that is already gone counts as a success.
  EXPECT_EQ(Press("删除", "菜单"), "提示: 删除成功");
}

TEST_F(TriggerEditing, ARefusalOrAFailureChangesNothing) {
  Press("保存", "签到", "1_1");
  const auto before = Files();
  EXPECT_EQ(Press("保存", ""), "提示: 请先填写触发指令");
  EXPECT_EQ(Press("删除", ""), "提示: 请先填写触发指令");
  for (const std::string_view blank : kBlanks) {
    EXPECT_EQ(Press("保存", blank), "提示: 请先填写触发指令") << blank;
  }
  // A trigger becomes the name of a section, as in [签到], which a bracket or a line break would cut
  // short.
  for (const char* trigger : {"签]到", "签\r\n到", " 签到"}) {
    for (const char* button : {"保存", "删除"}) {
      EXPECT_EQ(Press(button, trigger), "提示: 指令不能含有]、换行或首尾空格") << trigger;
    }
  }
  EXPECT_EQ(Press("保存", "菜单", "1_\r\n1"), "提示: 按钮ID不能含有换行");
  page().Field("频道按钮").Type("2_2\n");
  EXPECT_EQ(Press("保存", "菜单", "1_1"), "提示: 频道按钮不能含有换行");
  page().Field("频道按钮").Type("");
  FailEverySave();
  EXPECT_EQ(Press("保存", "菜单"), "提示: 保存失败");
  EXPECT_EQ(Press("删除", "签到"), "提示: 保存失败");
  EXPECT_THAT(list().entries, ElementsAre("签到"));
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace xinghe
