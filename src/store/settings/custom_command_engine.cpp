#include "store/settings/custom_command_engine.h"

#include <algorithm>

#include "store/schema.h"
#include "store/settings/custom_command.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

struct Operands {
  std::string_view current;
  std::string_view content;
  std::string_view item_separator;
};

// The new value, or nothing when the command fails.
using Outcome = std::optional<std::string>;

Outcome Replace(Operands operands) { return std::string(operands.content); }

template <int kSign>
Outcome AddNumber(Operands operands) {
  if (IsOversizedNumber(operands.current) || IsOversizedNumber(operands.content)) return {};
  const auto amount = CheckedMultiply(ToInt64(operands.content), kSign);
  const auto sum = amount ? CheckedAdd(ToInt64(operands.current), *amount) : std::nullopt;
  if (!sum) return {};
  return ToText(*sum);
}

// With a separator only a whole item counts; without one, any part of the value.
bool HasItem(Operands operands) {
  const auto [current, content, separator] = operands;
  return Contains(Join(separator, current, separator), Join(separator, content, separator));
}

Outcome AddItem(Operands operands) {
  if (operands.content.empty() || HasItem(operands)) return {};
  return Join(operands.current, operands.item_separator, operands.content);
}

// An item goes with the separator before it. The first one has none, and goes only when no later
// one matched.
Outcome DeleteItem(Operands operands) {
  const auto [current, content, separator] = operands;
  if (content.empty() || !HasItem(operands)) return {};
  if (separator.empty()) return ReplaceAll(current, content, "");

  const std::string later_item = Join(separator, content, separator);
  std::string rest = Join(current, separator);
  if (!Contains(rest, later_item)) return std::string(current.substr(content.size()));
  // Two neighbours share a separator, so one pass may leave some.
  while (Contains(rest, later_item)) rest = ReplaceAll(rest, later_item, separator);
  return rest.substr(0, rest.size() - separator.size());
}

struct Mode {
  std::string_view name;
  Outcome (*apply)(Operands);
  // What a failure answers when the owner gave no prompt for it. A text mode fails only where its
  // prompt applies, and that prompt is sent as it stands, even empty.
  std::string_view unprompted_failure;
};

constexpr std::string_view kOutOfRange = "数值超出范围，本次操作未生效！";

constexpr Mode kModes[] = {
    {.name = kReplaceMode, .apply = Replace},
    {.name = kIncreaseMode, .apply = AddNumber<1>, .unprompted_failure = kOutOfRange},
    {.name = kDecreaseMode, .apply = AddNumber<-1>, .unprompted_failure = kOutOfRange},
    {.name = kAddTextMode, .apply = AddItem},
    {.name = kDeleteTextMode, .apply = DeleteItem},
};

struct Invocation {
  CustomCommand command;
  std::string content;
  const Mode* mode = nullptr;
};

std::optional<Invocation> SelectCommand(GameStore& store, std::string_view message) {
  const std::string text = RemoveSpaces(message);
  std::optional<Invocation> best;
  for (const std::string& word : store.IniSectionNames(kCustomCommandFile)) {
    if (best && best->command.word.size() >= word.size()) continue;
    CustomCommand command = ReadCustomCommand(store, word);
    if (const auto content = TextAfterPrefix(text, RemoveSpaces(word + command.separator))) {
      best = {std::move(command), std::string(*content)};
    }
  }
  return best;
}

std::string FillPrompt(std::string_view prompt, std::string_view content,
                       std::string_view chat_id) {
  return ReplaceTextPairs(
      prompt, {{"【换行】", "\r\n"}, {"【内容】", content}, {kGroupPlaceholder, chat_id}});
}

bool ChangeValue(GameStore& store, const Invocation& invocation, std::string_view chat_id) {
  const auto& [command, content, mode] = invocation;
  const std::string file = store.FileAt(command.path);
  const std::string section = ReplaceAll(command.section, kGroupPlaceholder, chat_id);
  const std::string key = ReplaceAll(command.key, kGroupPlaceholder, chat_id);
  const Outcome value = mode->apply({.current = store.IniRead({file, section}, key),
                                     .content = content,
                                     .item_separator = command.item_separator});
  if (value) store.IniWrite({file, section}, key, *value);
  return value.has_value();
}

}  // namespace

std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id) {
  std::optional<Invocation> started;
  bool is_changed = false;
  const bool is_saved = store.Transact([&] {
    if (sender.empty() || sender != ReadSetting(store, kOwner)) return;
    auto selected = SelectCommand(store, message);
    if (!selected) return;
    const auto mode = std::ranges::find(kModes, selected->command.mode, &Mode::name);
    if (mode == std::end(kModes)) return;
    selected->mode = mode;
    started = std::move(selected);
    is_changed = ChangeValue(store, *started, chat_id);
  });
  if (!started) return std::nullopt;

  const auto& [command, content, mode] = *started;
  if (is_saved && is_changed) return FillPrompt(command.success_prompt, content, chat_id);
  if (!command.failure_prompt.empty()) return FillPrompt(command.failure_prompt, content, chat_id);
  return std::string(is_saved ? mode->unprompted_failure : kSaveFailedAnswer);
}

}  // namespace xinghe
