/*
 * Finds this process's visible dialogs and controls by their text, and works them with the
 * messages that a mouse and a keyboard would cause. Clicking and typing first go through Focus,
 * which refuses a window that is disabled. Posted keys take effect only when ServeMessages runs,
 * so the actions call it before they return.
 */
#include "windows/desktop.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/wide_text.h"
#include "text/join.h"

namespace xinghe::desktop {
namespace {

BOOL CALLBACK CollectIfVisible(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // EnumWindows also passes the windows of other processes.
  if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

void Focus(HWND control) {
  // A modal dialog disables its owner, where a user could not click, but a sent message would
  // still arrive.
  if (!IsWindowEnabled(GetAncestor(control, GA_ROOT))) throw std::logic_error("behind a dialog");
  SetFocus(control);
  ServeMessages();
}

void ClickAt(HWND control, LPARAM point) {
  Focus(control);
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(control, WM_LBUTTONUP, 0, point);
  ServeMessages();
}

}  // namespace

void ServeMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void WaitUntil(const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + 180'000;
  for (ServeMessages(); !condition(); ServeMessages()) {
    if (GetTickCount64() > deadline) throw std::runtime_error("waited in vain");
    // Wakes at a message or after 20 ms, because what another thread does need not send one.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

std::string TextOf(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, std::size(text));
  return FromWide(text);
}

std::vector<HWND> Windows() {
  std::vector<HWND> found;
  EnumWindows(CollectIfVisible, reinterpret_cast<LPARAM>(&found));
  // Tooltips and the like come and go by themselves.
  std::erase_if(
      found, [](HWND window) { return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) != WC_DIALOG; });
  return found;
}

std::vector<HWND> ControlsOf(HWND window) {
  std::vector<HWND> found;
  // Given null, EnumChildWindows would list the top-level windows instead.
  if (window) EnumChildWindows(window, CollectIfVisible, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND FindTitled(std::string_view title) {
  const std::vector<HWND> windows = Windows();
  const auto found = std::ranges::find(windows, title, TextOf);
  return found == windows.end() ? nullptr : *found;
}

HWND Find(HWND window, std::string_view caption, int steps) {
  const std::vector<HWND> controls = ControlsOf(window);
  const auto found = std::ranges::find(controls, caption, TextOf);
  if (found == controls.end()) throw std::logic_error(Join("no control reads ", caption));
  // Throws as well if the steps lead past the last control.
  return controls.at(found - controls.begin() + steps);
}

void Click(HWND button) { ClickAt(button, MAKELPARAM(4, 4)); }

void ClickEntry(HWND list_box, int position) {
  RECT entry{};
  SendMessageW(list_box, LB_GETITEMRECT, position, reinterpret_cast<LPARAM>(&entry));
  ClickAt(list_box, MAKELPARAM(entry.left + 2, entry.top + 2));
}

void ShowPage(HWND window, int position) {
  // Looks at direct children only, so a tab control nested inside a page is not taken.
  const HWND tabs = FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr);
  RECT tab{};
  TabCtrl_GetItemRect(tabs, position, &tab);
  ClickAt(tabs, MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
}

void Type(HWND box, std::string_view text) {
  Focus(box);
  // Selects everything, so that the first character replaces it. An empty text sends no character
  // and leaves the old text in place.
  SendMessageW(box, EM_SETSEL, 0, -1);
  for (const wchar_t unit : ToWide(text)) PostMessageW(box, WM_CHAR, unit, 1);
  ServeMessages();
}

void Press(UINT key) {
  // Posted, so that it passes through the queue and TranslateMessage as a real key does.
  PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
  ServeMessages();
}

void PressIn(HWND control, UINT key, int times) {
  Focus(control);
  // The focus is looked up anew for each press, so a key that moves it sends the next press to the
  // new control.
  for (int i = 0; i < times; ++i) Press(key);
}

}  // namespace xinghe::desktop
