#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

class CommandEditing : public SettingsTest {
 protected:
  FakePanel& owner() { return OwnerWindow(); }
  FakeControl& grid() { return owner().Find("添加", -1); }

  FakePanel& OpenDialog(std::string_view button) {
    owner().Click(button);
    return toolkit.Find(button).inside();
  }

  static Texts Offered(const FakeControl& list) {
    EXPECT_THAT(std::span(list.entries).first(4),
                ElementsAre("【群号】", "【QQ】", "【atQQ】", "自定义"));
    return {list.entries.begin() + 4, list.entries.end()};
  }
};

TEST_F(CommandEditing, AnAddedCommandIsStoredByTheSaveButton) {
  FakePanel& dialog = FilledCommandDialog();
  EXPECT_FALSE(dialog.Find("配置节名称", 3).is_visible);
  dialog.Field("配置节名称").ClickEntry("自定义");
  dialog.Find("配置节名称", 3).Type("群【群号】");
  dialog.Field("配置项名称").ClickEntry("【群号】");
  EXPECT_FALSE(dialog.Field("更改失败提示：").is_visible);
  dialog.Field("更改方式：").ClickEntry("文本添加");
  dialog.Field("更改方式分隔符：").Type("|");
  dialog.Field("更改成功提示：").Type("好");
  dialog.Field("添加却已存在提示：").Type("已有");
  dialog.Field("更改方式：").ClickEntry("更改");
  EXPECT_FALSE(dialog.Field("更改方式分隔符：").is_visible);
  dialog.Click("确定");
  const Texts row = {"加分", "+", "分.ini", "群【群号】", "【群号】", "更改", "|", "好", "已有"};
  EXPECT_THAT(grid().rows, ElementsAre(row));
  EXPECT_FALSE(Files().contains("配置.ini"));

  owner().Field("设置主人：").Type("100001");
  owner().Field("私聊时，默认群组：").Type("2002");
  owner().Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  EXPECT_EQ(File("配置.ini"),
            "[加分]\r\n分隔符=+\r\n配置文件路径=分.ini\r\n配置节名称=群【群号】\r\n"
            "配置项名称=【群号】\r\n方式=更改\r\n方式分隔符=|\r\n更改成功提示=好\r\n"
            "更改失败提示=已有\r\n");
  EXPECT_EQ(File("主人.ini"), "[主人]\r\n主人=100001\r\n[私聊默认群组]\r\n私聊默认群组=2002\r\n");
  Reopen();
  EXPECT_THAT(grid().rows, ElementsAre(row));
  EXPECT_EQ(owner().Field("私聊时，默认群组：").text, "2002");
}

TEST_F(CommandEditing, AnIncompleteCommandKeepsTheDialogOpen) {
  const std::function<void(FakePanel&)> gaps[] = {
      [](FakePanel& dialog) { dialog.Field("指   令：").Type(""); },
      [](FakePanel& dialog) { dialog.Field("指令分隔符：").Type(""); },
      [](FakePanel& dialog) { dialog.Field("配置文件路径").Type(""); },
      [](FakePanel& dialog) { dialog.Click("浏览"); },
      [](FakePanel& dialog) { dialog.Field("配置节名称").ClickEntry("【群号】"); },
  };
  toolkit.file_to_choose = GbkToUtf16(PathOf("没有.ini"));
  for (const auto& leave_gap : gaps) {
    FakePanel& dialog = FilledCommandDialog();
    leave_gap(dialog);
    dialog.Click("确定");
    EXPECT_EQ(Message(), "提示: 请完善你的信息！") << &leave_gap - gaps;
    toolkit.Find("添加").Close();
  }
  EXPECT_THAT(grid().rows, IsEmpty());
}

TEST_F(CommandEditing, ACommandWordThatCannotBeStoredIsRefusedForWhatItIs) {
  for (const char* word : {"加]分", " 加分", "加\r\n分"}) {
    FakePanel& dialog = FilledCommandDialog();
    dialog.Field("指   令：").Type(word);
    dialog.Click("确定");
    EXPECT_EQ(Message(), "提示: 指令不能含有]、换行或首尾空格！") << word;
    toolkit.Find("添加").Close();
  }
  EXPECT_THAT(grid().rows, IsEmpty());
}

TEST_F(CommandEditing, TheListsOfferTheFirstNamesOfTheChosenFile) {
  std::string text =
      "[空行]\r\na=[末]\r\n【QQ】=1\r\nb=2\r\n\r\nc=3\r\n[空值]\r\na=1\r\nk=\r\nb=2\r\n"
      "[自定义]\r\nz=1\r\n[行尾]\ra=1\rb=2\nc=3\r\n[末]\r\n";
  for (int i = 1; i <= 20; ++i) text += Join("键", i, "=1\r\n");
  for (int i = 1; i <= 20; ++i) text += Join("[节", i, "]\r\n");
  WriteFile("表.ini", text);

  FakePanel& dialog = FilledCommandDialog();
  FakeControl &sections = dialog.Field("配置节名称"), &keys = dialog.Field("配置项名称");
  dialog.Click("浏览");
  EXPECT_EQ(dialog.Field("配置文件路径").text, "分.ini");

  toolkit.file_to_choose = GbkToUtf16(PathOf("表.ini"));
  dialog.Click("浏览");
  dialog.Click("浏览");
  EXPECT_EQ(dialog.Field("配置文件路径").text, PathOf("表.ini"));
  EXPECT_THAT(Offered(sections), SizeIs(16));
  sections.ClickEntry("空行");
  EXPECT_THAT(Offered(keys), ElementsAre("a", "b"));
  sections.ClickEntry("空值");
  EXPECT_THAT(Offered(keys), ElementsAre("a"));
  sections.ClickEntry("行尾");
  EXPECT_THAT(Offered(keys), ElementsAre("a", "b", "c"));
  sections.ClickEntry("末");
  EXPECT_THAT(Offered(keys), SizeIs(16));
  sections.ClickEntry("自定义");
  EXPECT_THAT(Offered(keys), IsEmpty());
}

TEST_F(CommandEditing, TheEditDialogStartsFromItsRowAndARenameLeavesTheOldCommand) {
  WriteFile("表.ini", "[甲]\r\nx=1\r\n[乙]\r\ny=1\r\n");
  WriteFile("配置.ini",
            "[改名]\r\n配置节名称=【atQQ】\r\n方式=怪\r\n[除名]\r\n分隔符=-\r\n"
            "配置节名称=乙\r\n配置项名称=z\r\n方式=文本删除\r\n方式分隔符=|\r\n"
            "更改成功提示=好\r\n更改失败提示=没有\r\n配置文件路径=" +
                PathOf("表.ini"));
  Reopen();
  owner().Click("编辑");
  EXPECT_EQ(Message(), "提示: 请选择欲编辑项");

  grid().ClickRow(0);
  FakePanel& sparse = OpenDialog("编辑");
  EXPECT_EQ(sparse.Field("配置节名称").choice, 2u);
  EXPECT_EQ(sparse.Field("更改方式：").choice, std::nullopt);
  toolkit.Find("编辑").Close();

  Texts row = grid().rows[1];
  grid().ClickRow(1);
  FakePanel& dialog = OpenDialog("编辑");
  EXPECT_EQ(dialog.Field("配置节名称").Text(), "乙");
  EXPECT_THAT(Offered(dialog.Field("配置项名称")), ElementsAre("y"));
  EXPECT_TRUE(dialog.Find("配置项名称", 3).is_visible);
  EXPECT_TRUE(dialog.Field("删除却不存在提示：").is_visible);
  dialog.Field("指   令：").Type(row[0] = "去名");
  dialog.Click("确定");
  EXPECT_EQ(grid().rows[1], row);

  owner().Click("保存");
  Reopen();
  EXPECT_THAT(grid().rows, ElementsAre(testing::Contains("改名"), testing::Contains("除名"), row));
}

TEST_F(CommandEditing, ADeletionIsStoredAtOnceUnlessItFails) {
  WriteFile("配置.ini", "[加分]\r\n方式=更改\r\n[改名]\r\n方式=更改\r\n");
  Reopen();
  owner().Click("删除");
  grid().ClickRow(0);
  owner().Click("删除");
  EXPECT_EQ(File("配置.ini"), "[改名]\r\n方式=更改\r\n");

  FailEverySave();
  grid().ClickRow(0);
  for (const char* button : {"删除", "保存"}) {
    owner().Click(button);
    EXPECT_EQ(Message(), "提示: 保存失败") << button;
  }
  EXPECT_THAT(grid().rows, ElementsAre(testing::Contains("改名")));
}

}  // namespace
}  // namespace xinghe
