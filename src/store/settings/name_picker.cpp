#include "store/settings/name_picker.h"

#include <algorithm>

#include "store/settings/custom_command.h"

namespace xinghe {
namespace {

constexpr std::string_view kFixedEntries[] = {kGroupPlaceholder, "【QQ】", "【atQQ】", "自定义"};
constexpr std::size_t kCustomEntry = 3;

bool IsPlaceholder(std::string_view name) {
  return std::ranges::count(std::span(kFixedEntries).first(kCustomEntry), name) > 0;
}

}  // namespace

NamePicker::NamePicker(const Form& form, std::string_view caption, Point at,
                       EventHandler on_choice) {
  list_ = &form.AddField(caption, {.kind = ControlKind::kDropDown,
                                   .box = {at.x, at.y, 86, kLineHeight},
                                   .on_action = [this, on_choice](auto&) {
                                     ShowBoxIfChosen();
                                     if (on_choice) on_choice();
                                   }});
  box_caption_ = &form.AddCaption(kFixedEntries[kCustomEntry], {at.x + 136, at.y});
  box_ = &form.Add({.box = {at.x + 136, at.y, 60, kLineHeight}});
  Offer({});
}

void NamePicker::Offer(const std::vector<std::string>& names) {
  entries_.assign(std::begin(kFixedEntries), std::end(kFixedEntries));
  std::ranges::remove_copy_if(names, std::back_inserter(entries_), IsPlaceholder);
  list_->SetEntries(entries_);
  ShowBoxIfChosen();
}

void NamePicker::Pick(const std::string& name) {
  box_->SetText(name);
  list_->Choose(kCustomEntry);
  for (std::size_t position = 0; position < entries_.size(); ++position) {
    if (entries_[position] == name) list_->Choose(position);
  }
  ShowBoxIfChosen();
}

GbkConversion NamePicker::Name() const {
  if (list_->Choice() == kCustomEntry) return box_->Entered();
  return {.text = list_->Text()};
}

bool NamePicker::IsFromFile() const { return list_->Choice() > kCustomEntry; }

void NamePicker::ShowBoxIfChosen() {
  for (Control* control : {box_caption_, box_})
    control->SetVisible(list_->Choice() == kCustomEntry);
}

}  // namespace xinghe
