// The regions of the map, and the free way back to town.
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/world/handlers.h"
#include "game/world/travel.h"
#include "text/join.h"

namespace xinghe {
namespace {

struct RegionView {
  std::string_view word;
  std::string_view region;
  Number min_level;
};

constexpr RegionView kRegionViews[] = {
    {.word = "地图西", .region = "城西", .min_level = 11},
    {.word = "地图东", .region = "城东", .min_level = 20},
    {.word = "地图北", .region = "城北", .min_level = 28},
    {.word = "地图南", .region = "城南", .min_level = 64},
};

void ShowRegion(Command& command, std::string_view region) {
  command.SendReply(Join(region, "：\r\n"));
}

void ShowOwnRegion(Command& command) {
  const Player player = command.player();
  const MapPlace* place = FindMapPlaceFor(player, player.Get(kLocation));
  if (place && !place->region.empty()) ShowRegion(command, place->region);
}

void ShowOuterRegion(Command& command, const RegionView& view) {
  if (command.player().Get(kLevel) < view.min_level) {
    return command.Reply("\r\n等级不足，无法查看！");
  }
  ShowRegion(command, view.region);
}

}  // namespace

void HandleWorldMap(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;

  if (command.message() == "回城") {
    ArriveAt(command, *FindMapPlace(kTownCentrePlace), Approach::kOtherwise);
  } else if (command.message() == "地图") {
    ShowOwnRegion(command);
  } else if (const RegionView* view = FindRow(kRegionViews, &RegionView::word, command.message())) {
    ShowOuterRegion(command, *view);
  }
}

}  // namespace xinghe
