// The controls with which the command dialog asks for a section or a key: a drop-down list of
// placeholders and of names found in the file, and a box for any other name.
#pragma once

#include <string>
#include <vector>

#include "store/settings/form.h"

namespace xinghe {

class NamePicker {
 public:
  // `on_choice` runs when the owner chooses an entry.
  NamePicker(const Form& form, std::string_view caption, Point at, EventHandler on_choice = {});
  NamePicker(const NamePicker&) = delete;
  NamePicker& operator=(const NamePicker&) = delete;

  // Lists `names` after the fixed entries, with nothing chosen.
  void Offer(const std::vector<std::string>& names);
  // Chooses the entry that is `name`, or else the box, which gets the name either way.
  void Pick(const std::string& name);

  bool HasChoice() const { return list_->Choice().has_value(); }
  // The chosen entry, or what the box holds when that is chosen.
  GbkConversion Name() const;
  // Whether the choice is one of the offered names rather than a fixed entry.
  bool IsFromFile() const;

 private:
  void ShowBoxIfChosen();

  Control* list_;
  Control* box_caption_;
  Control* box_;
  std::vector<std::string> entries_;
};

}  // namespace xinghe
