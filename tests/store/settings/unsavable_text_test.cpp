// What the owner pastes may hold characters that GBK cannot, which no file of the game can hold.
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::IsEmpty;

// GBK holds the last of these three characters, so a message must name only the first two.
constexpr char16_t kPasted[] = u"한😀é";
constexpr char16_t kUnsavable[] = u"한😀";

using UnsavableText = SettingsTest;

// Each case pastes into one box and, where the box does not complain on being left, clicks the
// button that would save it. Exactly one message must follow, under the name of the field, and the
// files must stay as they were.
TEST_F(UnsavableText, EveryBoxRefusesItAndNothingIsWritten) {
  const auto paste_and_click = [&](FakePanel& page, std::string_view box, std::string_view button) {
    page.Field(box).Paste(kPasted);
    page.Click(button);
  };
  // A step of 1 is the box right after the caption. The box for a section name of one's own comes
  // three after it and goes with the entry 自定义, which is therefore chosen first.
  const auto in_dialog = [&](std::string_view box, int steps = 1) {
    FakePanel& dialog = FilledCommandDialog();
    if (steps == 3) dialog.Field("配置节名称").ClickEntry("自定义");
    dialog.Find(box, steps).Paste(kPasted);
    dialog.Click("确定");
  };
  const struct {
    const char* field;
    std::function<void()> save;
  } cases[] = {
      {"欢迎词", [&] { Page("机器设置").Field("换行符为“#”").Paste(kPasted); }},
      {"账号",
       [&] {
         Page("机器设置").Find("添加", -1).Paste(kPasted);
         Page("机器设置").Click("添加");
       }},
      {"兑换比例", [&] { Page("充值设置").Field("兑换比例：1元 =").Paste(kPasted); }},
      {"充值QQ", [&] { Page("充值设置").Field("充值QQ：").Paste(kPasted); }},
      {"权限QQ", [&] { Page("充值设置").Field("权限QQ：").Paste(kPasted); }},
      {"权限QQ",
       [&] {
         // Leaving the box already brings a message. It has to be dismissed before the click,
         // because a control behind a dialog cannot be worked, and then the button must refuse the
         // same text again.
         Page("充值设置").Field("权限QQ：").Paste(kPasted);
         EXPECT_NE(Message(), "");
         Page("充值设置").Click("保存");
       }},
      {"魂生帝", [&] { Page("游戏设置").Page("时间配置").Field("魂  生  帝：").Paste(kPasted); }},
      {"角色复活时间",
       [&] { Page("游戏设置").Page("时间配置").Field("角色复活时间：").Paste(kPasted); }},
      {"QQ", [&] { paste_and_click(Page("数据清理"), "QQ：", "指定QQ加入清理名单"); }},
      {"玩家QQ", [&] { paste_and_click(Page("玩家信息"), "玩家QQ：", "修改保存"); }},
      {"境界", [&] { paste_and_click(Page("玩家信息"), "境界：", "修改保存"); }},
      {"资质", [&] { paste_and_click(Page("玩家信息"), "资  质：", "修改保存"); }},
      {"攻击力", [&] { paste_and_click(Page("玩家信息"), "攻击力：", "修改保存"); }},
      {"指令", [&] { paste_and_click(Page("按钮设置"), "指令", "保存"); }},
      {"指令", [&] { paste_and_click(Page("按钮设置"), "指令", "删除"); }},
      {"按钮ID",
       [&] {
         Page("按钮设置").Field("指令").Type("签到");
         paste_and_click(Page("按钮设置"), "按钮ID", "保存");
       }},
      {"频道按钮",
       [&] {
         Page("按钮设置").Field("指令").Type("签到");
         paste_and_click(Page("按钮设置"), "频道按钮", "保存");
       }},
      {"主人", [&] { paste_and_click(OwnerWindow(), "设置主人：", "保存"); }},
      {"默认群组", [&] { paste_and_click(OwnerWindow(), "私聊时，默认群组：", "保存"); }},
      {"指令", [&] { in_dialog("指   令："); }},
      {"配置节名称", [&] { in_dialog("配置节名称", 3); }},
      {"更改成功提示", [&] { in_dialog("更改成功提示："); }},
  };
  const auto before = Files();
  for (const auto& [field, save] : cases) {
    SCOPED_TRACE(field);
    save();
    EXPECT_EQ(WideMessage(), GbkToUtf16(Join(field, "中有无法保存的字符：")) + kUnsavable);
    // No second message may wait behind the first.
    EXPECT_EQ(Message(), "");
    // The table added just before the button 添加 lists the commands, so a refused dialog must leave
    // it without rows.
    EXPECT_THAT(OwnerWindow().Find("添加", -1).rows, IsEmpty());
    // Loads the windows anew, so that neither the pasted text nor an open dialog reaches the next
    // case.
    Reopen();
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(UnsavableText, WhatGbkHoldsIsSavedAsBefore) {
  FakePanel& page = Page("按钮设置");
  page.Field("指令").Type("签到");
  // Of these six characters GBK holds x, é and y; the message names the other three in the order
  // in which they were pasted.
  page.Field("按钮ID").Paste(u"x한😀éőy");
  page.Click("保存");
  EXPECT_EQ(WideMessage(), u"按钮ID中有无法保存的字符：한😀ő");
  EXPECT_FALSE(Files().contains("按钮.ini"));

  page.Field("按钮ID").Paste(u"xéy·€");
  page.Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  // In GBK é takes the two bytes A8 A6 and the dot A1 A4, while the euro sign is the single byte
  // 80.
  EXPECT_EQ(Stored(TextField{"按钮.ini", "签到"}, "群按钮"), "x\xA8\xA6y\xA1\xA4\x80");
}

// So that the message fits on the screen however much is pasted.
TEST_F(UnsavableText, AMessageNamesTwentyCharactersAndCountsTheRest) {
  std::u16string syllables;  // All 11,172 of the Korean alphabet.
  for (char16_t unit = 0xAC00; unit <= 0xD7A3; ++unit) syllables += unit;
  // Twenty characters are named without a count. An emoji takes two units of UTF-16 but counts
  // once: with 20 syllables after it there are 21 characters, so it and 19 syllables are named and
  // 1 is left over. Of all 11172 syllables, 11152 are left over.
  const struct {
    std::u16string pasted, named;
  } cases[] = {
      {syllables.substr(0, 20), syllables.substr(0, 20)},
      {u"😀" + syllables.substr(0, 20), u"😀" + syllables.substr(0, 19) + u"，另有1个"},
      // Half of a pair is a character of its own, and does not hide the next one.
      {u"\xD83D" + syllables.substr(0, 20), u"\xD83D" + syllables.substr(0, 19) + u"，另有1个"},
      {syllables, syllables.substr(0, 20) + u"，另有11152个"},
  };
  FakePanel& page = Page("按钮设置");
  page.Field("指令").Type("签到");
  for (const auto& [pasted, named] : cases) {
    page.Field("按钮ID").Paste(pasted);
    page.Click("保存");
    EXPECT_EQ(WideMessage(), u"按钮ID中有无法保存的字符：" + named);
  }
}

TEST_F(UnsavableText, AChosenPathThatGbkCannotHoldIsRefused) {
  toolkit.file_to_choose = GbkToUtf16(PathOf("分")) + u"😀.ini";
  // The file exists and can be read, so its name alone is the reason for the refusal.
  WriteWholeFile(DataFolder() / *toolkit.file_to_choose, "[甲]\r\n");
  FakePanel& dialog = FilledCommandDialog();
  dialog.Click("浏览");
  EXPECT_EQ(WideMessage(), u"配置文件路径中有无法保存的字符：😀");
  // The dialog keeps the path typed earlier, and its list of sections does not grow by the 甲 of
  // the refused file.
  EXPECT_EQ(dialog.Field("配置文件路径").text, "分.ini");
  EXPECT_EQ(dialog.Field("配置节名称").entries.size(), 4u);
}

}  // namespace
}  // namespace xinghe
