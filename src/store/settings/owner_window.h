// The window that names the owner and lists his custom commands. Additions and edits stay in the
// list until it is saved; a deletion reaches the store at once. A save leaves no section under the
// old word of a renamed command, and leaves the sections that no row names as they are.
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

  struct Row {
    CustomCommand command;
    std::string stored_word;  // Of the section that holds the command; empty until it is saved.
  };

  // The words of every row but the one at `except`.
  std::vector<std::string> WordsOfRows(std::optional<std::size_t> except = std::nullopt) const;
  // Whether the section that holds the command is no row's any more: the row was renamed, and no
  // other took its word.
  bool IsRenamedAway(const Row& row) const;
  // Whether the section `word` holds the command of a row other than the one at `row`.
  bool IsStoredUnderAnotherRow(std::string_view word, std::size_t row) const;

  Form form_;
  Control* owner_;
  Control* default_group_;
  Control* grid_;
  std::vector<Row> rows_;  // One for each row of the grid.
};

}  // namespace xinghe
