// The fixture of a test of the settings windows, which it opens through the plugin's export.
#pragma once

#include "platform/code_pages.h"
#include "plugin/exports.h"
#include "support/game_test.h"

namespace xinghe {

inline constexpr char kOwnerWindowTitle[] = "设置-数据暂时在更新当中";

// Texts that give no value. A box that must not be empty refuses each of them as an empty one, and
// a box whose blanks at the ends are dropped drops each of them.
inline constexpr std::string_view kBlanks[] = {" ", "　", "\t", " \t", "\t　", " \t　", "　 \t "};

class SettingsTest : public GameTest {
 protected:
  SettingsTest() { BeeOpenSettings(""); }
  ~SettingsTest() override { EXPECT_EQ(Message(), "") << "Nobody expected this message."; }

  // Loads the windows anew.
  void Reopen() {
    BeeDisable("");
    BeeOpenSettings("");
  }

  FakePanel& Page(const std::string& title) { return toolkit.Find("").inside().Page(title); }
  FakePanel& OwnerWindow() { return toolkit.Find(kOwnerWindowTitle).inside(); }

  // The add dialog, holding the least that a command needs.
  FakePanel& FilledCommandDialog() {
    OwnerWindow().Click("添加");
    FakePanel& dialog = toolkit.Find("添加").inside();
    dialog.Field("指   令：").Type("加分");
    dialog.Field("指令分隔符：").Type("+");
    dialog.Field("配置文件路径").Type("分.ini");
    dialog.Field("配置节名称").ClickEntry("【QQ】");
    dialog.Field("配置项名称").ClickEntry("【群号】");
    return dialog;
  }
  std::string Message() { return toolkit.DismissMessage(); }
  // The same for a message that names characters that GBK cannot hold.
  std::u16string WideMessage() {
    if (toolkit.windows.empty()) return u"";
    const FakeControl& label = toolkit.windows.back()->inside().controls.at(0);
    std::u16string text = label.wide_text.empty() ? GbkToUtf16(label.text) : label.wide_text;
    return Message().empty() ? u"" : text;
  }

  std::string File(std::string_view name) { return ReadWholeFile(DataFolder() / GbkToUtf16(name)); }
  void WriteFile(std::string_view name, std::string_view text) {
    WriteWholeFile(DataFolder() / GbkToUtf16(name), text);
  }
  std::string PathOf(std::string_view name) {
    return Utf16ToGbk((DataFolder() / GbkToUtf16(name)).u16string());
  }

  void FailEverySave() {
    platform.files.before = [](WatchedFiles::Operation operation, const Path&) {
      if (operation == WatchedFiles::Operation::kWrite) throw FileError("disk full");
    };
  }

  FakeToolkit& toolkit = platform.toolkit;
};

}  // namespace xinghe
