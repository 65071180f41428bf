// The owner's two settings windows. Neither is modal: they stay open on the calling thread until
// the owner or Close() closes them.
#pragma once

#include <memory>

#include "store/settings/form.h"

namespace xinghe {

class SettingsWindows {
 public:
  SettingsWindows(WindowToolkit& toolkit, GameStore& store, Clock& clock)
      : services_{toolkit, store, clock} {}

  // A window that is open already comes forward with whatever is typed in it.
  void Open();
  // With their dialogs and messages. What is typed but not yet saved is dropped.
  void Close() { services_.toolkit.CloseAll(); }

 private:
  SettingsServices services_;
  std::weak_ptr<Window> owner_window_;
  std::weak_ptr<Window> main_window_;
};

}  // namespace xinghe
