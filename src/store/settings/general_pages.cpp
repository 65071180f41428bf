#include "store/settings/general_pages.h"

#include <algorithm>

#include "store/accounts.h"
#include "store/schema.h"
#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The owner's numbers are shown and stored as they were typed.
constexpr Setting<TextField> AsTyped(Setting<NumberField> setting) {
  return {TextField{setting.field}, setting.key};
}

struct Switch {
  std::string_view caption;
  Setting<NumberField> setting;
  int y;
  int width = 260;
};

constexpr Switch kSwitches[] = {
    {.caption = "入群欢迎：", .setting = kWelcomeSwitch, .y = 16, .width = 110},
    {.caption = "注册黑名单：", .setting = kBlacklistSwitch, .y = 88, .width = 110},
    {.caption = "退群拉黑（数据清理后禁止再次注册）", .setting = kLeaveBlacklistSwitch, .y = 212},
    {.caption = "踢出拉黑（数据清理后禁止再次注册）", .setting = kKickBlacklistSwitch, .y = 238},
    {.caption = "防刷屏开启", .setting = kAntiSpamSwitch, .y = 264},
    {.caption = "同意添加机器人为好友", .setting = kFriendRequestSwitch, .y = 290},
};

// A box whose text is saved as it stands when the box is left.
struct SavedBox {
  std::string_view caption;
  Setting<TextField> setting;
  int y;
  int width = 100;
  // A QQ number, which players are shown so as to pay to it.
  bool is_qq_number = false;
  // Whether leaving the box saves a text, if not every text. One that a button refuses is saved
  // nowhere, and the button says why.
  bool (*is_saved_on_leave)(std::string_view text) = nullptr;
};

constexpr int kSavedBoxLeft = 130;
constexpr SavedBox kContactBox{.caption = "充值QQ：",
                               .setting = kRechargeContact,
                               .y = 56,
                               .width = 380,
                               .is_qq_number = true};
constexpr int kLongestQqNumber = 12;
constexpr SavedBox kReviveTimeBoxes[] = {
    {.caption = "角色复活时间：", .setting = AsTyped(kPlayerReviveSeconds), .y = 20},
    {.caption = "紫晶翼狮王：", .setting = AsTyped({kReviveSeconds, "紫晶翼狮王"}), .y = 100},
    {.caption = "美杜莎女王：", .setting = AsTyped({kReviveSeconds, "美杜莎女王"}), .y = 134},
    {.caption = "魂  生  帝：", .setting = AsTyped({kReviveSeconds, "魂生帝"}), .y = 168},
};

constexpr Number kLowestExchangeRate = 100;

constexpr std::string_view kVipReference =
    "VIP升级兑换比例参考：\r\n"
    "VIP1：充值元宝总额达到1000\r\n"
    "VIP2：充值元宝总额达到3000\r\n"
    "VIP3：充值元宝总额达到6000\r\n"
    "VIP4：充值元宝总额达到10000\r\n"
    "VIP5：充值元宝总额达到15000\r\n"
    "VIP6：充值元宝总额达到25000";

constexpr std::string_view kRechargeExplanation =
    "玩家联系充值QQ付款后，由权限QQ在聊天中发送下面的指令。权限QQ在点击“保存”后生效。\r\n"
    "\r\n"
    "充值格式：充值+QQ号*元宝数量\r\n"
    "如：充值123456*300\r\n"
    "\r\n"
    "修改VIP格式：修改+VIPQQ号*VIP等级（VIP必须大写）\r\n"
    "如：修改VIP123456*4";

constexpr std::string_view kDefaultWelcomeText =
    "欢迎加入星河问道文字游戏群#发送 注册 开始游戏#发送 菜单 了解游戏操作";

bool SaveSetting(const Form& page, auto setting, const auto& value) {
  return page.Save([&](GameStore& store) { WriteSetting(store, setting, value); });
}

// As Form::TextOrRefuse, and a QQ-number box also refuses a text that is not digits. Typing is
// limited to digits, but other text can be pasted. What is stored, such as the game's own mark for
// no number, may stand as the page showed it, and so may an empty box.
std::optional<std::string> SavedBoxTextOrRefuse(const Form& page, const Control& box,
                                                const SavedBox& row) {
  auto text = page.TextOrRefuse(box, row.caption);
  if (!text || !row.is_qq_number || text->empty() || IsAllDigits(*text)) return text;
  std::string stored;
  if (!page.Read([&](GameStore& store) { stored = ReadSetting(store, row.setting); })) {
    return std::nullopt;
  }
  if (*text == stored) return text;
  page.ShowMessage(Join(FieldName(row.caption), "只能填写数字！"));
  return std::nullopt;
}

Control& AddSavedBox(const Form& page, const SavedBox& row) {
  return page.AddField(row.caption, {.box = {kSavedBoxLeft, row.y, row.width, kLineHeight},
                                     .max_length = row.is_qq_number ? kLongestQqNumber : 0,
                                     .is_digits_only = row.is_qq_number,
                                     .on_leave = [page, &row](Control& box) {
                                       const auto text = SavedBoxTextOrRefuse(page, box, row);
                                       if (!text) return;
                                       if (row.is_saved_on_leave && !row.is_saved_on_leave(*text)) {
                                         return;
                                       }
                                       SaveSetting(page, row.setting, *text);
                                     }});
}

void SaveSwitch(const Form& page, Control& box, Setting<NumberField> setting) {
  const bool is_on = box.IsChecked();
  if (!SaveSetting(page, setting, is_on ? 1 : 0)) box.SetChecked(!is_on);
}

void SaveExchangeRate(const Form& page, Control& box) {
  auto rate = page.TextOrRefuse(box, "兑换比例");
  if (!rate) return;
  const bool is_too_low = ToInt64(*rate) < kLowestExchangeRate;
  if (is_too_low) {
    rate = ToText(kLowestExchangeRate);
    box.SetText(*rate);
  }
  if (SaveSetting(page, AsTyped(kExchangeRate), *rate) && is_too_low) {
    page.ShowMessage("兑换比例最低为100！");
  }
}

bool HasAnyOf(std::string_view id, std::initializer_list<std::string_view> marks) {
  return std::ranges::any_of(marks, [&](std::string_view mark) { return Contains(id, mark); });
}
bool HasSpaceOrComma(std::string_view id) { return HasAnyOf(id, {" ", "　", ",", "，", "、"}); }
bool HasSemicolon(std::string_view id) { return HasAnyOf(id, {";", "；"}); }
bool HasFullWidthHash(std::string_view id) { return Contains(id, "＃"); }

// What an owner may put between two ids in place of a half-width "#", each with how the refusal
// names it: commas, semicolons, white space of any kind, and the full-width "＃" of a Chinese input
// method. No sender's id holds one of them.
struct MistakenSeparator {
  std::string_view named;
  bool (*is_in)(std::string_view id);
};
constexpr MistakenSeparator kMistakenSeparators[] = {
    {.named = "空格或逗号", .is_in = HasSpaceOrComma},
    {.named = "分号", .is_in = HasSemicolon},
    {.named = "空白字符", .is_in = HasWhiteSpace},
    {.named = "全角“＃”", .is_in = HasFullWidthHash},
};

bool IsAsciiLetterOrDigit(char byte) {
  const char lower = static_cast<char>(byte | 0x20);
  return (byte >= '0' && byte <= '9') || (lower >= 'a' && lower <= 'z');
}

// As a Chinese input method types them. A sender's id has the ASCII ones, so an operator named
// with these would never be one.
bool HasFullWidthLetterOrDigit(std::string_view id) {
  for (std::size_t offset = 0; offset < id.size();) {
    const std::string_view character = id.substr(offset, CharacterSize(id, offset));
    const std::string ascii = FoldFullWidth(character);
    if (ascii != character && ascii.size() == 1 && IsAsciiLetterOrDigit(ascii[0])) return true;
    offset += character.size();
  }
  return false;
}

// Why an entry of the box can be nobody's id, so that no operator is named who can never be one.
std::optional<std::string> OperatorRefusal(std::string_view id) {
  for (const auto& [named, is_in] : kMistakenSeparators) {
    if (is_in(id)) return Join("权限QQ中的“", id, "”含有", named, "：多个账号请用半角“#”分开！");
  }
  if (HasFullWidthLetterOrDigit(id)) {
    return Join("权限QQ中的“", id, "”含有全角字母或数字：账号请用半角字母和数字填写！");
  }
  if (!IsAccountId(id)) return Join("权限QQ中的“", id, "”不是有效的账号ID！");
  return std::nullopt;
}

// The ids of the box, joined by "#", or why one of them can be nobody's. Each id is read as every
// box reads an account, and entries of blanks are dropped.
struct OperatorList {
  std::string ids;
  std::optional<std::string> refusal;
};

OperatorList ReadOperatorList(std::string_view typed) {
  std::vector<std::string_view> ids;
  for (const std::string_view entry : Split(typed, "#")) {
    if (IsBlank(entry)) continue;
    const std::string_view id = TypedAccountId(entry);
    if (auto refusal = OperatorRefusal(id)) return {.refusal = std::move(refusal)};
    ids.push_back(id);
  }
  return {.ids = JoinWith("#", ids)};
}

// What is typed is kept as it stands until 保存 gives the rights.
constexpr SavedBox kOperatorBox{
    .caption = "权限QQ：",
    .setting = kOperatorDraft,
    .y = 92,
    .width = 380,
    .is_saved_on_leave = [](std::string_view typed) { return !ReadOperatorList(typed).refusal; }};

void SaveBasicSettings(const Form& page, const Control& contact_box, Control& operator_box) {
  const auto contact = SavedBoxTextOrRefuse(page, contact_box, kContactBox);
  if (!contact) return;
  const auto typed = page.TextOrRefuse(operator_box, kOperatorBox.caption);
  if (!typed) return;
  const OperatorList operators = ReadOperatorList(*typed);
  if (operators.refusal) return page.ShowMessage(*operators.refusal);
  const bool is_saved = page.Save([&](GameStore& store) {
    WriteSetting(store, kRechargeContact, *contact);
    WriteSetting(store, kOperatorDraft, operators.ids);
    WriteSetting(store, kOperators, operators.ids);
  });
  if (is_saved) operator_box.SetText(operators.ids);
}

// The account in the blacklist's box, or nothing after telling the owner why it cannot be saved.
std::optional<std::string> BlacklistAccountOrRefuse(const Form& page, const Control& box) {
  const auto typed = page.TextOrRefuse(box, "账号");
  if (!typed) return std::nullopt;
  return std::string(TypedAccountId(*typed));
}

// A line break cannot be typed, but it can be pasted.
void SaveWelcomeText(const Form& page, const Control& box) {
  const auto text = page.TextOrRefuse(box, "欢迎词");
  if (!text) return;
  SaveSetting(page, kWelcomeText, ReplaceTextPairs(*text, {{"\r\n", "#"}, {"\n", "#"}}));
}

void SaveReviewMode(const Form& page, const Control& box) {
  if (SaveSetting(page, kReviewMode, ToText(box.IsChecked()))) page.ShowMessage("保存成功");
}

}  // namespace

GeneralPages::GeneralPages(const Form& recharge_page, const Form& bot_page, const Form& game_page) {
  AddExchangeRate(recharge_page);
  AddRechargeAccounts(recharge_page);
  recharge_page.AddLabel(kVipReference, {560, 24, 210, 130});
  recharge_page.AddLabel(kRechargeExplanation, {40, 200, 720, 140});

  AddSwitches(bot_page);
  AddReviewMode(bot_page);
  AddWelcomeText(bot_page);
  AddBlacklist(bot_page);

  AddReviveTimes(game_page.AddTabs({10, 10, 770, 350}, {"时间配置", "价格配置"}).front());
}

void GeneralPages::Load(GameStore& store) const {
  for (const Form::Work& load : loaders_) load(store);
}

void GeneralPages::AddExchangeRate(const Form& page) {
  Control& rate = page.AddField(
      "兑换比例：1元 =", {.box = {kSavedBoxLeft, 20, 70, kLineHeight},
                          .max_length = 5,
                          .on_leave = [page](Control& box) { SaveExchangeRate(page, box); }});
  page.AddLabel("元宝", {kSavedBoxLeft + 76, 24, 40, 18});
  ShowOnLoad(rate, AsTyped(kExchangeRate));
}

void GeneralPages::AddRechargeAccounts(const Form& page) {
  Control& contact = AddSavedBox(page, kContactBox);
  ShowOnLoad(contact, kRechargeContact);
  Control& operators = AddSavedBox(page, kOperatorBox);
  ShowOnLoad(operators, kOperators);  // Those who have the rights, whatever was last typed.
  page.AddLabel("多个账号用“#”分开", {kSavedBoxLeft, 120, 200, 18});
  page.AddButton("保存", {kSavedBoxLeft, 148}, 80,
                 [page, &contact, &operators] { SaveBasicSettings(page, contact, operators); });
}

void GeneralPages::AddSwitches(const Form& page) {
  for (const Switch& row : kSwitches) {
    Control& check_box =
        page.Add({.kind = ControlKind::kCheckBox,
                  .box = {20, row.y, row.width, kLineHeight},
                  .text = row.caption,
                  .on_action = [page, &row](Control& box) { SaveSwitch(page, box, row.setting); }});
    loaders_.push_back([&check_box, &row](GameStore& store) {
      check_box.SetChecked(ReadSetting(store, row.setting) == 1);
    });
  }
}

void GeneralPages::AddWelcomeText(const Form& page) {
  page.AddLabel("换行符为“#”", {36, 42, 94, 18});
  Control& welcome = page.Add({.kind = ControlKind::kWrappingEdit,
                               .box = {140, 16, 630, 60},
                               .on_leave = [page](Control& box) { SaveWelcomeText(page, box); }});
  loaders_.push_back([&welcome](GameStore& store) {
    const std::string stored = ReadSetting(store, kWelcomeText);
    welcome.SetText(stored.empty() ? kDefaultWelcomeText : stored);
  });
}

void GeneralPages::AddBlacklist(const Form& page) {
  ShowOnLoad(
      page.Add(
          {.kind = ControlKind::kWrappingEdit, .box = {140, 88, 630, 80}, .is_read_only = true}),
      kBlacklist);
  const Control& account = page.Add({.box = {140, 176, 300, kLineHeight}});
  page.AddButton("添加", {450, 176}, 70, [page, &account] {
    const auto id = BlacklistAccountOrRefuse(page, account);
    if (!id) return;
    if (!CanBeBlacklisted(*id)) return page.ShowMessage("账号不能含有|或换行");
    page.Save([&](GameStore& store) { AddToRegistrationBlacklist(store, *id); });
  });
  page.AddButton("删除", {528, 176}, 70, [page, &account] {
    const auto id = BlacklistAccountOrRefuse(page, account);
    if (id) page.Save([&](GameStore& store) { RemoveFromRegistrationBlacklist(store, *id); });
  });
}

void GeneralPages::AddReviewMode(const Form& page) {
  Control& box = page.Add(
      {.kind = ControlKind::kCheckBox, .box = {20, 328, 110, kLineHeight}, .text = "审核模式"});
  page.AddButton("保存", {140, 328}, 70, [page, &box] { SaveReviewMode(page, box); });
  loaders_.push_back([&box](GameStore& store) { box.SetChecked(IsReviewModeOn(store)); });
}

void GeneralPages::AddReviveTimes(const Form& page) {
  page.AddCaption("BOSS复活时间：", {kSavedBoxLeft, 68});
  for (const SavedBox& row : kReviveTimeBoxes) {
    ShowOnLoad(AddSavedBox(page, row), row.setting);
    page.AddLabel("S", {kSavedBoxLeft + row.width + 6, row.y + 4, 20, 18});
  }
}

void GeneralPages::ShowOnLoad(Control& box, Setting<TextField> setting) {
  loaders_.push_back(
      [&box, setting](GameStore& store) { box.SetText(ReadSetting(store, setting)); });
}

}  // namespace xinghe
