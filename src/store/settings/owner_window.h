// The window that names the owner and lists his custom commands. Additions and edits stay in the
// list until it is saved; a deletion reaches the store at once.
#pragma once

#include <vector>

#include "store/settings/custom_command.h"
#include "store/settings/form.h"

namespace xinghe {

class OwnerWindow {
 public:
  explicit OwnerWindow(const Form& form);

  void Load(GameStore& store);

 private:
  void OpenAddCommandDialog();
  void OpenEditCommandDialog();
  void DeleteCustomCommand();
  void SaveCustomCommands();
  void ShowCommands();

  Form form_;
  Control* owner_;
  Control* default_group_;
  Control* grid_;
  std::vector<CustomCommand> commands_;  // One for each row of the grid.
};

}  // namespace xinghe
