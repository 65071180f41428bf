// The page on which the owner ties the beginnings of chat messages to button keyboards.
#pragma once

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
  // Changes the section of the trigger in the box, lists the triggers anew and shows `success`.
  void Change(std::string_view success, const std::function<void(GameStore&, Section)>& change);

  Form page_;
  Control* list_;
  Control* trigger_;
  Control* group_keyboard_;
  Control* channel_keyboard_;
};

}  // namespace xinghe
