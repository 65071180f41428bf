// Works real windows of this process as a user would. The test's thread is the host's: it runs a
// plain message loop that knows nothing of them. Every action returns once its messages are served.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xinghe::desktop {

void ServeMessages();
// For what another thread does. Throws if it has not come true after a generous time.
void WaitUntil(const std::function<bool()>& condition);

std::string TextOf(HWND window);
// The visible dialogs, as all our windows are. Controls come in the order of the Tab key.
std::vector<HWND> Windows();
std::vector<HWND> ControlsOf(HWND window);

// Null if there is none.
HWND FindTitled(std::string_view title);
// The visible control that reads `caption`, or the one `steps` after it. Throws if there is none.
HWND Find(HWND window, std::string_view caption, int steps = 0);
inline HWND Field(HWND window, std::string_view caption) { return Find(window, caption, 1); }

void Click(HWND button);
void ClickEntry(HWND list_box, int position);
// Of the window's outermost tab control.
void ShowPage(HWND window, int position);
// Replaces the text of an edit box, character by character. The focus stays there.
void Type(HWND box, std::string_view text);
// In the control that has the focus.
void Press(UINT key);
void PressIn(HWND control, UINT key, int times = 1);

}  // namespace xinghe::desktop
