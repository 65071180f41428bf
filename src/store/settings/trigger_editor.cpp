/*
 * Edits the sections of one INI file, where a section's name is the trigger and its two keys hold
 * keyboard ids. ListButtonTriggers fills the list, and choosing an entry copies its section into
 * the boxes. Saving and deleting read the boxes, check them and go through Change, which alters
 * the store and then lists the sections anew.
 */
#include "store/settings/trigger_editor.h"

#include "store/schema.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {

TriggerEditor::TriggerEditor(const Form& page) : page_(page) {
  // The callbacks hold `this`, so the editor must stay at its address for as long as the controls
  // can call it.
  list_ = &page.Add({.kind = ControlKind::kListBox,
                     .box = {16, 16, 220, 338},
                     .on_action = [this](auto&) { LoadButtonTrigger(); }});
  trigger_ = &page.AddField("指令", {.box = {320, 16, 456, kLineHeight}});
  group_keyboard_ = &page.AddField("按钮ID", {.box = {320, 50, 456, kLineHeight}});
  channel_keyboard_ =
      &page.AddField("频道按钮", {.kind = ControlKind::kWrappingEdit, .box = {320, 84, 456, 234}});
  page.AddButton("保存", {606, 332}, 80, [this] { SaveButtonTrigger(); });
  page.AddButton("删除", {696, 332}, 80, [this] { DeleteButtonTrigger(); });
}

void TriggerEditor::ListButtonTriggers(GameStore& store) {
  list_->SetEntries(store.IniSectionNames(kButtonFile));
}

// Saving and deleting take the name from the trigger's box and not from the list. So a name typed
// by hand makes a new section, and a loaded name that is altered before saving leaves the section
// it came from as it was.
void TriggerEditor::LoadButtonTrigger() {
  const std::string trigger = list_->Text();
  page_.Read([&](GameStore& store) {
    group_keyboard_->SetText(store.IniRead({kButtonFile, trigger}, kGroupButtonKey));
    channel_keyboard_->SetText(store.IniRead({kButtonFile, trigger}, kChannelButtonKey));
    trigger_->SetText(trigger);
  });
}

void TriggerEditor::SaveButtonTrigger() {
  // All three boxes are checked before the first write, so a refusal leaves the section untouched.
  const auto trigger = TriggerOrRefuse();
  if (!trigger) return;
  const auto group_keyboard = KeyboardIdOrRefuse(*group_keyboard_, "按钮ID");
  if (!group_keyboard) return;
  const auto channel_keyboard = KeyboardIdOrRefuse(*channel_keyboard_, "频道按钮");
  if (!channel_keyboard) return;

  Change(*trigger, "保存成功", [&](GameStore& store, Section section) {
    store.IniWrite(section, kGroupButtonKey, *group_keyboard);
    store.IniWrite(section, kChannelButtonKey, *channel_keyboard);
  });
}

void TriggerEditor::DeleteButtonTrigger() {
  if (const auto trigger = TriggerOrRefuse())
    Change(*trigger, "删除成功", &GameStore::DeleteSection);
}

std::optional<std::string> TriggerEditor::TriggerOrRefuse() const {
  auto trigger = page_.TextOrRefuse(*trigger_, "指令");
  if (!trigger) return std::nullopt;
  // Blankness is tested before the form of the name, so that a box with nothing but spaces gets
  // the request to fill it in and not the message about spaces at the ends.
  if (IsBlank(*trigger)) {
    page_.ShowMessage("请先填写触发指令");
    return std::nullopt;
  }
  if (!IsStorableSectionName(*trigger)) {
    page_.ShowMessage("指令不能含有]、换行或首尾空格");
    return std::nullopt;
  }
  return trigger;
}

std::optional<std::string> TriggerEditor::KeyboardIdOrRefuse(const Control& box,
                                                             std::string_view field) const {
  auto id = page_.TextOrRefuse(box, field);
  // Nothing is passed on without a second message, because TextOrRefuse has then refused already.
  if (!id || IsStorableValue(*id)) return id;
  page_.ShowMessage(Join(field, "不能含有换行"));
  return std::nullopt;
}

void TriggerEditor::Change(std::string_view trigger, std::string_view success,
                           const std::function<void(GameStore&, Section)>& change) {
  std::vector<std::string> triggers;
  // The names are read in the same step as the change, so the list shows its result. After a
  // failure the list stays as it was.
  const bool is_saved = page_.Save([&](GameStore& store) {
    change(store, {kButtonFile, trigger});
    triggers = store.IniSectionNames(kButtonFile);
  });
  if (!is_saved) return;
  list_->SetEntries(triggers);
  page_.ShowMessage(success);
}

}  // namespace xinghe
