// The page on which the owner looks at a player's main values and overwrites them. It neither
// creates nor deletes players, and holds no value against the rules of the game.
#pragma once

#include <optional>
#include <vector>

#include "store/settings/form.h"

namespace xinghe {

class PlayerEditor {
 public:
  explicit PlayerEditor(const Form& page);

  void Focus() { account_->Focus(); }

 private:
  void ListPlayersInSettings();
  void ShowPlayerRecord();
  void SavePlayerRecord();

  // What the boxes hold, in the order of their values, or nothing after a refusal.
  std::optional<std::vector<std::string>> ReadBoxes() const;

  Form page_;
  Control* account_;
  Control* players_;
  std::vector<Control*> boxes_;  // One for each value.
};

}  // namespace xinghe
