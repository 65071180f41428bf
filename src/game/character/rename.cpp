// 改名: a new name for one rename card. Its refusals mention the sender in place of a header.
#include "game/character/character_name.h"
#include "game/character/handlers.h"
#include "text/gbk.h"
#include "text/join.h"
#include "text/mentions.h"

namespace xinghe {
namespace {

constexpr std::string_view kRenameCard = "改名卡";
constexpr std::size_t kLongestNewName = 10;  // In bytes.

}  // namespace

void HandleRename(Command& command) {
  const auto typed = TextAfterPrefix(command.message(), "改名");
  if (!typed) return;
  const auto refuse = [&](std::string_view reason) {
    command.SendReply(Join(BuildMention(command.sender()), reason));
  };

  Player player = command.player();
  const auto name = ParseCharacterName(*typed, kLongestNewName);
  if (!name) return refuse("您的改名字数不符合要求，请限制在1-5个字以内。");
  if (player.inventory().Count(kRenameCard) < 1) return refuse("改名卡数量不足！");
  if (Contains(*name, "-")) return refuse("该特殊符号[－]已被限制使用");
  if (IsCharacterNameTaken(command.store(), *name)) return refuse(kNameTakenAnswer);

  player.inventory().Add(kRenameCard, -1);
  player.Set(kName, *name);
  command.SendReply(Join("【改名成功】\r\n您的游戏名已更改为[", *name, "]"));
}

}  // namespace xinghe
