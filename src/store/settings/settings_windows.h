// The owner's two settings windows. Neither is modal: they stay open on the calling thread until
// the owner or Close() closes them.
#pragma once

#include <atomic>
#include <memory>

#include "store/settings/form.h"

namespace xinghe {

class SettingsWindows {
 public:
  SettingsWindows(WindowToolkit& toolkit, GameStore& store, Clock& clock)
      : services_{toolkit, store, clock} {}

  // A window that is open already comes forward with whatever is typed in it. A request that
  // arrives while another is being served has nothing to add, and returns at once.
  void Open();
  // With their dialogs and messages. What is typed but not yet saved is dropped.
  void Close() { services_.toolkit.CloseAll(); }

 private:
  SettingsServices services_;
  std::atomic<bool> is_opening_ = false;  // Guards the two below.
  std::weak_ptr<Window> owner_window_;
  std::weak_ptr<Window> main_window_;
};

}  // namespace xinghe
