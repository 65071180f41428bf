// A chat command that the owner has defined. It changes one value of any INI file and answers with
// a prompt. Each is a section of kCustomCommandFile, named by its word.
#pragma once

#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

struct CustomCommand {
  std::string word;
  std::string separator;  // Between the word and the content of a message.
  std::string path;
  std::string section;
  std::string key;
  std::string mode;
  std::string item_separator;  // Between the items of the value, in the two text modes.
  std::string success_prompt;
  std::string failure_prompt;

  bool operator==(const CustomCommand&) const = default;
};

inline constexpr std::string_view kReplaceMode = "更改";
inline constexpr std::string_view kIncreaseMode = "数字增加";
inline constexpr std::string_view kDecreaseMode = "数字减少";
inline constexpr std::string_view kAddTextMode = "文本添加";
inline constexpr std::string_view kDeleteTextMode = "文本删除";

// Stands for the group or channel of the message, or for its sender in a private chat.
inline constexpr std::string_view kGroupPlaceholder = "【群号】";

// The form in which the engine matches a message against a command's word and separator: without
// the spaces of either width, which a chat message may hold anywhere. Two words of the same form
// are one command to the engine, so the editor compares words in this form too.
std::string MatchedForm(std::string_view text);

CustomCommand ReadCustomCommand(GameStore& store, std::string_view word);
void WriteCustomCommand(GameStore& store, const CustomCommand& command);

}  // namespace xinghe
