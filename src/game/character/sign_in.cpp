// 签到: gold once a day, by level. The dispatcher's daily reset makes it claimable again.
#include "game/character/handlers.h"
#include "game/model/rolls.h"
#include "text/join.h"

namespace xinghe {
namespace {

struct SignInBand {
  Number up_to;  // A level.
  Range gold_per_level;
};

// From level 82 on a band is wider than a roll can reach, so only its lower part is ever paid.
// clang-format off
constexpr SignInBand kSignInBands[] = {
    {.up_to = 0, .gold_per_level = {0, 0}},
    {.up_to = 9, .gold_per_level = {40, 50}},
    {.up_to = 18, .gold_per_level = {60, 80}},
    {.up_to = 27, .gold_per_level = {100, 120}},
    {.up_to = 36, .gold_per_level = {150, 180}},
    {.up_to = 45, .gold_per_level = {200, 230}},
    {.up_to = 54, .gold_per_level = {280, 350}},
    {.up_to = 63, .gold_per_level = {400, 550}},
    {.up_to = 72, .gold_per_level = {640, 700}},
    {.up_to = 81, .gold_per_level = {900, 1000}},
    {.up_to = 90, .gold_per_level = {1200, 2050}},
    {.up_to = 99, .gold_per_level = {4000, 5000}},
    {.gold_per_level = {6000, 7000}},
};
// clang-format on

}  // namespace

void HandleSignIn(Command& command) {
  Player player = command.player();
  if (player.Get(kSignInState) != kClaimable) {
    return command.Reply("\r\n【签到失败】\r\n您已经签到过了哟\r\n明天再来吧！");
  }

  const Number level = player.Get(kLevel);
  const auto [low, high] = BandOf(kSignInBands, level).gold_per_level;
  const Number gold = command.RandomInt(CappedMultiply(level, low), CappedMultiply(level, high));
  player.inventory().Add(kGold, gold);
  player.Set(kSignInState, kClaimedToday);
  command.Reply(Join("\r\n【签到成功】\r\n获得金币：", gold));
}

}  // namespace xinghe
