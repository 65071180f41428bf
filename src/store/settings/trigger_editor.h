// The page on which the owner ties the beginnings of chat messages to button keyboards.
#pragma once

#include <optional>
#include <string>

#include "store/settings/form.h"

namespace xinghe {

class TriggerEditor {
 public:
  explicit TriggerEditor(const Form& page);

  void ListButtonTriggers(GameStore& store);

 private:
  void LoadButtonTrigger();
  void SaveButtonTrigger();
  void DeleteButtonTrigger();
  // The trigger in the box, or nothing after telling the owner why it cannot be stored.
  std::optional<std::string> TriggerOrRefuse() const;
  // The same for a keyboard's id. The channel's box wraps, so a pasted line break is easily missed.
  std::optional<std::string> KeyboardIdOrRefuse(const Control& box, std::string_view field) const;
  // Changes the section of `trigger`, lists the triggers anew and shows `success`.
  void Change(std::string_view trigger, std::string_view success,
              const std::function<void(GameStore&, Section)>& change);

  Form page_;
  Control* list_;
  Control* trigger_;
  Control* group_keyboard_;
  Control* channel_keyboard_;
};

}  // namespace xinghe
