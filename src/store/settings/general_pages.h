// The main window's pages of single settings. A switch is saved when it is clicked and a box when
// it is left; only the operators and the review mode wait for a button.
#pragma once

#include <vector>

#include "store/record.h"
#include "store/settings/form.h"

namespace xinghe {

class GeneralPages {
 public:
  GeneralPages(const Form& recharge_page, const Form& bot_page, const Form& game_page);

  void Load(GameStore& store) const;

 private:
  void AddExchangeRate(const Form& page);
  void AddRechargeAccounts(const Form& page);
  void AddSwitches(const Form& page);
  void AddWelcomeText(const Form& page);
  void AddBlacklist(const Form& page);
  void AddReviewMode(const Form& page);
  void AddReviveTimes(const Form& page);

  void ShowOnLoad(Control& box, Setting<TextField> setting);

  std::vector<Form::Work> loaders_;  // Each fills one control.
};

}  // namespace xinghe
