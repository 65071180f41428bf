#include "store/settings/settings_test.h"
#include "text/edit.h"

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

  void Rename(std::size_t row, std::string_view word) {
    grid().ClickRow(row);
    OpenDialog("编辑").Field("指   令：").Type(word);
    toolkit.Find("编辑").inside().Click("确定");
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
  // The grid shows each value as the store keeps it, without the white space at its ends.
  dialog.Field("更改方式分隔符：").Type("|\t");
  dialog.Field("更改成功提示：").Type(" 好");
  dialog.Field("添加却已存在提示：").Type("已有");
  dialog.Field("更改方式：").ClickEntry("更改");
  EXPECT_FALSE(dialog.Field("更改方式分隔符：").is_visible);
  dialog.Click("确定");
  const Texts row = {"加分", "+", "分.ini", "群【群号】", "【群号】", "更改", "|", "好", "已有"};
  EXPECT_THAT(grid().rows, ElementsAre(row));
  EXPECT_FALSE(Files().contains("配置.ini"));

  // An account is read without the blanks at its ends, as the box then shows it.
  owner().Field("设置主人：").Type("　100001\t");
  owner().Field("私聊时，默认群组：").Type("2002");
  owner().Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  EXPECT_EQ(owner().Field("设置主人：").text, "100001");
  EXPECT_EQ(File("配置.ini"),
            "[加分]\r\n分隔符=+\r\n配置文件路径=分.ini\r\n配置节名称=群【群号】\r\n"
            "配置项名称=【群号】\r\n方式=更改\r\n方式分隔符=|\r\n更改成功提示=好\r\n"
            "更改失败提示=已有\r\n");
  EXPECT_EQ(File("主人.ini"), "[主人]\r\n主人=100001\r\n[私聊默认群组]\r\n私聊默认群组=2002\r\n");
  Reopen();
  EXPECT_THAT(grid().rows, ElementsAre(row));
  EXPECT_EQ(owner().Field("私聊时，默认群组：").text, "2002");

  // Only a box that the owner changed is written: the group set by hand meanwhile stays.
  WriteFile("主人.ini", "[主人]\r\n主人=100001\r\n[私聊默认群组]\r\n私聊默认群组=3003\r\n");
  owner().Field("设置主人：").Type("100002");
  owner().Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  EXPECT_EQ(File("主人.ini"), "[主人]\r\n主人=100002\r\n[私聊默认群组]\r\n私聊默认群组=3003\r\n");
}

// A box of blanks is as empty as one that holds nothing.
TEST_F(CommandEditing, AnIncompleteCommandKeepsTheDialogOpen) {
  std::vector<std::function<void(FakePanel&)>> gaps = {
      [](FakePanel& dialog) { dialog.Field("指令分隔符：").Type(""); },
      [](FakePanel& dialog) { dialog.Click("浏览"); },
      [](FakePanel& dialog) { dialog.Field("配置节名称").ClickEntry("【群号】"); },
  };
  std::vector<std::string_view> blanks = {""};
  blanks.insert(blanks.end(), std::begin(kBlanks), std::end(kBlanks));
  for (const std::string_view blank : blanks) {
    gaps.push_back([=](FakePanel& dialog) { dialog.Field("指   令：").Type(blank); });
    gaps.push_back([=](FakePanel& dialog) { dialog.Field("配置文件路径").Type(blank); });
    gaps.push_back([=](FakePanel& dialog) {
      dialog.Field("配置节名称").ClickEntry("自定义");
      dialog.Find("配置节名称", 3).Type(blank);
      dialog.Field("配置项名称").ClickEntry("【群号】");
    });
    gaps.push_back([=](FakePanel& dialog) {
      dialog.Field("配置项名称").ClickEntry("自定义");
      dialog.Find("配置项名称", 3).Type(blank);
    });
  }
  toolkit.file_to_choose = GbkToUtf16(PathOf("没有.ini"));
  for (const auto& leave_gap : gaps) {
    FakePanel& dialog = FilledCommandDialog();
    leave_gap(dialog);
    dialog.Click("确定");
    EXPECT_EQ(Message(), "提示: 请完善你的信息！") << &leave_gap - gaps.data();
    toolkit.Find("添加").Close();
  }
  EXPECT_THAT(grid().rows, IsEmpty());
}

// Each would be stored otherwise than it is shown, or would make the command fail at every use.
TEST_F(CommandEditing, ARowThatCannotBeStoredAsShownIsRefusedForWhatItIs) {
  constexpr char kWord[] = "指令不能含有]、换行或首尾空格！";
  constexpr char kSection[] = "配置节名称不能含有]、换行或首尾空格！";
  constexpr char kKey[] = "配置项名称不能含有=、换行或首尾空格，也不能以[或;开头！";
  constexpr char kSeparator[] = "指令分隔符不能只有空白：消息中的空格不算数，首尾的空白也存不下！";
  constexpr char kItemSeparator[] =
      "更改方式分隔符不能只有空格或制表符：首尾的空格和制表符存不下！";
  // The engine drops the spaces from a word as from a message, and so takes these for one.
  constexpr char kTaken[] = "已有指令加字，两条指令不能同名！";
  WriteFile("配置.ini", "[加字]\r\n方式=更改\r\n");
  Reopen();
  struct Case {
    std::string_view box;
    int steps;  // From the caption to the box.
    std::string_view text, message;
    std::string_view mode = "";
  };
  std::vector<Case> cases = {
      {"指   令：", 1, "加]分", kWord},
      {"指   令：", 1, " 加分", kWord},
      {"指   令：", 1, "加\r\n分", kWord},
      {"指   令：", 1, "加字", kTaken},
      {"指   令：", 1, "加 字", kTaken},
      {"指   令：", 1, "加　 字", kTaken},
      {"配置节名称", 3, "甲]", kSection},
      {"配置节名称", 3, "甲 ", kSection},
      {"配置节名称", 3, "甲\n乙", kSection},
      {"配置项名称", 3, "k=v", kKey},
      {"配置项名称", 3, "[k]", kKey},
      {"配置项名称", 3, ";k", kKey},
      {"配置项名称", 3, "\tk", kKey},
      {"更改方式分隔符：", 1, " ", kItemSeparator, "文本添加"},
      {"更改方式分隔符：", 1, "\t ", kItemSeparator, "文本删除"},
  };
  for (const std::string_view blank : kBlanks)
    cases.push_back({"指令分隔符：", 1, blank, kSeparator});
  for (const auto& [box, steps, text, message, mode] : cases) {
    SCOPED_TRACE(Join(box, " ", text));
    FakePanel& dialog = FilledCommandDialog();
    if (!mode.empty()) dialog.Field("更改方式：").ClickEntry(mode);
    for (const char* list : {"配置节名称", "配置项名称"}) {
      dialog.Field(list).ClickEntry("自定义");
      dialog.Find(list, 3).Type("名");
    }
    dialog.Find(box, steps).Type(text);
    dialog.Click("确定");
    EXPECT_EQ(Message(), Join("提示: ", message));
    toolkit.Find("添加").Close();
  }
  EXPECT_THAT(grid().rows, ElementsAre(testing::Contains("加字")));

  // Letters of another case or width are other words, which the engine tells apart too.
  for (const char* word : {"Ａ", "a", "A"}) {
    FakePanel& dialog = FilledCommandDialog();
    dialog.Field("指   令：").Type(word);
    dialog.Click("确定");
  }
  EXPECT_THAT(grid().rows, SizeIs(4));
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

TEST_F(CommandEditing, TheEditDialogStartsFromItsRowAndARenameTakesTheCommandAlong) {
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
  dialog.Field("指   令：").Type("改名");
  dialog.Click("确定");
  EXPECT_EQ(Message(), "提示: 已有指令改名，两条指令不能同名！");
  dialog.Field("指   令：").Type(row[0] = "去名");
  dialog.Click("确定");
  EXPECT_EQ(grid().rows[1], row);
  OpenDialog("编辑").Click("确定");  // The row's own word is no other row's.
  EXPECT_EQ(Message(), "");

  // The old word is free for a new command. What the owner writes meanwhile stays: a section that
  // no row names, and that of a row that he did not touch in the window, which is not written.
  FakePanel& added = FilledCommandDialog();
  added.Field("指   令：").Type("除名");
  added.Click("确定");
  WriteFile("配置.ini",
            ReplaceAll(File("配置.ini"), "方式=怪", "方式=更改") + "\r\n[手写]\r\n方式=更改\r\n");
  owner().Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  EXPECT_THAT(File("配置.ini"),
              testing::StartsWith("[改名]\r\n配置节名称=【atQQ】\r\n方式=更改\r\n[除名]\r\n"));
  EXPECT_FALSE(Files().contains("主人.ini"));  // Both of its boxes are as they were shown.
  const Texts added_row = {"除名", "+", "分.ini", "【QQ】", "【群号】", "", "", "", ""};
  Reopen();
  EXPECT_THAT(grid().rows,
              ElementsAre(testing::Contains("改名"), added_row, testing::Contains("手写"), row));

  // Renamed twice, each time saved, in the same window: each save takes the section along. A
  // section that the owner deletes by hand meanwhile stays deleted, as its row is not touched.
  WriteFile("配置.ini", ReplaceAll(File("配置.ini"), "[手写]\r\n方式=更改\r\n", ""));
  for (const char* word : {"再去名", "三去名"}) {
    Rename(3, word);
    owner().Click("保存");
    EXPECT_EQ(Message(), "提示: 保存成功");
  }
  EXPECT_THAT(File("配置.ini"), testing::HasSubstr("[三去名]"));
  EXPECT_THAT(File("配置.ini"), testing::Not(testing::AnyOf(testing::HasSubstr("[去名]"),
                                                            testing::HasSubstr("[再去名]"),
                                                            testing::HasSubstr("[手写]"))));
}

TEST_F(CommandEditing, ADeletionIsStoredAtOnceUnlessItFails) {
  constexpr char kKeys[] = "分隔符=+\r\n配置文件路径=分.ini\r\n配置节名称=节\r\n配置项名称=键\r\n";
  WriteFile("配置.ini", Join("[加分]\r\n", kKeys, "[改名]\r\n", kKeys, "[改值]\r\n", kKeys));
  Reopen();
  owner().Click("删除");
  grid().ClickRow(0);
  owner().Click("删除");
  EXPECT_EQ(File("配置.ini"), Join("[改名]\r\n", kKeys, "[改值]\r\n", kKeys));

  // A deletion erases only the section that the row was loaded from, not one that its unsaved new
  // word names, written by hand here.
  Rename(0, "新名");
  WriteFile("配置.ini", Join(File("配置.ini"), "[新名]\r\n方式=更改\r\n"));
  owner().Click("删除");
  EXPECT_EQ(File("配置.ini"), Join("[改值]\r\n", kKeys, "[新名]\r\n方式=更改\r\n"));

  // Nor the section of another row that was renamed away from the deleted row's new word and is
  // not saved yet: closing without a save keeps that command. A row never saved erases nothing.
  WriteFile("配置.ini", Join("[甲]\r\n", kKeys, "[乙]\r\n", kKeys));
  Reopen();
  Rename(0, "丙");
  Rename(1, "甲");
  grid().ClickRow(1);
  owner().Click("删除");
  FilledCommandDialog().Field("指   令：").Type("甲");
  toolkit.Find("添加").inside().Click("确定");
  grid().ClickRow(1);
  owner().Click("删除");
  EXPECT_EQ(File("配置.ini"), Join("[甲]\r\n", kKeys));
  Reopen();

  FailEverySave();
  grid().ClickRow(0);
  owner().Field("设置主人：").Type("100001");
  for (const char* button : {"删除", "保存"}) {
    owner().Click(button);
    EXPECT_EQ(Message(), "提示: 保存失败") << button;
  }
  EXPECT_THAT(grid().rows, ElementsAre(testing::Contains("甲")));
}

}  // namespace
}  // namespace xinghe
