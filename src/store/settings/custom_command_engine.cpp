#include "store/settings/custom_command_engine.h"

#include <algorithm>
#include <variant>

#include "store/ini_document.h"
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

// What a command answers. The failure prompt is only for a text mode that finds the item that it
// adds, or misses the one that it deletes.
enum class Answer { kSuccessPrompt, kFailurePrompt, kOutOfRange, kLineBreak };

// The new value, or the answer that tells why there is none.
using Outcome = std::variant<std::string, Answer>;

Outcome Replace(Operands operands) { return std::string(operands.content); }

template <int kSign>
Outcome AddNumber(Operands operands) {
  if (IsOversizedNumber(operands.current) || IsOversizedNumber(operands.content)) {
    return Answer::kOutOfRange;
  }
  const auto amount = CheckedMultiply(ToInt64(operands.content), kSign);
  const auto sum = amount ? CheckedAdd(ToInt64(operands.current), *amount) : std::nullopt;
  if (!sum) return Answer::kOutOfRange;
  return ToText(*sum);
}

// With a separator only a whole item counts; without one, any part of the value.
bool HasItem(Operands operands) {
  const auto [current, content, separator] = operands;
  return Contains(Join(separator, current, separator), Join(separator, content, separator));
}

Outcome AddItem(Operands operands) {
  if (operands.content.empty() || HasItem(operands)) return Answer::kFailurePrompt;
  return Join(operands.current, operands.item_separator, operands.content);
}

// An item goes with the separator before it. The first one has none, and goes only when no later
// one matched.
Outcome DeleteItem(Operands operands) {
  const auto [current, content, separator] = operands;
  if (content.empty() || !HasItem(operands)) return Answer::kFailurePrompt;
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
};

constexpr Mode kModes[] = {
    {.name = kReplaceMode, .apply = Replace},        {.name = kIncreaseMode, .apply = AddNumber<1>},
    {.name = kDecreaseMode, .apply = AddNumber<-1>}, {.name = kAddTextMode, .apply = AddItem},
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

Answer ChangeValue(GameStore& store, const Invocation& invocation, std::string_view chat_id) {
  const auto& [command, content, mode] = invocation;
  const std::string file = store.FileAt(command.path);
  const std::string section = ReplaceAll(command.section, kGroupPlaceholder, chat_id);
  const std::string key = ReplaceAll(command.key, kGroupPlaceholder, chat_id);
  const Outcome outcome = mode->apply({.current = store.IniRead({file, section}, key),
                                       .content = content,
                                       .item_separator = command.item_separator});
  const auto* value = std::get_if<std::string>(&outcome);
  if (!value) return std::get<Answer>(outcome);
  // A chat message may hold a line break, which no value of the store can.
  if (!IsStorableValue(*value)) return Answer::kLineBreak;
  store.IniWrite({file, section}, key, *value);
  return Answer::kSuccessPrompt;
}

}  // namespace

std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id) {
  std::optional<Invocation> started;
  Answer answer = Answer::kSuccessPrompt;
  const bool is_saved = store.Transact([&] {
    if (sender.empty() || sender != ReadSetting(store, kOwner)) return;
    auto selected = SelectCommand(store, message);
    if (!selected) return;
    const auto mode = std::ranges::find(kModes, selected->command.mode, &Mode::name);
    if (mode == std::end(kModes)) return;
    selected->mode = mode;
    started = std::move(selected);
    answer = ChangeValue(store, *started, chat_id);
  });
  if (!started) return std::nullopt;
  if (!is_saved) return std::string(kSaveFailedAnswer);

  const auto& [command, content, mode] = *started;
  switch (answer) {
    case Answer::kSuccessPrompt:
      return FillPrompt(command.success_prompt, content, chat_id);
    case Answer::kFailurePrompt:
      return FillPrompt(command.failure_prompt, content, chat_id);
    case Answer::kOutOfRange:
      return "数值超出范围，本次操作未生效！";
    case Answer::kLineBreak:
      return "内容不能含有换行，本次操作未生效！";
  }
  return std::nullopt;
}

}  // namespace xinghe
