// The window that names the owner and lists his custom commands. Additions and edits stay in the
// list until it is saved; a deletion reaches the store at once. The files are edited by hand too,
// so each touches only what the owner did in the window:
// - A save writes the rows added or changed since they were loaded or last saved, and the owner
//   and the default group if they differ from what the window showed. It leaves no section under
//   the old word of a renamed command. Every other section stays as it is in the file, also one
//   edited or deleted by hand meanwhile.
// - A deletion erases only the section that the row was loaded from or last saved to: none for a
//   row never saved, and not the one that an unsaved new word of the row names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
  void ShowBoxes(std::string_view owner, std::string_view default_group);

  struct Row {
    CustomCommand command;
    // As the file held it when it was loaded or last saved, under its word then; none until the
    // row is saved.
    std::optional<CustomCommand> stored;

    bool IsChanged() const;
  };

  // The words of every row but the one at `except`.
  std::vector<std::string> WordsOfRows(std::optional<std::size_t> except = std::nullopt) const;
  // Whether the section that holds the command is no row's any more: the row was renamed, and no
  // other took its word.
  bool IsRenamedAway(const Row& row) const;

  Form form_;
  Control* owner_;
  Control* default_group_;
  // What the two boxes showed when they were loaded or last saved, as they give it back.
  std::string shown_owner_;
  std::string shown_default_group_;
  Control* grid_;
  std::vector<Row> rows_;  // One for each row of the grid.
};

}  // namespace xinghe
