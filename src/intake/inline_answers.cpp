/*
 * Answers three routes directly: one with a fixed text, and two that give the player something
 * after checking that he has not had it yet.
 */
#include "intake/inline_answers.h"

#include "game/model/alchemist.h"

namespace xinghe {

void TeachFoundationRecipe(Command& command) {
  constexpr std::string_view kPill = "筑基灵液";
  const Player player = command.player();
  // Anyone who is not an alchemist gets no reply from here.
  if (!player.IsAlchemist()) return;
  if (KnowsRecipe(player, kPill)) {
    return command.Reply("\r\n您已获取该丹方，在炼药师手中有意想不到的作用呢！");
  }
  TeachRecipe(command, kPill);
}

void DescribeGame(Command& command) {
  command.SendReply(
      "星河问道：\r\n开始游戏发送  注册\r\n不会玩请注册后发送  菜单\r\n可以查看所有指令");
}

void GiveNewbieGift(Command& command) {
  Player player = command.player();
  // Tested before anything is added and set below, so a second request changes nothing.
  if (player.Get(kNewbieGiftTaken) == 1) return command.Reply("\r\n新手礼包已领取过了噢！");

  Inventory inventory = player.inventory();
  inventory.Add(kGold, 10000);
  inventory.Add("地火莲子");
  inventory.Add(kPoints, 200);
  inventory.Add("玄黄炎");
  player.Set(kNewbieGiftTaken, 1);
  command.Reply(
      "\r\n【已领取】\r\n获得：【金币】*10000\r\n获得：【点券】*200\r\n获得：【地火莲子】*1"
      "\r\n获得异火：玄黄炎");
}

}  // namespace xinghe
