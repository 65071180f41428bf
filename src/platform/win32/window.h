// A Window as a modeless dialog. The system's dialog class keeps the keyboard focus for it, and
// leaves this library no window class to register.
#pragma once

#include <windows.h>

#include <deque>

#include "platform/win32/control.h"
#include "platform/win32/file_dialog.h"
#include "platform/window_toolkit.h"

namespace xinghe {

class Win32Window final : public Window, public std::enable_shared_from_this<Win32Window> {
 public:
  // `on_closed` runs on the window's thread, as the last thing that happens to it.
  Win32Window(const WindowPlan& plan, std::function<void(const Win32Window&)> on_closed);
  ~Win32Window() override;

  Panel& inside() override { return panels_.front(); }
  void Show() override;
  void Repaint() override;
  void Close() override;
  bool IsOpen() const override;
  void BrowseForFile(std::function<void(const GbkConversion&)> on_chosen) override;

  // The two steps of closing without waiting for another thread. After the first, a window of
  // another thread runs no code of this library.
  void DetachForRelease();
  void CloseForRelease();

 private:
  // The window itself, or a child dialog that is a page of a tab control.
  struct DialogPanel final : Panel {
    DialogPanel(Win32Window& window, HWND handle) : window(window), handle(handle) {}
    Control& Add(ControlPlan plan) override;
    std::vector<Panel*> AddTabs(Box box, const std::vector<std::string_view>& titles) override;

    Win32Window& window;
    HWND handle;
    HWND tabs = nullptr;  // The tab control of a page, and the page's position in it.
    int position = 0;
  };

  static Win32Window* Holding(HWND handle);
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM first,
                                    LPARAM second) noexcept;
  static LRESULT CALLBACK WatchKeys(int code, WPARAM removal, LPARAM message) noexcept;

  bool IsOnThisThread() const;
  // False leaves the message to the system.
  bool Handle(HWND dialog, UINT message, WPARAM first, LPARAM second);
  void OnCommand(int id, int code);
  void OnKey(WPARAM key, HWND focus);
  void OnFileDialogTimer();
  void ShowChosenPage(HWND tabs);
  void Destroy();
  void OnDestroyed();
  Win32Control* FindControl(int id);

  std::shared_ptr<Win32Window> parent_;
  std::function<void(const Win32Window&)> on_closed_;
  HWND handle_;
  HFONT font_;
  HHOOK key_hook_;
  std::deque<DialogPanel> panels_;
  std::deque<Win32Control> controls_;  // In the order of their ids.
  int open_dialogs_ = 0;
  bool is_closing_ = false;
  bool is_detached_ = false;
  std::optional<FileDialog> file_dialog_;
  std::function<void(const GbkConversion&)> on_file_chosen_;
};

}  // namespace xinghe
