// The real windows of the DLL. What their handlers decide is tested natively; these tests are about
// the controls, the keyboard, the layout and closing.
#include <windows.h>

#include <dlgs.h>

#include "platform/win32/wide_text.h"
#include "text/join.h"
#include "windows/desktop.h"
#include "windows/loaded_plugin.h"

namespace xinghe {
namespace {

using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;

enum Page { kPlayers, kRecharge, kBot, kGame, kCleanup, kTriggers, kPageCount };

class RealSettings : public LoadedPlugin {
 protected:
  RealSettings() { Open(); }

  // Has to run again after a window was closed or the library was loaded anew, because the handles
  // kept here are stale by then.
  void Open() {
    plugin.open_settings("");
    ServeMessages();
    main = FindTitled("");
    owner = FindTitled("设置-数据暂时在更新当中");
  }

  static std::string File(std::string_view name) {
    return ReadWholeFile(DataFolder() / ToWide(name));
  }
  static void Write(std::string_view name, std::string_view text) {
    WriteWholeFile(DataFolder() / ToWide(name), text);
  }

  // Dismisses a message box with Enter and gives its text.
  static std::string Message(std::string_view title = "提示") {
    // The text is the control just before the button in the window order. It is read before Enter
    // is pressed, since the box and its controls are gone afterwards.
    const HWND button = Find(FindTitled(title), "确定");
    const std::string text = TextOf(GetWindow(button, GW_HWNDPREV));
    PressIn(button, VK_RETURN);
    return text;
  }

  // Relies on a dialog bearing the same title as the button that opens it.
  HWND OpenDialog(std::string_view button) {
    Click(Find(owner, button));
    return FindTitled(button);
  }

  // Waits until the system's dialog is ready for input.
  static HWND OpenFileDialog(HWND dialog) {
    Click(Find(dialog, "浏览"));
    HWND found = nullptr;
    WaitUntil([&] {
      // The system's dialog is recognized by its owner, so the test needs no knowledge of its
      // title.
      for (const HWND window : Windows()) {
        if (GetWindow(window, GW_OWNER) == dialog) found = window;
      }
      return found != nullptr;
    });
    return found;
  }

  HWND main;
  HWND owner;
};

// Says what the calling thread does until the work is done. With kBlock it handles no window
// messages, so work that needs an answer from this thread runs into the time limit and fails the
// test.
enum class Meanwhile { kServeWindows, kBlock };

// Runs `work` on another thread and waits for it.
void OnAnotherThread(Meanwhile meanwhile, std::function<void()> work) {
  struct Body {
    static DWORD WINAPI Run(void* work) {
      (*static_cast<std::function<void()>*>(work))();
      return 0;
    }
  };
  const HANDLE thread = CreateThread(nullptr, 0, Body::Run, &work, 0, nullptr);
  if (meanwhile == Meanwhile::kBlock) {
    EXPECT_EQ(WaitForSingleObject(thread, 180'000), WAIT_OBJECT_0) << "it waits for this thread";
  }
  // This wait follows a blocked one too: after a time-out the other thread still uses `work`,
  // which lives in this call's frame.
  WaitUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; });
  CloseHandle(thread);
}

RECT BoundsOf(HWND window) {
  RECT bounds;
  GetWindowRect(window, &bounds);
  return bounds;
}

// Whether a label or a button has room for its text.
bool ShowsItsText(HWND control) {
  // Controls tell their kind in the answer to this message. Boxes, lists and others that are
  // neither label nor button may scroll their text, so they pass unmeasured.
  const LRESULT kind = SendMessageW(control, WM_GETDLGCODE, 0, 0);
  if (!(kind & (DLGC_STATIC | DLGC_BUTTON))) return true;
  RECT room;
  GetClientRect(control, &room);
  RECT needed = room;
  const HDC canvas = GetDC(control);
  SelectObject(canvas, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  // DT_CALCRECT draws nothing and only adjusts the rectangle. Wrapped lines make it taller, and a
  // word too long for a line makes it wider, so both edges are compared with the room.
  DrawTextW(canvas, ToWide(TextOf(control)).c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
  ReleaseDC(control, canvas);
  return needed.right <= room.right && needed.bottom <= room.bottom;
}

void ExpectTidy(HWND window) {
  const std::vector<HWND> controls = ControlsOf(window);
  for (const HWND control : controls) {
    const int id = GetDlgCtrlID(control);
    if (id <= 0) continue;  // Tab controls and their pages, and a grid's header.
    SCOPED_TRACE(Join("control ", id, " ", TextOf(control)));
    EXPECT_TRUE(ShowsItsText(control));

    const RECT bounds = BoundsOf(control);
    RECT panel, shared;
    GetClientRect(GetParent(control), &panel);
    // A RECT is mapped as its two corner points. The bounds of a control are in screen
    // coordinates, so the parent's client area has to be brought there before the two are
    // compared.
    MapWindowPoints(GetParent(control), nullptr, reinterpret_cast<POINT*>(&panel), 2);
    // The shared part equals the control's own bounds just when the control lies wholly inside its
    // parent.
    EXPECT_TRUE(IntersectRect(&shared, &bounds, &panel) && EqualRect(&shared, &bounds));
    for (const HWND other : controls) {
      const RECT others = BoundsOf(other);
      // Takes a pair of controls once, from the one with the lower id. This also leaves out the
      // control itself and those without a positive id.
      if (GetDlgCtrlID(other) <= id) continue;
      EXPECT_FALSE(IntersectRect(&shared, &bounds, &others)) << "overlaps " << TextOf(other);
    }
  }
}

TEST_F(RealSettings, NothingIsClippedOrOverlaps) {
  for (int page = 0; page < kPageCount; ++page) {
    ShowPage(main, page);
    ExpectTidy(main);
  }
  ExpectTidy(owner);
  const HWND dialog = OpenDialog("添加");
  for (const char* list : {"配置节名称", "配置项名称", "更改方式："}) {
    PressIn(Field(dialog, list), VK_DOWN, 4);
  }
  // Makes sure that the choices above led to the form that has this field, so the check of the
  // layout covers it.
  EXPECT_NO_THROW(Find(dialog, "添加却已存在提示："));
  ExpectTidy(dialog);
}

TEST_F(RealSettings, TabLeavesABoxAndThatSavesIt) {
  ShowPage(main, kRecharge);
  const HWND rate = Field(main, "兑换比例：1元 =");
  Type(rate, "1234567");
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), Field(main, "充值QQ："));
  // Seven digits were typed and five are kept: 1234567 is saved as 12345.
  EXPECT_THAT(File("会员.ini"), HasSubstr("兑换比例=12345\r\n"));

  Type(rate, "99");
  Press(VK_TAB);
  // The message box is modal, so its owner takes no input until Message() dismisses it. After that
  // the box shows the lowest allowed rate instead of the refused 99.
  EXPECT_FALSE(IsWindowEnabled(main));
  EXPECT_EQ(Message(), "兑换比例最低为100！");
  EXPECT_EQ(TextOf(rate), "100");

  Type(Field(main, "权限QQ："), "100001＃100002");
  Press(VK_TAB);
  Click(Find(main, "保存"));
  EXPECT_EQ(Message(), "权限QQ中的“100001＃100002”含有全角“＃”：多个账号请用半角“#”分开！");
  // The refused list must leave no trace in the file, neither its key nor the part of it before
  // the full-width sign.
  EXPECT_THAT(File("基础配置.ini"), testing::Not(HasSubstr("授权者")));
  EXPECT_THAT(File("基础配置.ini"), testing::Not(HasSubstr("100001")));

  ShowPage(main, kBot);
  Type(Field(main, "换行符为“#”"), "欢迎");
  Press(VK_HOME);
  Press(VK_RETURN);
  Press(VK_TAB);
  Click(Find(main, "防刷屏开启"));
  // Enter was pressed in front of the text, yet the saved value begins with the text itself and
  // has no # for a line break.
  EXPECT_THAT(File("基础配置.ini"), HasSubstr("欢迎词=欢迎\r\n"));
  // The whole file is compared, which shows that one click writes one setting and no defaults for
  // the others.
  EXPECT_EQ(File("防刷屏.ini"), "[基础配置]\r\n刷屏开启=1\r\n");
}

TEST_F(RealSettings, APastedCharacterThatGbkCannotHoldIsNamedAndNothingIsSaved) {
  ShowPage(main, kTriggers);
  Type(Field(main, "指令"), "签到");
  SetWindowTextW(Field(main, "按钮ID"), L"x\uD55C\U0001F600\u00E9\u0151y");
  Click(Find(main, "保存"));
  const HWND button = Find(FindTitled("提示"), "确定");
  // Read as UTF-16 and not through Message(), because the characters that it names are the ones
  // that GBK cannot hold.
  wchar_t text[64] = {};
  GetWindowTextW(GetWindow(button, GW_HWNDPREV), text, std::size(text));
  // Of the four unusual characters é is missing here: GBK has it as A8 A6, the bytes that the
  // second save below puts in the file.
  EXPECT_EQ(std::wstring_view(text), L"按钮ID中有无法保存的字符：\uD55C\U0001F600\u0151");
  PressIn(button, VK_RETURN);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / u"按钮.ini"));

  SetWindowTextW(Field(main, "按钮ID"), L"x\u00E9y");
  Click(Find(main, "保存"));
  EXPECT_EQ(Message(), "保存成功");
  EXPECT_THAT(File("按钮.ini"), HasSubstr("群按钮=x\xA8\xA6y\r\n"));
}

TEST_F(RealSettings, APlayerIsEditedAndThenCleanedUp) {
  Write("玩家信息.ini",
        "[账号]\r\n1=AB12\r\n2=CD34\r\n[等级]\r\nAB12=1\r\nCD34=2\r\n[攻击力]\r\nCD34=9\r\n"
        "[境界]\r\nCD34=斗者\r\n[当前职业]\r\nCD34=无\r\n[资质]\r\nCD34=普通\r\n");
  PressIn(Field(main, "玩家QQ："), VK_RETURN);
  ClickEntry(Field(main, "玩家列表"), 1);
  EXPECT_EQ(TextOf(Field(main, "境界：")), "斗者");
  // A lone tab counts as an empty field, so the save is refused.
  SetWindowTextW(Field(main, "境界："), L"\t");
  Click(Find(main, "修改保存"));
  EXPECT_EQ(Message(), "请完整填写数据！");
  SetWindowTextW(Field(main, "境界："), L"斗者");
  Type(Field(main, "玩家QQ："), " CD34 ");
  // The amount is beyond a signed 32-bit number, which ends at 2147483647, and must reach the file
  // whole. The blanks around the account are dropped on the way.
  Type(Field(main, "金币余额："), "3000000000");
  Click(Find(main, "修改保存"));
  EXPECT_EQ(Message(), "修改成功！");
  EXPECT_THAT(File("纳戒.ini"), HasSubstr("[金币余额]\r\nCD34=3000000000\r\n"));
  EXPECT_EQ(TextOf(Field(main, "玩家QQ：")), "CD34");

  ShowPage(main, kCleanup);
  Type(Field(main, "QQ："), "CD34");
  Click(Find(main, "指定QQ加入清理名单"));
  Click(Find(main, "清理数据"));
  EXPECT_EQ(Message("星河数据清理"), "清理完毕！");
  // The clean-up removes the player's entry and leaves the section's heading.
  EXPECT_EQ(File("纳戒.ini"), "[金币余额]\r\n");
  EXPECT_EQ(Windows().size(), 2u);
}

// The game goes on while the owner edits, here by writing the files as a command does.
TEST_F(RealSettings, ASaveOfAPlayerWritesOnlyWhatTheOwnerChanged) {
  const auto record = [](std::string_view attack, std::string_view experience) {
    return Join(
        "[账号]\r\n1=100001\r\n[等级]\r\n100001=1\r\n[攻击力]\r\n100001=", attack,
        "\r\n[经验值]\r\n100001=", experience,
        "\r\n[境界]\r\n100001=一段斗气\r\n[当前职业]\r\n100001=无\r\n[资质]\r\n100001=普通\r\n");
  };
  Write("玩家信息.ini", record("100", "0"));
  Write("纳戒.ini", "[金币余额]\r\n100001=5000\r\n");
  PressIn(Field(main, "玩家QQ："), VK_RETURN);
  ClickEntry(Field(main, "玩家列表"), 0);
  EXPECT_EQ(TextOf(Field(main, "金币余额：")), "5000");
  // The window still shows 0 and 5000 when the files move on to 107 and 5032.
  Write("玩家信息.ini", record("100", "107"));
  Write("纳戒.ini", "[金币余额]\r\n100001=5032\r\n");

  Type(Field(main, "攻击力："), "150");
  Click(Find(main, "修改保存"));
  EXPECT_EQ(Message(), "修改成功！");
  EXPECT_EQ(File("玩家信息.ini"), record("150", "107"));
  // A save of all the boxes would put the old 5000 back here, and 0 in place of 107 above.
  EXPECT_EQ(File("纳戒.ini"), "[金币余额]\r\n100001=5032\r\n");
  // The boxes show what the files hold now, and the next save compares with that.
  EXPECT_EQ(TextOf(Field(main, "金币余额：")), "5032");
  EXPECT_EQ(TextOf(Field(main, "经验值：")), "107");
  Click(Find(main, "修改保存"));
  EXPECT_EQ(Message(), "未修改任何数据！");
  EXPECT_EQ(File("玩家信息.ini"), record("150", "107"));
  // 5000 is what the window showed at first. It counts as a change because the comparison is with
  // the 5032 shown since the first save.
  Type(Field(main, "金币余额："), "5000");
  Click(Find(main, "修改保存"));
  EXPECT_EQ(Message(), "修改成功！");
  EXPECT_EQ(File("纳戒.ini"), "[金币余额]\r\n100001=5000\r\n");
}

TEST_F(RealSettings, ACommandIsMadeInTheDialogsAndRunsInChat) {
  // Ends in the middle of a line, so that a test can join a value to it: 旧 at first, 新 for the
  // later edit by hand.
  constexpr char kHandWritten[] =
      "[手写]\r\n分隔符=#\r\n配置文件路径=分数.ini\r\n配置节名称=甲\r\n配置项名称=x\r\n"
      "方式=更改\r\n更改成功提示=";
  Write("分数.ini", "[甲]\r\nx=1\r\n[乙]\r\ny=1200\r\n");
  Write("配置.ini", Join(kHandWritten, "旧\r\n"));
  // The window is closed and opened again to make it load the files just written.
  SendMessageW(owner, WM_SYSCOMMAND, SC_CLOSE, 0);
  Open();
  const HWND dialog = OpenDialog("添加");
  Type(Field(dialog, "指   令："), "加分");
  Type(Field(dialog, "指令分隔符："), "+");
  const HWND chooser = OpenFileDialog(dialog);
  const Path path = DataFolder() / u"分数.ini";
  // Which of the two ids the name box has depends on the style of the system's dialog. The call
  // for the one that is not there merely fails.
  for (const int name_box : {edt1, cmb13}) SetDlgItemTextW(chooser, name_box, path.c_str());
  // Posted, so that this thread goes on to the wait below and does not sit in the dialog's handler
  // while it closes.
  PostMessageW(chooser, WM_COMMAND, IDOK, 0);
  WaitUntil([&] { return !TextOf(Field(dialog, "配置文件路径")).empty(); });
  PressIn(Field(dialog, "配置节名称"), VK_DOWN, 6);
  PressIn(Field(dialog, "配置项名称"), VK_DOWN, 5);
  PressIn(Field(dialog, "更改方式："), VK_DOWN, 2);
  Click(Find(dialog, "确定"));

  const HWND grid = FindWindowExW(owner, nullptr, L"SysListView32", nullptr);
  PressIn(grid, VK_END);
  // The first dialog is dismissed with Escape, and the row must open for editing again after that.
  OpenDialog("编辑");
  Press(VK_ESCAPE);
  const HWND edit_dialog = OpenDialog("编辑");
  Type(Field(edit_dialog, "更改成功提示："), "已加【内容】");
  Click(Find(edit_dialog, "确定"));
  Type(Field(owner, "设置主人："), "100001");
  // The owner did not touch the first row in the window, so what is written by hand meanwhile
  // stays.
  Write("配置.ini", Join(kHandWritten, "新\r\n"));
  Click(Find(owner, "保存"));
  EXPECT_EQ(Message(), "保存成功");
  EXPECT_THAT(File("配置.ini"), testing::StartsWith(Join(kHandWritten, "新\r\n[加分]\r\n")));

  EXPECT_THAT(Say("100001", "加分+300"), testing::Contains("已加300"));
  // The command adds to the chosen entry, 1200 + 300 = 1500, and leaves x in the other section
  // alone. The answer above has the amount in place of 【内容】.
  EXPECT_EQ(File("分数.ini"), "[甲]\r\nx=1\r\n[乙]\r\ny=1500\r\n");

  // A pasted tab is no separator, and the engine would take 加 分 for 加分.
  const HWND second = OpenDialog("添加");
  Type(Field(second, "指   令："), "加 分");
  SetWindowTextW(Field(second, "指令分隔符："), L"\t");
  Type(Field(second, "配置文件路径"), "分数.ini");
  PressIn(Field(second, "配置节名称"), VK_DOWN);
  PressIn(Field(second, "配置项名称"), VK_DOWN);
  Click(Find(second, "确定"));
  EXPECT_EQ(Message(), "指令分隔符不能只有空白：消息中的空格不算数，首尾的空白也存不下！");
  Type(Field(second, "指令分隔符："), "-");
  Click(Find(second, "确定"));
  EXPECT_EQ(Message(), "已有指令加分，两条指令不能同名！");
  SendMessageW(second, WM_SYSCOMMAND, SC_CLOSE, 0);

  const HWND renaming = OpenDialog("编辑");
  Type(Field(renaming, "指   令："), "加钱");
  Click(Find(renaming, "确定"));
  Click(Find(owner, "保存"));
  EXPECT_EQ(Message(), "保存成功");
  // The renamed command takes its settings along to the new section, and the old section goes.
  EXPECT_THAT(File("配置.ini"), HasSubstr("\r\n[加钱]\r\n分隔符=+\r\n"));
  EXPECT_THAT(File("配置.ini"), testing::Not(HasSubstr("[加分]")));
  EXPECT_THAT(Say("100001", "加钱+300"), testing::Contains("已加300"));

  // Deleting a row renamed and not saved erases the section that it was loaded from, not the one
  // that its new word names, written here by hand.
  PressIn(grid, VK_HOME);
  const HWND unsaved = OpenDialog("编辑");
  Type(Field(unsaved, "指   令："), "乙");
  Click(Find(unsaved, "确定"));
  Write("配置.ini", File("配置.ini") + "[乙]\r\n方式=更改\r\n");
  Click(Find(owner, "删除"));
  // The first row came from [手写], so that section is gone although the row was called 乙 when it
  // was deleted.
  EXPECT_THAT(File("配置.ini"), testing::StartsWith("[加钱]\r\n"));
  EXPECT_THAT(File("配置.ini"), testing::EndsWith("\r\n[乙]\r\n方式=更改\r\n"));
}

TEST_F(RealSettings, AskingAgainRestoresAnOpenWindowAndReopensAClosedOne) {
  const HWND first_main = main;
  ShowWindow(main, SW_MINIMIZE);
  SendMessageW(owner, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_THAT(Windows(), ElementsAre(main));
  Open();
  // The main window has the same handle as before, so it was restored and not made anew. The
  // closed one is a new window.
  EXPECT_THAT(Windows(), testing::UnorderedElementsAre(first_main, owner));
  EXPECT_FALSE(IsIconic(main));

  ShowWindow(main, SW_MINIMIZE);
  // The call has to return and restore the window while this thread handles no messages.
  OnAnotherThread(Meanwhile::kBlock, [&] { plugin.open_settings(""); });
  EXPECT_FALSE(IsIconic(main));
  EXPECT_THAT(Windows(), testing::UnorderedElementsAre(first_main, owner));
}

TEST_F(RealSettings, EveryWayOfEndingClosesEverythingWithDialogsOpen) {
  const std::function<void()> endings[] = {
      [&] { plugin.disable(""); },
      [&] { OnAnotherThread(Meanwhile::kServeWindows, [&] { plugin.unload(""); }); },
      [&] { plugin = {}; },
      // No library survives being unmapped under a running timer handler, so this thread rests.
      [&] { OnAnotherThread(Meanwhile::kBlock, [&] { plugin = {}; }); },
  };
  for (const auto& end : endings) {
    SCOPED_TRACE(&end - endings);
    Click(Find(main, "修改保存"));
    OpenFileDialog(OpenDialog("添加"));
    // The five are the two settings windows, the message box of the main one, the dialog of the
    // other and the system's file dialog on top of that.
    EXPECT_EQ(Windows().size(), 5u);

    end();
    // After disable or unload the library is still loaded and the windows may take a moment to go.
    // An ending that released it has left no module, so there is nothing to wait for.
    if (plugin.module) WaitUntil([&] { return !IsWindow(main) && !IsWindow(owner); });
    plugin = {};
    // The release above must have been the last one: a reference left over would keep the DLL
    // mapped.
    EXPECT_EQ(GetModuleHandleW(L"xinghe.dll"), nullptr);
    WaitUntil([] { return Windows().empty(); });
    // The next round needs a loaded plugin with open windows, and so does the fixture, which
    // unloads it at the end.
    Load();
    Open();
  }
}

}  // namespace
}  // namespace xinghe
