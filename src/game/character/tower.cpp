// The commands inside the tower. They serve a meditating player too, who may so change his floor.
#include "game/character/tower.h"

#include "game/character/handlers.h"
#include "game/model/place_names.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kTowerGuide =
    "\r\n----------------\r\n焚天炼气塔塔层越高，加成效果越高，消耗火能越多。"
    "\r\n第一层加成10%\r\n第二层加成20%\r\n.....\r\n第九层加成90%"
    "\r\n<注>塔中打坐时间不受限制，火能足够可一直打坐获取经验，火能可在迦南内院获取。"
    "\r\n<可用指令>\r\n选择塔层+塔层（数字）\r\n打坐";

// Only the digits at the end count, so that 选择塔层+3 and 选择塔层 3 work too.
void ChooseFloor(Command& command, std::string_view typed) {
  const Number floor = ToAmount(TrailingDigits(typed));
  if (!IsTowerFloor(floor)) return;
  command.player().Set(kTowerFloor, floor);
  command.Reply(Join("\r\n【选择成功】\r\n选择塔层：", floor, "\r\n加成效果：", floor * 10,
                     "%\r\n耗费火能：", FireEnergyPerMinute(floor), "/min"));
}

}  // namespace

void HandleTower(Command& command) {
  const Player player = command.player();
  if (!player.IsAt(kFireTower)) return;
  if (command.message() == "查看火能") {
    return command.Reply(Join("\r\n剩余火能：", player.inventory().Count(kFireEnergy)));
  }
  if (command.message() == "打坐说明") return command.Reply(kTowerGuide);
  if (const auto typed = TextAfterPrefix(command.message(), "选择塔层")) {
    ChooseFloor(command, *typed);
  }
}

}  // namespace xinghe
