#include "store/settings/custom_command_engine.h"

#include <algorithm>
#include <optional>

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
enum class Answer { kSuccessPrompt, kFailurePrompt, kOutOfRange, kLineBreak, kSaveFailed };

// What a mode makes of the current value: a value to write and the answer once it is saved, or
// only the answer that tells why nothing is written. Each mode names its answer, so that no
// outcome is a success unless a mode said so.
struct Outcome {
  std::optional<std::string> value;
  Answer answer;
};

Outcome Changed(std::string value) { return {std::move(value), Answer::kSuccessPrompt}; }
Outcome Unchanged(Answer answer) { return {std::nullopt, answer}; }

Outcome Replace(Operands operands) { return Changed(std::string(operands.content)); }

template <int kSign>
Outcome AddNumber(Operands operands) {
  if (IsOversizedNumber(operands.current) || IsOversizedNumber(operands.content)) {
    return Unchanged(Answer::kOutOfRange);
  }
  const auto amount = CheckedMultiply(ToInt64(operands.content), kSign);
  const auto sum = amount ? CheckedAdd(ToInt64(operands.current), *amount) : std::nullopt;
  if (!sum) return Unchanged(Answer::kOutOfRange);
  return Changed(ToText(*sum));
}

// With a separator only a whole item counts; without one, any part of the value.
bool HasItem(Operands operands) {
  const auto [current, content, separator] = operands;
  return Contains(Join(separator, current, separator), Join(separator, content, separator));
}

Outcome AddItem(Operands operands) {
  if (operands.content.empty() || HasItem(operands)) return Unchanged(Answer::kFailurePrompt);
  return Changed(Join(operands.current, operands.item_separator, operands.content));
}

// An item goes with the separator before it. The first one has none, and goes only when no later
// one matched.
Outcome DeleteItem(Operands operands) {
  const auto [current, content, separator] = operands;
  if (content.empty() || !HasItem(operands)) return Unchanged(Answer::kFailurePrompt);
  if (separator.empty()) return Changed(ReplaceAll(current, content, ""));

  const std::string later_item = Join(separator, content, separator);
  std::string rest = Join(current, separator);
  if (!Contains(rest, later_item)) return Changed(std::string(current.substr(content.size())));
  // Two neighbours share a separator, so one pass may leave some.
  while (Contains(rest, later_item)) rest = ReplaceAll(rest, later_item, separator);
  return Changed(rest.substr(0, rest.size() - separator.size()));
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
  const std::string text = MatchedForm(message);
  std::optional<Invocation> best;
  for (const std::string& word : store.IniSectionNames(kCustomCommandFile)) {
    if (best && best->command.word.size() >= word.size()) continue;
    CustomCommand command = ReadCustomCommand(store, word);
    if (const auto content = TextAfterPrefix(text, MatchedForm(word + command.separator))) {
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
  // No mode could store its value there, and one that would write nothing must not say otherwise.
  if (!store.HasFolder(file)) return Answer::kSaveFailed;
  const std::string section = ReplaceAll(command.section, kGroupPlaceholder, chat_id);
  const std::string key = ReplaceAll(command.key, kGroupPlaceholder, chat_id);
  const Outcome outcome = mode->apply({.current = store.IniRead({file, section}, key),
                                       .content = content,
                                       .item_separator = command.item_separator});
  if (!outcome.value) return outcome.answer;
  // A chat message may hold a line break, which no value of the store can.
  if (!IsStorableValue(*outcome.value)) return Answer::kLineBreak;
  store.IniWrite({file, section}, key, *outcome.value);
  return outcome.answer;
}

}  // namespace

std::optional<std::string> RunCustomCommands(GameStore& store, std::string_view sender,
                                             std::string_view message, std::string_view chat_id) {
  std::optional<Invocation> started;
  // Only what the command's mode, or a check before it, decided: nothing is a success by default.
  std::optional<Answer> answer;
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
  if (!is_saved) answer = Answer::kSaveFailed;
  if (!answer) return std::nullopt;

  const auto& [command, content, mode] = *started;
  switch (*answer) {
    case Answer::kSuccessPrompt:
      return FillPrompt(command.success_prompt, content, chat_id);
    case Answer::kFailurePrompt:
      return FillPrompt(command.failure_prompt, content, chat_id);
    case Answer::kOutOfRange:
      return "数值超出范围，本次操作未生效！";
    case Answer::kLineBreak:
      return "内容不能含有换行，本次操作未生效！";
    case Answer::kSaveFailed:
      return std::string(kSaveFailedAnswer);
  }
  return std::nullopt;
}

}  // namespace xinghe
