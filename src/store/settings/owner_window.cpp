#include "store/settings/owner_window.h"

#include <algorithm>

#include "store/accounts.h"
#include "store/schema.h"
#include "store/settings/command_dialog.h"
#include "store/settings/star_river_picture.h"

namespace xinghe {
namespace {

constexpr GridColumn kColumns[] = {
    {.title = "指令", .width = 80},          {.title = "分隔符", .width = 50},
    {.title = "配置文件路径", .width = 85},  {.title = "配置节名称", .width = 76},
    {.title = "配置项名称", .width = 76},    {.title = "方式", .width = 70},
    {.title = "分隔符", .width = 50},        {.title = "更改成功提示", .width = 120},
    {.title = "更改失败提示", .width = 120},
};

std::vector<std::string> CellsOf(const CustomCommand& command) {
  return {command.word,          command.separator, command.path,           command.section,
          command.key,           command.mode,      command.item_separator, command.success_prompt,
          command.failure_prompt};
}

}  // namespace

OwnerWindow::OwnerWindow(const Form& form) : form_(form) {
  form.Add({.kind = ControlKind::kPicture,
            .box = {10, 10, kStarRiverWidth, kStarRiverHeight},
            .picture = DrawStarRiver()});
  owner_ = &form.AddField("设置主人：", {.box = {130, 90, 328, kLineHeight}});
  default_group_ = &form.AddField("私聊时，默认群组：", {.box = {130, 118, 328, kLineHeight}});
  grid_ = &form.Add({.kind = ControlKind::kGrid, .box = {10, 149, 448, 184}, .columns = kColumns});
  form.AddButton("添加", {466, 149}, 62, [this] { OpenAddCommandDialog(); });
  form.AddButton("编辑", {466, 179}, 62, [this] { OpenEditCommandDialog(); });
  form.AddButton("删除", {466, 209}, 62, [this] { DeleteCustomCommand(); });
  form.AddButton("保存", {466, 311}, 62, [this] { SaveCustomCommands(); });
}

bool OwnerWindow::Row::IsChanged() const { return command != stored; }

void OwnerWindow::Load(GameStore& store) {
  for (const std::string& word : store.IniSectionNames(kCustomCommandFile)) {
    CustomCommand command = ReadCustomCommand(store, word);
    rows_.push_back({.command = command, .stored = command});
  }
  ShowCommands();
  ShowBoxes(ReadSetting(store, kOwner), ReadSetting(store, kDefaultGroup));
}

void OwnerWindow::OpenAddCommandDialog() {
  OpenCommandDialog(form_, std::nullopt, WordsOfRows(), [this](const CustomCommand& command) {
    rows_.push_back({.command = command});
    ShowCommands();
  });
}

void OwnerWindow::OpenEditCommandDialog() {
  const auto row = grid_->Choice();
  if (!row) return form_.ShowMessage("请选择欲编辑项");
  OpenCommandDialog(form_, rows_.at(*row).command, WordsOfRows(row),
                    [this, row](const CustomCommand& command) {
                      rows_.at(*row).command = command;
                      ShowCommands();
                      grid_->Choose(*row);
                    });
}

void OwnerWindow::DeleteCustomCommand() {
  const auto row = grid_->Choice();
  if (!row) return;
  const Row& deleted = rows_.at(*row);
  const bool is_saved = form_.Save([&](GameStore& store) {
    if (deleted.stored) store.DeleteSection({kCustomCommandFile, deleted.stored->word});
  });
  if (!is_saved) return;
  rows_.erase(rows_.begin() + *row);
  ShowCommands();
}

void OwnerWindow::SaveCustomCommands() {
  const auto typed_owner = form_.TextOrRefuse(*owner_, "主人");
  if (!typed_owner) return;
  const std::string owner(TypedAccountId(*typed_owner));
  const auto default_group = form_.TextOrRefuse(*default_group_, "默认群组");
  if (!default_group) return;
  const bool is_saved = form_.Save([&](GameStore& store) {
    for (const Row& row : rows_) {
      if (IsRenamedAway(row)) store.DeleteSection({kCustomCommandFile, row.stored->word});
    }
    for (const Row& row : rows_) {
      if (row.IsChanged()) WriteCustomCommand(store, row.command);
    }
    if (owner != shown_owner_) WriteSetting(store, kOwner, owner);
    if (*default_group != shown_default_group_) WriteSetting(store, kDefaultGroup, *default_group);
  });
  if (!is_saved) return;
  for (Row& row : rows_) row.stored = row.command;
  ShowBoxes(owner, *default_group);
  form_.ShowMessage("保存成功");
}

void OwnerWindow::ShowBoxes(std::string_view owner, std::string_view default_group) {
  owner_->SetText(owner);
  default_group_->SetText(default_group);
  // As the boxes give it back, which is what a save compares with.
  shown_owner_ = owner_->Entered().text;
  shown_default_group_ = default_group_->Entered().text;
}

void OwnerWindow::ShowCommands() {
  std::vector<std::vector<std::string>> rows;
  for (const Row& row : rows_) rows.push_back(CellsOf(row.command));
  grid_->SetRows(rows);
}

std::vector<std::string> OwnerWindow::WordsOfRows(std::optional<std::size_t> except) const {
  std::vector<std::string> words;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (row != except) words.push_back(rows_[row].command.word);
  }
  return words;
}

bool OwnerWindow::IsRenamedAway(const Row& row) const {
  return row.stored && std::ranges::none_of(rows_, [&](const Row& other) {
           return other.command.word == row.stored->word;
         });
}

}  // namespace xinghe
