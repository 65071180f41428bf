#include "game/world/travel.h"

#include "game/model/enemies.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "game/world/handlers.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

constexpr TextField kExits[] = {kEastExit, kWestExit, kSouthExit, kNorthExit, kRiftExit};

constexpr std::string_view kTeleportStone = "传送石";
// From this level on a player teleports from anywhere, and for nothing.
constexpr Number kFreeTeleportVipLevel = 3;

bool RefuseIfBelowGate(Command& command, const MapPlace& place) {
  if (!place.min_level || command.player().Get(kLevel) >= *place.min_level) return false;
  command.Reply("\r\n等级不足，无法进入。");
  return true;
}

void LookAround(Command& command) {
  const MapPlace* place = FindMapPlace(command.player().Get(kLocation));
  if (!place || RefuseIfBelowGate(command, *place)) return;
  command.Reply(LocationPage(command, *place, Approach::kOtherwise));
}

void Teleport(Command& command, std::string_view destination) {
  if (RefuseIfMeditatingOrDead(command)) return;

  const Player player = command.player();
  if (player.IsAt(destination)) return command.Reply("\r\n您已在该位置！");
  const MapPlace* place = FindMapPlaceFor(player, destination);
  if (!place || !place->can_teleport_to) return command.Reply("\r\n传送地点不存在！");
  const bool must_pay = player.Get(kVipLevel) < kFreeTeleportVipLevel;
  if (must_pay && !player.IsAt(kTeleportPoint)) {
    return command.Reply(Join("\r\n传送点才能传送！\r\n至尊VIP享受不限地点随意传送",
                              CommandsBlock({"贵族1-6", "充值", "南/北/西/东"})));
  }
  if (must_pay && player.inventory().Count(kTeleportStone) < 1) {
    return command.Reply("\r\n传送石不足！");
  }

  const bool has_arrived = ArriveAt(command, *place, Approach::kOtherwise);
  if (has_arrived && must_pay) player.inventory().Add(kTeleportStone, -1);
}

}  // namespace

bool ArriveAt(Command& command, const MapPlace& place, Approach approach) {
  if (RefuseIfBelowGate(command, place)) return false;

  Player player = command.player();
  ResetLeftBossPlace(player.Get(kLocation), player);
  player.Set(kLocation, place.name);
  if (const auto health = MonsterFullHealth(place.name)) player.Set(kMonsterHealth, *health);
  command.Reply(LocationPage(command, place, approach));
  return true;
}

void HandleLocation(Command& command) {
  if (const auto destination = TextAfterPrefix(command.message(), "传送")) {
    Teleport(command, *destination);
  } else {
    LookAround(command);
  }
}

void HandleMapMove(Command& command) {
  if (RefuseIfMeditatingOrDead(command, kCannotAttack)) return;

  const TextField* exit = FindRow(kExits, &TextField::name, command.message());
  if (!exit) return;
  const Record here(command.store(), command.player().Get(kLocation));
  const MapPlace* place = FindMapPlace(here.Get(*exit));
  if (place && place->can_walk_to) ArriveAt(command, *place, Approach::kOnFoot);
}

}  // namespace xinghe
