#include "store/settings/trigger_editor.h"

#include "store/schema.h"

namespace xinghe {

TriggerEditor::TriggerEditor(const Form& page) : page_(page) {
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

void TriggerEditor::LoadButtonTrigger() {
  const std::string trigger = list_->Text();
  page_.Read([&](GameStore& store) {
    group_keyboard_->SetText(store.IniRead({kButtonFile, trigger}, kGroupButtonKey));
    channel_keyboard_->SetText(store.IniRead({kButtonFile, trigger}, kChannelButtonKey));
    trigger_->SetText(trigger);
  });
}

void TriggerEditor::SaveButtonTrigger() {
  Change("保存成功", [this](GameStore& store, Section section) {
    store.IniWrite(section, kGroupButtonKey, group_keyboard_->Text());
    store.IniWrite(section, kChannelButtonKey, channel_keyboard_->Text());
  });
}

void TriggerEditor::DeleteButtonTrigger() { Change("删除成功", &GameStore::DeleteSection); }

void TriggerEditor::Change(std::string_view success,
                           const std::function<void(GameStore&, Section)>& change) {
  const std::string trigger = trigger_->Text();
  if (!IsStorableSectionName(trigger)) return page_.ShowMessage("请先填写触发指令");

  std::vector<std::string> triggers;
  const bool is_saved = page_.Save([&](GameStore& store) {
    change(store, {kButtonFile, trigger});
    triggers = store.IniSectionNames(kButtonFile);
  });
  if (!is_saved) return;
  list_->SetEntries(triggers);
  page_.ShowMessage(success);
}

}  // namespace xinghe
