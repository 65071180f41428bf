#include "platform/win32/window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/win32/wide_text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // The linker puts it at the start of this library.

namespace xinghe {
namespace {

constexpr int kFirstControlId = 100;  // Above IDOK, IDCANCEL and the other ids of the system.
constexpr UINT kBoxLeftMessage = WM_APP + 1;  // With the box's id.
constexpr UINT kKeyMessage = WM_APP + 2;      // With the key and the control that had the focus.
constexpr UINT kShowMessage = WM_APP + 3;
constexpr UINT_PTR kFileDialogTimer = 1;
constexpr UINT kFileDialogPeriod = 50;  // Milliseconds, like the next.
constexpr UINT kPatienceWithOtherThread = 5000;

HINSTANCE ThisLibrary() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

// The face is SimSun, whose Chinese characters are 12 pixels wide. Where it is missing, the
// character set picks another Chinese one.
HFONT CreateChineseFont() {
  return CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     L"SimSun");
}

HWND CreateEmptyDialog(DWORD style, DWORD extended_style, HWND parent, DLGPROC procedure) {
  struct alignas(DWORD) {
    DLGTEMPLATE header;
    WORD no_menu_class_or_title[3];
  } layout{.header = {.style = style, .dwExtendedStyle = extended_style}};
  const HWND dialog = CreateDialogIndirectW(ThisLibrary(), &layout.header, parent, procedure);
  if (!dialog) throw std::runtime_error("cannot create a window");
  return dialog;
}

void Place(HWND window, const WindowPlan& plan, HWND parent) {
  RECT frame{0, 0, plan.width - kFrameWidth, plan.height - kFrameHeight};
  AdjustWindowRectEx(&frame, GetWindowLongW(window, GWL_STYLE), FALSE,
                     GetWindowLongW(window, GWL_EXSTYLE));
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;

  MONITORINFO monitor{.cbSize = sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(parent, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT screen = monitor.rcWork;
  RECT around = screen;
  if (parent) GetWindowRect(parent, &around);
  const LONG x = (around.left + around.right - width) / 2 + plan.offset.x;
  const LONG y = (around.top + around.bottom - height) / 2 + plan.offset.y;
  MoveWindow(window, std::max(screen.left, std::min(x, screen.right - width)),
             std::max(screen.top, std::min(y, screen.bottom - height)), width, height, FALSE);
}

// An open drop-down list needs Enter and Escape itself.
bool IsDialogKey(const MSG& message) {
  if (message.wParam == VK_TAB) return true;
  return (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) &&
         !SendMessageW(message.hwnd, CB_GETDROPPEDSTATE, 0, 0);
}

}  // namespace

Win32Window::Win32Window(const WindowPlan& plan, std::function<void(const Win32Window&)> on_closed)
    : on_closed_(std::move(on_closed)) {
  if (plan.parent) parent_ = static_cast<Win32Window*>(plan.parent)->shared_from_this();
  const HWND parent = parent_ ? parent_->handle_ : nullptr;
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  handle_ = parent
                ? CreateEmptyDialog(kStyle | DS_MODALFRAME, 0, parent, Procedure)
                : CreateEmptyDialog(kStyle | WS_MINIMIZEBOX, WS_EX_APPWINDOW, nullptr, Procedure);
  panels_.emplace_back(*this, handle_);
  SetWindowTextW(handle_, ToWide(plan.title).c_str());
  Place(handle_, plan, parent);

  font_ = CreateChineseFont();
  key_hook_ = SetWindowsHookExW(WH_GETMESSAGE, WatchKeys, nullptr, GetCurrentThreadId());
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (parent_ && parent_->open_dialogs_++ == 0) EnableWindow(parent, FALSE);
}

Win32Window::~Win32Window() {
  if (key_hook_) UnhookWindowsHookEx(key_hook_);
  DeleteObject(font_);
}

void Win32Window::Show() {
  if (!IsOnThisThread()) {
    // Showing it from here would wait for its thread, which may be waiting for this one.
    PostMessageW(handle_, kShowMessage, 0, 0);
    return;
  }
  ShowWindow(handle_, IsIconic(handle_) ? SW_RESTORE : SW_SHOW);
  SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetForegroundWindow(IsWindowEnabled(handle_) ? handle_ : GetLastActivePopup(handle_));
}

void Win32Window::Repaint() {
  RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Only its own thread may destroy a window, and that thread may be waiting for this one.
void Win32Window::Close() {
  if (!IsOpen()) return;
  if (!SendMessageTimeoutW(handle_, WM_CLOSE, 0, 0, SMTO_NORMAL, kPatienceWithOtherThread,
                           nullptr)) {
    PostMessageW(handle_, WM_CLOSE, 0, 0);
  }
}

// The system is asked, because it destroys the windows of an ended thread without a word.
bool Win32Window::IsOpen() const { return Holding(handle_) == this; }

void Win32Window::BrowseForFile(std::function<void(const GbkConversion&)> on_chosen) {
  if (file_dialog_) return;
  on_file_chosen_ = std::move(on_chosen);
  file_dialog_.emplace(handle_);
  SetTimer(handle_, kFileDialogTimer, kFileDialogPeriod, nullptr);
}

void Win32Window::DetachForRelease() {
  if (!IsOpen() || IsOnThisThread()) return;
  is_detached_ = true;
  UnhookWindowsHookEx(std::exchange(key_hook_, nullptr));

  // The system's own procedure takes over, and closes it when its thread gets round to it.
  const auto system_procedure = reinterpret_cast<LONG_PTR>(&DefWindowProcW);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  for (const DialogPanel& panel : panels_) {
    SetWindowLongPtrW(panel.handle, GWLP_WNDPROC, system_procedure);
  }
}

void Win32Window::CloseForRelease() {
  if (!is_detached_) return Close();
  PostMessageW(handle_, WM_CLOSE, 0, 0);
}

Control& Win32Window::DialogPanel::Add(ControlPlan plan) {
  const int id = kFirstControlId + std::ssize(window.controls_);
  return window.controls_.emplace_back(handle, id, window.font_, std::move(plan));
}

std::vector<Panel*> Win32Window::DialogPanel::AddTabs(Box box,
                                                      const std::vector<std::string_view>& titles) {
  constexpr DWORD kStyle =
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | TCS_FOCUSONBUTTONDOWN;
  const HWND control = CreateWindowExW(0, WC_TABCONTROLW, L"", kStyle, box.x, box.y, box.width,
                                       box.height, handle, nullptr, nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(window.font_), FALSE);
  for (int count = 0; const std::string_view title : titles) {
    std::wstring text = ToWide(title);
    const TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    TabCtrl_InsertItem(control, count++, &item);
  }

  RECT area{box.x, box.y, box.x + box.width, box.y + box.height};
  TabCtrl_AdjustRect(control, FALSE, &area);
  std::vector<Panel*> pages;
  while (pages.size() < titles.size()) {
    const HWND dialog =
        CreateEmptyDialog(WS_CHILD | DS_CONTROL, WS_EX_CONTROLPARENT, handle, Procedure);
    SetWindowPos(dialog, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE | (pages.empty() ? SWP_SHOWWINDOW : 0));
    DialogPanel& page = window.panels_.emplace_back(window, dialog);
    page.tabs = control;
    page.position = std::ssize(pages);
    pages.push_back(&page);
  }
  return pages;
}

// Null for a handle that is not in one of our windows.
Win32Window* Win32Window::Holding(HWND handle) {
  const HWND root = GetAncestor(handle, GA_ROOT);
  if (GetWindowLongPtrW(root, GWLP_HINSTANCE) != reinterpret_cast<LONG_PTR>(ThisLibrary())) {
    return nullptr;
  }
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

INT_PTR CALLBACK Win32Window::Procedure(HWND dialog, UINT message, WPARAM first,
                                        LPARAM second) noexcept {
  Win32Window* const window = Holding(dialog);
  if (!window) return FALSE;
  try {
    // The shared pointer keeps the window alive under a handler that closes it.
    return window->shared_from_this()->Handle(dialog, message, first, second);
  } catch (...) {
    return TRUE;  // The system's frames beneath could not be unwound.
  }
}

// The host's message loop does not know these windows, so it gives them no dialog keys. This hook
// turns such a key into a message of our own before the loop can type it.
LRESULT CALLBACK Win32Window::WatchKeys(int code, WPARAM removal, LPARAM message) noexcept {
  if (code == HC_ACTION && (removal & PM_REMOVE)) {
    MSG& taken = *reinterpret_cast<MSG*>(message);
    const Win32Window* window = taken.message == WM_KEYDOWN ? Holding(taken.hwnd) : nullptr;
    if (window && IsDialogKey(taken)) {
      // A held Enter would press a button and dismiss its message, again and again.
      const bool is_held = taken.wParam != VK_TAB && (HIWORD(taken.lParam) & KF_REPEAT);
      taken.message = is_held ? WM_NULL : kKeyMessage;
      taken.lParam = reinterpret_cast<LPARAM>(std::exchange(taken.hwnd, window->handle_));
    }
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

bool Win32Window::IsOnThisThread() const {
  return GetWindowThreadProcessId(handle_, nullptr) == GetCurrentThreadId();
}

bool Win32Window::Handle(HWND dialog, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(first), HIWORD(first));
      return true;
    case kBoxLeftMessage:
      if (Win32Control* box = FindControl(first)) box->Leave();
      return true;
    case kKeyMessage:
      OnKey(first, reinterpret_cast<HWND>(second));
      return true;
    case kShowMessage:
      Show();
      return true;
    case WM_NOTIFY:
      if (const auto& notice = *reinterpret_cast<const NMHDR*>(second);
          notice.code == TCN_SELCHANGE) {
        ShowChosenPage(notice.hwndFrom);
      }
      return false;
    case WM_DRAWITEM:
      if (const Win32Control* picture = FindControl(first)) {
        picture->Draw(reinterpret_cast<const DRAWITEMSTRUCT*>(second)->hDC);
      }
      return true;
    case WM_TIMER:
      OnFileDialogTimer();
      return true;
    case WM_CLOSE:
      if (dialog == handle_) Destroy();
      return true;
    case WM_NCDESTROY:
      if (dialog == handle_) OnDestroyed();
      return false;
    default:
      return false;
  }
}

void Win32Window::OnCommand(int id, int code) {
  Win32Control* const control = FindControl(id);
  if (!control || is_closing_ || open_dialogs_ > 0) return;
  if (control->IsAction(code)) control->Act();
  // Posted, because a handler may open a window, which must not happen while the focus is moving.
  if (control->IsLeave(code)) PostMessageW(handle_, kBoxLeftMessage, id, 0);
}

void Win32Window::OnKey(WPARAM key, HWND focus) {
  if (!IsWindowEnabled(handle_)) return;
  if (key == VK_TAB) {
    SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SendMessageW(handle_, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
  } else if (key == VK_ESCAPE) {
    if (parent_) Destroy();
  } else if (Win32Control* control = FindControl(GetDlgCtrlID(focus))) {
    if (control->IsActedOnByEnter()) control->Act();
  }
}

void Win32Window::OnFileDialogTimer() {
  if (!file_dialog_ || file_dialog_->IsOpen()) return;
  KillTimer(handle_, kFileDialogTimer);
  const auto path = file_dialog_->ChosenPath();
  file_dialog_.reset();
  if (path) on_file_chosen_(*path);
}

void Win32Window::ShowChosenPage(HWND tabs) {
  SetFocus(tabs);  // It must not stay in a hidden box.
  for (const DialogPanel& page : panels_) {
    if (page.tabs != tabs) continue;
    ShowWindow(page.handle, page.position == TabCtrl_GetCurSel(tabs) ? SW_SHOWNA : SW_HIDE);
  }
}

void Win32Window::Destroy() {
  if (std::exchange(is_closing_, true)) return;
  // Enabled first, so that the system hands the focus back to it.
  if (parent_ && --parent_->open_dialogs_ == 0) EnableWindow(parent_->handle_, TRUE);
  DestroyWindow(handle_);
}

// Also reached without Destroy(), when the parent closes.
void Win32Window::OnDestroyed() {
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  UnhookWindowsHookEx(std::exchange(key_hook_, nullptr));
  file_dialog_.reset();
  on_closed_(*this);
}

Win32Control* Win32Window::FindControl(int id) {
  const int position = id - kFirstControlId;
  return position >= 0 && position < std::ssize(controls_) ? &controls_[position] : nullptr;
}

}  // namespace xinghe
