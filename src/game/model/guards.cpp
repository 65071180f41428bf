/*
 * Each guard looks at the sender's current state, and when it refuses it has already sent the
 * reply. The handler must then stop without answering again.
 */
#include "game/model/guards.h"

#include "text/join.h"

namespace xinghe {

bool RefuseIfMeditating(Command& command) {
  if (!command.player().IsMeditating()) return false;
  command.Reply(
      "\r\n【无法操作】\r\n您正处于打坐中，无法进行该操作\r\n发送[结束打坐]即可继续退出打坐");
  return true;
}

bool RefuseIfDead(Command& command, std::string_view heading) {
  const Player player = command.player();
  if (!player.IsDead()) return false;
  command.Reply(Join("\r\n", heading, "\r\n复活剩余时间：",
                     player.SecondsUntilRevival(command.now()),
                     "\r\n发送[复活]消耗复活石直接复活"));
  return true;
}

bool RefuseIfMeditatingOrDead(Command& command, std::string_view dead_heading) {
  // Meditation is checked first, and the short circuit means that a player who is both gets one
  // refusal, not two. `dead_heading` affects only the second.
  return RefuseIfMeditating(command) || RefuseIfDead(command, dead_heading);
}

bool RefuseIfWithoutSect(Command& command) {
  if (command.player().Sect()) return false;
  command.Reply("\r\n您还未加入宗门，发送[宗门列表]查看心仪的宗门势力吧！");
  return true;
}

}  // namespace xinghe
