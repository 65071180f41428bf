#include "store/settings/custom_command.h"

#include "store/schema.h"
#include "text/edit.h"

namespace xinghe {
namespace {

struct StoredMember {
  std::string_view key;
  std::string CustomCommand::*member;
};

constexpr StoredMember kStoredMembers[] = {
    {.key = "分隔符", .member = &CustomCommand::separator},
    {.key = "配置文件路径", .member = &CustomCommand::path},
    {.key = "配置节名称", .member = &CustomCommand::section},
    {.key = "配置项名称", .member = &CustomCommand::key},
    {.key = "方式", .member = &CustomCommand::mode},
    {.key = "方式分隔符", .member = &CustomCommand::item_separator},
    {.key = "更改成功提示", .member = &CustomCommand::success_prompt},
    {.key = "更改失败提示", .member = &CustomCommand::failure_prompt},
};

}  // namespace

std::string MatchedForm(std::string_view text) { return RemoveSpaces(text); }

CustomCommand ReadCustomCommand(GameStore& store, std::string_view word) {
  CustomCommand command{.word = std::string(word)};
  for (const auto& [key, member] : kStoredMembers) {
    command.*member = store.IniRead({kCustomCommandFile, word}, key);
  }
  return command;
}

void WriteCustomCommand(GameStore& store, const CustomCommand& command) {
  for (const auto& [key, member] : kStoredMembers) {
    store.IniWrite({kCustomCommandFile, command.word}, key, command.*member);
  }
}

}  // namespace xinghe
