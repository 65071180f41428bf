// The page on which the owner looks at a player's main values and overwrites them. It neither
// creates nor deletes players, and holds no value against the rules of the game.
//
// The game goes on while the owner edits. A save writes only the boxes that he changed, so what the
// player earned meanwhile stays, and then shows the player as the files hold him.
#pragma once

#include <map>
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

  // Shows the values of the player `id`, in the order of the values, and counts them as shown.
  void ShowRecord(const std::string& id, const std::vector<std::string>& texts);
  // What the boxes hold, in the order of their values, or nothing after a refusal.
  std::optional<std::vector<std::string>> ReadBoxes() const;
  // The positions of the values whose box differs from what it showed for `id`. For an account
  // that the boxes were not shown for, such as one typed by hand, each box counts as typed.
  std::vector<std::size_t> ChangedBoxes(std::string_view id,
                                        const std::vector<std::string>& texts) const;

  Form page_;
  Control* account_;
  Control* players_;
  std::vector<Control*> boxes_;  // One for each value.
  // For each player, what the boxes last showed for him.
  std::map<std::string, std::vector<std::string>, std::less<>> shown_;
};

}  // namespace xinghe
