#include "platform/window_toolkit.h"

#include <windows.h>

#include <commctrl.h>

#include <mutex>

#include "platform/mutex.h"
#include "platform/win32/window.h"

namespace xinghe {
namespace {

// Their library is pinned, because a window of another thread outlives this one for a moment.
void LoadCommonControls() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  HMODULE library = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<const wchar_t*>(&InitCommonControlsEx), &library);
}

class Win32Toolkit final : public WindowToolkit {
 public:
  // Runs while the library is being released, where waiting for another thread can deadlock.
  ~Win32Toolkit() override {
    const Windows windows = NewestFirst();
    // All of them first: closing one wakes its thread, which would enter this library through the
    // key hooks and procedures of the others just as it is unmapped.
    for (const auto& window : windows) window->DetachForRelease();
    for (const auto& window : windows) window->CloseForRelease();
  }

  std::shared_ptr<Window> Create(const WindowPlan& plan) override {
    LoadCommonControls();
    const auto window =
        std::make_shared<Win32Window>(plan, [this](const Window& closed) { Forget(closed); });
    const std::lock_guard lock(mutex_);
    open_windows_.push_back(window);
    return window;
  }

  void CloseAll() override {
    for (const auto& window : NewestFirst()) window->Close();
  }

 private:
  using Windows = std::vector<std::shared_ptr<Win32Window>>;

  Windows NewestFirst() {
    const std::lock_guard lock(mutex_);
    return {open_windows_.rbegin(), open_windows_.rend()};
  }

  void Forget(const Window& closed) {
    const std::lock_guard lock(mutex_);
    std::erase_if(open_windows_, [&](const auto& window) { return window.get() == &closed; });
  }

  Mutex mutex_;
  Windows open_windows_;
};

}  // namespace

std::shared_ptr<WindowToolkit> CreateSystemToolkit() { return std::make_shared<Win32Toolkit>(); }

}  // namespace xinghe
