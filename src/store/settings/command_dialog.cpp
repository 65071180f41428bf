#include "store/settings/command_dialog.h"

#include <algorithm>
#include <tuple>

#include "store/settings/name_picker.h"
#include "text/edit.h"
#include "text/join.h"
#include "text/lines.h"

namespace xinghe {
namespace {

using Names = std::vector<std::string>;

constexpr std::size_t kMostOfferedNames = 16;

struct ModeEntry {
  std::string_view name;
  std::string_view failure_caption;  // Only a text mode asks for a separator and a failure prompt.
};

constexpr ModeEntry kModeEntries[] = {
    {.name = kReplaceMode},
    {.name = kIncreaseMode},
    {.name = kDecreaseMode},
    {.name = kAddTextMode, .failure_caption = "添加却已存在提示："},
    {.name = kDeleteTextMode, .failure_caption = "删除却不存在提示："},
};

constexpr std::string_view kHelp =
    "可用变量如下：\r\n"
    "【群号】\r\n"
    "发送者所在群\r\n"
    "【QQ】\r\n"
    "发送者QQ，用在提示中表示@发送者\r\n"
    "【atQQ】\r\n"
    "目标QQ，用在指令中表示目标QQ，用在提示中表示@目标\r\n"
    "【内容】\r\n"
    "指令分割符右边的内容\r\n"
    "【换行】\r\n"
    "用在提示内，表示换一行";
// The end of the help, which stands below the prompts that it is about.
constexpr std::string_view kMentionHelp =
    "[CQ:at,qq=【内容】] \r\n"
    "内容为QQ则可用此指令";

// The names that the store must hold as they stand, each with what the owner is told otherwise.
struct StoredName {
  std::string CustomCommand::*member;
  bool (*is_storable)(std::string_view);
  std::string_view refusal;
};

constexpr StoredName kStoredNames[] = {
    {&CustomCommand::word, IsStorableSectionName, "指令不能含有]、换行或首尾空格！"},
    {&CustomCommand::section, IsStorableSectionName, "配置节名称不能含有]、换行或首尾空格！"},
    {&CustomCommand::key, IsStorableKey, "配置项名称不能含有=、换行或首尾空格，也不能以[或;开头！"},
};

// The names without which a command has nothing to change.
constexpr std::string CustomCommand::*kRequiredNames[] = {
    &CustomCommand::word, &CustomCommand::path, &CustomCommand::section, &CustomCommand::key};

// The values that the store keeps without the white space at their ends. The dialog gives them so,
// so that the grid shows what is saved.
constexpr std::string CustomCommand::*kTrimmedValues[] = {
    &CustomCommand::separator, &CustomCommand::path, &CustomCommand::item_separator,
    &CustomCommand::success_prompt, &CustomCommand::failure_prompt};

bool AsksForItemSeparator(std::string_view mode) {
  return std::ranges::any_of(kModeEntries, [&](const ModeEntry& entry) {
    return entry.name == mode && !entry.failure_caption.empty();
  });
}

// The keys at the top of a section, up to the first line that gives no value.
Names ListIniKeysFromText(std::string_view section_text) {
  Names keys;
  for (LineCursor lines(section_text); !lines.AtEnd();) {
    const auto halves = SplitAtFirst(TrimWhiteSpace(lines.Next()), "=");
    if (!halves || halves->after.empty()) break;
    keys.emplace_back(TrimWhiteSpace(halves->before));
  }
  return keys;
}

class CommandDialog {
 public:
  CommandDialog(const Form& form, std::vector<std::string> taken_words, CommandHandler on_confirm);

  void LoadEditCommandDialog(const CustomCommand& command);

 private:
  // The controls stand in rows, to the right of their captions.
  static constexpr int kLeft = 114;
  static constexpr int kRight = 310;
  static constexpr int Top(int row) { return 8 + row * 27; }
  static constexpr Box Place(int row, int left = kLeft, int right = kRight) {
    return {left, Top(row), right - left, kLineHeight};
  }

  void AddModeAndPrompts();
  void BrowseConfigFile();
  void OfferSections();
  void OfferKeys();
  void ChangeMode();
  void Confirm();
  // Why the store could not hold the command as the dialog shows it, if it could not.
  std::optional<std::string> Refusal(const CustomCommand& command) const;
  // What the boxes hold, or nothing after telling the owner of one that cannot be stored.
  std::optional<CustomCommand> ReadCommand() const;
  Names ReadNames(const std::function<Names(GameStore&, const std::string& file)>& read) const;

  Form form_;
  Names taken_words_;
  CommandHandler on_confirm_;
  Control* word_;
  Control* separator_;
  Control* path_;
  std::optional<NamePicker> section_;
  std::optional<NamePicker> key_;
  Control* mode_;
  Control* item_separator_caption_;
  Control* item_separator_;
  Control* success_prompt_;
  Control* failure_caption_;
  Control* failure_prompt_;
};

CommandDialog::CommandDialog(const Form& form, std::vector<std::string> taken_words,
                             CommandHandler on_confirm)
    : form_(form), taken_words_(std::move(taken_words)), on_confirm_(std::move(on_confirm)) {
  word_ = &form.AddField("指   令：", {.box = Place(0, kLeft, 198)});
  separator_ = &form.AddField("指令分隔符：", {.box = Place(0, 284)});
  path_ = &form.AddField("配置文件路径", {.box = Place(1, kLeft, 264)});
  form.AddButton("浏览", {268, Top(1)}, kRight - 268, [this] { BrowseConfigFile(); });
  section_.emplace(form, "配置节名称", Point{kLeft, Top(2)}, [this] { OfferKeys(); });
  key_.emplace(form, "配置项名称", Point{kLeft, Top(3)});
  AddModeAndPrompts();
  form.AddButton("确定", {kRight - 76, 205}, 76, [this] { Confirm(); });
  form.AddLabel(kHelp, {318, 10, 158, 222});
  form.AddLabel(kMentionHelp, {10, 199, 210, 34});
}

void CommandDialog::AddModeAndPrompts() {
  mode_ = &form_.AddField("更改方式：", {.kind = ControlKind::kDropDown,
                                         .box = Place(4, kLeft, 186),
                                         .on_action = [this](auto&) { ChangeMode(); }});
  Names modes;
  for (const ModeEntry& entry : kModeEntries) modes.emplace_back(entry.name);
  mode_->SetEntries(modes);
  item_separator_caption_ = &form_.Add(
      {.kind = ControlKind::kCaption, .box = Place(4, 186, 282), .text = "更改方式分隔符："});
  item_separator_ = &form_.Add({.box = Place(4, 284)});

  success_prompt_ = &form_.AddField("更改成功提示：", {.box = Place(5)});
  failure_caption_ = &form_.Add(
      {.kind = ControlKind::kCaption, .box = Place(6, 0, kLeft - 4), .text = "更改失败提示："});
  failure_prompt_ = &form_.Add({.box = Place(6)});
  ChangeMode();
}

void CommandDialog::LoadEditCommandDialog(const CustomCommand& command) {
  word_->SetText(command.word);
  separator_->SetText(command.separator);
  path_->SetText(command.path);
  OfferSections();
  section_->Pick(command.section);
  OfferKeys();
  key_->Pick(command.key);
  const auto entry = std::ranges::find(kModeEntries, command.mode, &ModeEntry::name);
  if (entry != std::end(kModeEntries)) mode_->Choose(entry - kModeEntries);
  ChangeMode();
  item_separator_->SetText(command.item_separator);
  success_prompt_->SetText(command.success_prompt);
  failure_prompt_->SetText(command.failure_prompt);
}

void CommandDialog::BrowseConfigFile() {
  form_.window().BrowseForFile([this](const GbkConversion& chosen) {
    const auto path = form_.TextOrRefuse(chosen, "配置文件路径");
    if (!path) return;
    path_->SetText(*path);
    OfferSections();
  });
}

void CommandDialog::OfferSections() { section_->Offer(ReadNames(&GameStore::IniSectionNames)); }

void CommandDialog::OfferKeys() {
  if (!section_->IsFromFile()) return key_->Offer({});
  Names keys = ReadNames([this](GameStore& store, const std::string& file) {
    return ListIniKeysFromText(store.CutIniSectionText({file, section_->Name().text}));
  });
  std::erase_if(keys, std::not_fn(IsStorableKey));
  key_->Offer(keys);
}

void CommandDialog::ChangeMode() {
  const auto choice = mode_->Choice();
  const std::string_view caption = choice ? kModeEntries[*choice].failure_caption : "";
  if (!caption.empty()) failure_caption_->SetText(caption);
  for (Control* control :
       {item_separator_caption_, item_separator_, failure_caption_, failure_prompt_}) {
    control->SetVisible(!caption.empty());
  }
}

void CommandDialog::Confirm() {
  const auto command = ReadCommand();
  if (!command) return;
  // A box of blanks gives no value, as an empty one. The separator says why it cannot be blank.
  const bool is_incomplete =
      command->separator.empty() || !section_->HasChoice() || !key_->HasChoice() ||
      std::ranges::any_of(kRequiredNames, [&](auto member) { return IsBlank((*command).*member); });
  if (is_incomplete) return form_.ShowMessage("请完善你的信息！");
  if (const auto refusal = Refusal(*command)) return form_.ShowMessage(*refusal);
  CustomCommand stored = *command;
  for (const auto member : kTrimmedValues)
    stored.*member = std::string(TrimWhiteSpace(stored.*member));
  on_confirm_(stored);
  form_.window().Close();
}

std::optional<std::string> CommandDialog::Refusal(const CustomCommand& command) const {
  for (const auto& [member, is_storable, refusal] : kStoredNames) {
    if (!is_storable(command.*member)) return std::string(refusal);
  }
  // The store keeps no white space at the ends of a value, and a message keeps no spaces at all.
  if (IsBlank(command.separator)) {
    return "指令分隔符不能只有空白：消息中的空格不算数，首尾的空白也存不下！";
  }
  // Without its separator, a text mode would join the items with nothing between them.
  const std::string_view item_separator = command.item_separator;
  if (AsksForItemSeparator(command.mode) && !item_separator.empty() &&
      TrimWhiteSpace(item_separator).empty()) {
    return "更改方式分隔符不能只有空格或制表符：首尾的空格和制表符存不下！";
  }
  // The engine would take the two words for one, and only one of the commands could ever run.
  const auto taken = std::ranges::find(taken_words_, MatchedForm(command.word), MatchedForm);
  if (taken != taken_words_.end()) return Join("已有指令", *taken, "，两条指令不能同名！");
  return std::nullopt;
}

std::optional<CustomCommand> CommandDialog::ReadCommand() const {
  const struct {
    GbkConversion given;
    std::string field;
    std::string CustomCommand::*member;
  } boxes[] = {
      {word_->Entered(), "指令", &CustomCommand::word},
      {separator_->Entered(), "指令分隔符", &CustomCommand::separator},
      {path_->Entered(), "配置文件路径", &CustomCommand::path},
      {section_->Name(), "配置节名称", &CustomCommand::section},
      {key_->Name(), "配置项名称", &CustomCommand::key},
      {{.text = mode_->Text()}, "更改方式", &CustomCommand::mode},
      {item_separator_->Entered(), "更改方式分隔符", &CustomCommand::item_separator},
      {success_prompt_->Entered(), "更改成功提示", &CustomCommand::success_prompt},
      {failure_prompt_->Entered(), failure_caption_->Text(), &CustomCommand::failure_prompt},
  };
  CustomCommand command;
  for (const auto& [given, field, member] : boxes) {
    auto text = form_.TextOrRefuse(given, field);
    if (!text) return std::nullopt;
    command.*member = std::move(*text);
  }
  return command;
}

// The names are only a help: a file that cannot be read offers none, like a missing one.
Names CommandDialog::ReadNames(
    const std::function<Names(GameStore&, const std::string& file)>& read) const {
  GameStore& store = form_.services().store;
  Names names;
  const GbkConversion path = path_->Entered();
  if (!path.unconvertible.empty()) return names;  // No file can be named so.
  std::ignore = store.Transact([&] { names = read(store, store.FileAt(path.text)); });
  if (names.size() > kMostOfferedNames) names.resize(kMostOfferedNames);
  return names;
}

}  // namespace

void OpenCommandDialog(const Form& parent, const std::optional<CustomCommand>& edited,
                       std::vector<std::string> taken_words, CommandHandler on_confirm) {
  const auto window = parent.services().toolkit.Create({.title = edited ? "编辑" : "添加",
                                                        .width = edited ? 482 : 485,
                                                        .height = 266,
                                                        .parent = &parent.window()});
  auto& dialog = window->Own<CommandDialog>(Form(parent.services(), *window),
                                            std::move(taken_words), std::move(on_confirm));
  if (edited) dialog.LoadEditCommandDialog(*edited);
  window->Show();
}

}  // namespace xinghe
