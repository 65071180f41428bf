#include "store/settings/player_editor.h"

#include <algorithm>

#include "store/accounts.h"
#include "store/numbered_list.h"
#include "store/schema.h"
#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr int kLongestNumber = 20;  // The 64-bit ones, with a sign.

struct PlayerValue {
  std::string_view caption;
  Section section;
  std::optional<Section> refills;  // Is set to the same value as this maximum.
  bool is_number = true;
  bool is_digits_only = is_number;
  int max_length = is_number ? kLongestNumber : 0;
};

constexpr PlayerValue kPlayerValues[] = {
    {.caption = "攻击力：", .section = kAttack},
    {.caption = "防御力：", .section = kDefence},
    {.caption = "生命值：", .section = kMaxHealth, .refills = kHealth},
    {.caption = "斗气值：", .section = kMaxQi, .refills = kQi},
    {.caption = "灵魂力：", .section = kMaxSoul, .refills = kSoul},
    {.caption = "等级：", .section = kLevel, .is_digits_only = false},
    {.caption = "境界：", .section = kRealm, .is_number = false},
    {.caption = "经验值：", .section = kExperience},
    {.caption = "金币余额：", .section = {kInventoryFile, kGold}},
    {.caption = "元宝余额：", .section = {kInventoryFile, kPoints}},
    {.caption = "VIP等级：", .section = kVipLevel, .max_length = 1},
    {.caption = "职业：", .section = kCareer, .is_number = false, .max_length = 3},
    {.caption = "资  质：", .section = kAptitude, .is_number = false},
};
constexpr int kValuesPerColumn = 7;

// An optional minus and digits. Typing is limited to digits, but a shown value may be negative, and
// anything can be pasted.
bool IsInteger(std::string_view text) {
  return IsAllDigits(text.starts_with('-') ? text.substr(1) : text);
}

// Of the value that is saved to `section`.
const std::string& TextFor(const std::vector<std::string>& texts, Section section) {
  const auto value = std::ranges::find(kPlayerValues, section.name,
                                       [](const PlayerValue& row) { return row.section.name; });
  return texts.at(value - kPlayerValues);
}

// The checks whose messages name no box come first, as they always have.
std::optional<std::string> FindMistake(std::string_view id, const std::vector<std::string>& texts) {
  if (const Number vip = ToInt64(TextFor(texts, kVipLevel)); vip < 0 || vip > 6) {
    return "VIP等级仅限于0-6级！";
  }
  if (const std::string& career = TextFor(texts, kCareer);
      career != kCultivator && career != kAlchemist && career != kNone) {
    return "职业仅修炼者和炼药师，不需要请填无，请正确填写！";
  }
  if (IsBlank(id) || std::ranges::any_of(texts, IsBlank)) {
    return "请完整填写数据！";
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PlayerValue& value = kPlayerValues[i];
    if (value.is_digits_only && !IsInteger(texts[i])) {
      return Join(FieldName(value.caption), "只能填写整数！");
    }
    if (value.is_number && IsOversizedNumber(texts[i])) {
      return Join(FieldName(value.caption), "超出范围！");
    }
  }
  return std::nullopt;
}

// What the boxes show of the player `id`, in the order of the values.
std::vector<std::string> ReadRecord(GameStore& store, std::string_view id) {
  std::vector<std::string> texts;
  for (const PlayerValue& value : kPlayerValues) {
    const std::string stored = store.IniRead(value.section, id);
    texts.push_back(value.is_number ? ToText(ToInt64(stored)) : stored);
  }
  return texts;
}

}  // namespace

PlayerEditor::PlayerEditor(const Form& page) : page_(page) {
  account_ = &page.AddField("玩家QQ：", {.box = {76, 16, 300, kLineHeight},
                                         .on_action = [this](auto&) { ListPlayersInSettings(); }});
  page.AddButton("查询", {386, 16}, 70, [this] { ListPlayersInSettings(); });
  page.AddLabel("玩家列表", {16, 56, 100, 18});
  players_ = &page.Add({.kind = ControlKind::kListBox,
                        .box = {16, 78, 260, 276},
                        .on_action = [this](auto&) { ShowPlayerRecord(); }});

  page.AddLabel("可修改项：", {366, 56, 150, 18});
  page.AddLabel("不可修改项：", {616, 56, 150, 18});
  for (int position = 0; const PlayerValue& value : kPlayerValues) {
    const int x = 366 + position / kValuesPerColumn * 250;
    const int y = 78 + position % kValuesPerColumn * 34;
    boxes_.push_back(&page.AddField(value.caption, {.box = {x, y, 160, kLineHeight},
                                                    .max_length = value.max_length,
                                                    .is_digits_only = value.is_digits_only}));
    ++position;
  }
  page.AddButton("修改保存", {676, 332}, 100, [this] { SavePlayerRecord(); });
}

void PlayerEditor::ListPlayersInSettings() {
  std::vector<std::string> ids;
  if (page_.Read([&](GameStore& store) { ids = store.ListIniSectionKeys(kLevel); })) {
    players_->SetEntries(ids);
  }
}

void PlayerEditor::ShowPlayerRecord() {
  const std::string id = players_->Text();
  std::vector<std::string> texts;
  if (!page_.Read([&](GameStore& store) { texts = ReadRecord(store, id); })) return;

  ShowRecord(id, texts);
  if (std::ranges::all_of(std::array{kAttack, kDefence, kMaxHealth, kMaxQi},
                          [&](Section section) { return TextFor(texts, section) == "0"; })) {
    page_.ShowMessage("请检查账号是否正确！若没有错误则该账户还未在游戏中创建角色！");
  }
}

void PlayerEditor::SavePlayerRecord() {
  const auto typed_id = page_.TextOrRefuse(*account_, "玩家QQ");
  if (!typed_id) return;
  const std::string id(TypedAccountId(*typed_id));
  const auto texts = ReadBoxes();
  if (!texts) return;
  if (const auto mistake = FindMistake(id, *texts)) return page_.ShowMessage(*mistake);

  const std::vector<std::size_t> changed = ChangedBoxes(id, *texts);
  bool is_registered = false;
  std::vector<std::string> saved;
  const bool is_saved = page_.Save([&](GameStore& store) {
    is_registered = NumberedList(store, kRegistry).Contains(id);
    if (!is_registered || changed.empty()) return;
    for (const std::size_t i : changed) {
      const PlayerValue& value = kPlayerValues[i];
      if (value.refills) store.IniWrite(*value.refills, id, texts->at(i));
      store.IniWrite(value.section, id, texts->at(i));
    }
    saved = ReadRecord(store, id);
  });
  if (!is_saved) return;
  if (!is_registered) return page_.ShowMessage("该账号无游戏角色，请检查账号是否正确！");
  if (changed.empty()) return page_.ShowMessage("未修改任何数据！");
  // What the player earned meanwhile, and what the store made of the boxes.
  ShowRecord(id, saved);
  page_.ShowMessage("修改成功！");
}

void PlayerEditor::ShowRecord(const std::string& id, const std::vector<std::string>& texts) {
  account_->SetText(id);
  for (std::size_t i = 0; i < texts.size(); ++i) boxes_[i]->SetText(texts[i]);
  // As the boxes give it back, which is what a save compares with.
  std::vector<std::string>& shown = shown_[account_->Entered().text];
  shown.clear();
  for (const Control* box : boxes_) shown.push_back(box->Entered().text);
}

std::vector<std::size_t> PlayerEditor::ChangedBoxes(std::string_view id,
                                                    const std::vector<std::string>& texts) const {
  const auto shown = shown_.find(id);
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (shown == shown_.end() || shown->second[i] != texts[i]) changed.push_back(i);
  }
  return changed;
}

std::optional<std::vector<std::string>> PlayerEditor::ReadBoxes() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto text = page_.TextOrRefuse(*boxes_[i], kPlayerValues[i].caption);
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace xinghe
