// 复活: a dead player spends a stone to come back at once, where he fell.
#include "game/character/handlers.h"
#include "text/join.h"

namespace xinghe {

void HandleRevive(Command& command) {
  constexpr std::string_view kStone = "复活石";
  Player player = command.player();
  if (!player.IsDead()) return command.Reply("\r\n角色未死亡，不需要复活哟！");
  if (!player.inventory().Spend(kStone)) return command.Reply("\r\n您没有复活石了噢！");

  player.Revive();
  command.Reply(Join("\r\n您已复活！\r\n消耗【复活石】*1\r\n剩余复活石：",
                     player.inventory().Count(kStone), "\r\n<注>复活石属于珍稀物品，请珍稀使用"));
}

}  // namespace xinghe
