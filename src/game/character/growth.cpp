/*
 * Turns one level of progress into stored changes: realm, experience, the next price and the
 * stats. GainLevel does the whole step; it picks the growth band of the new level and hands the
 * factors to RaiseStats, which also accepts factors from elsewhere. Player is passed by value yet
 * written through, so callers read the new values from their own Player afterwards. DescribeGains
 * writes nothing and belongs after GainLevel, since it reads the realm and experience as they then
 * stand.
 */
#include "game/character/growth.h"

#include <algorithm>

#include "game/model/catalogue.h"
#include "game/model/rolls.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kHighestStat = 100'000'000'000'000'000;
constexpr Number kAlchemistExtraSoul = 4;

// A band is chosen by the new level, and its figures are multiplied by that level.
struct GrowthBand {
  // Last level of the band, so 9 is still in the first row and 10 in the second. The final row
  // sets none, being for the levels above 199.
  Number up_to;
  Number needed_experience;
  StatGains gains;
};

// clang-format off
constexpr GrowthBand kGrowthBands[] = {
    {.up_to = 9, .needed_experience = 300, .gains = {.attack = 5, .defence = 2, .health = 20, .qi = 3, .soul = 2}},
    {.up_to = 18, .needed_experience = 1000, .gains = {.attack = 10, .defence = 4, .health = 15, .qi = 6, .soul = 4}},
    {.up_to = 27, .needed_experience = 2000, .gains = {.attack = 20, .defence = 8, .health = 30, .qi = 12, .soul = 6}},
    {.up_to = 36, .needed_experience = 3000, .gains = {.attack = 40, .defence = 16, .health = 60, .qi = 24, .soul = 8}},
    {.up_to = 45, .needed_experience = 8000, .gains = {.attack = 80, .defence = 32, .health = 120, .qi = 48, .soul = 10}},
    {.up_to = 54, .needed_experience = 15'000, .gains = {.attack = 160, .defence = 64, .health = 240, .qi = 96, .soul = 12}},
    {.up_to = 63, .needed_experience = 30'000, .gains = {.attack = 320, .defence = 128, .health = 480, .qi = 192, .soul = 16}},
    {.up_to = 72, .needed_experience = 100'000, .gains = {.attack = 640, .defence = 256, .health = 960, .qi = 384, .soul = 20}},
    {.up_to = 81, .needed_experience = 300'000, .gains = {.attack = 1280, .defence = 512, .health = 1920, .qi = 768, .soul = 25}},
    {.up_to = 90, .needed_experience = 500'000, .gains = {.attack = 2560, .defence = 1024, .health = 3840, .qi = 1536, .soul = 30}},
    {.up_to = 99, .needed_experience = 1'000'000, .gains = {.attack = 5120, .defence = 2048, .health = 7680, .qi = 3072, .soul = 50}},
    {.up_to = 199, .needed_experience = 5'000'000, .gains = {.attack = 3000, .defence = 4000, .health = 10'000, .qi = 5000, .soul = 150}},
    {.needed_experience = 10'000'000, .gains = {.attack = 20'000, .defence = 15'000, .health = 200'000, .qi = 15'000, .soul = 500}},
};
// clang-format on

}  // namespace

StatGains RaiseStats(Player player, const StatGains& per_level) {
  const auto raise = [&, level = player.LevelForGains()](NumberField stat, Number factor) {
    const Number gain = CappedMultiply(level, factor);
    // The cap applies to the stored sum, while the uncapped gain is what gets returned and shown.
    player.Set(stat, std::min(CappedAdd(player.Get(stat), gain), kHighestStat));
    return gain;
  };
  return {.attack = raise(kAttack, per_level.attack),
          .defence = raise(kDefence, per_level.defence),
          .health = raise(kMaxHealth, per_level.health),
          .qi = raise(kMaxQi, per_level.qi),
          .soul = raise(kMaxSoul, per_level.soul)};
}

// Does not test whether he can afford the level, so callers check that first.
StatGains GainLevel(Player player) {
  const Number level = player.Add(kLevel, 1);
  const std::string realm = Catalogue(player.store()).RealmOf(level);
  if (!realm.empty()) player.Set(kRealm, realm);
  // Pays the price of the level he is leaving, so it must run before the new price is stored
  // below. What he has beyond the price stays with him.
  player.Set(kExperience, CappedSubtract(player.Get(kExperience), player.Get(kNeededExperience)));

  StatGains per_level;
  // On reaching level 1 the factors stay zero and the stored price is left alone. At level 10 the
  // second band applies and the next level costs 10 * 1000 = 10,000.
  if (level > 1) {
    const GrowthBand& band = BandOf(kGrowthBands, level);
    player.Set(kNeededExperience, CappedMultiply(level, band.needed_experience));
    per_level = band.gains;
    // Added to the factor, not to the total: with 10 as the level for gains, an alchemist gets 10
    // * (4 + 4) = 80 soul instead of 40.
    if (player.IsAlchemist()) per_level.soul += kAlchemistExtraSoul;
  }
  const StatGains gains = RaiseStats(player, per_level);
  // Has to follow RaiseStats, or he would be healed only to his old maximum.
  player.Set(kHealth, player.Get(kMaxHealth));
  return gains;
}

// The title bonus is only printed here, not added to any stat; without one its line is left out.
std::string DescribeGains(const Player& player, const StatGains& gains,
                          std::optional<Number> title_bonus) {
  // clang-format off
  return Join("\r\n攻击↑", gains.attack,
              "\r\n防御↑", gains.defence,
              title_bonus ? Join("\r\n称号加成：", *title_bonus) : "",
              "\r\n血量↑", gains.health,
              "\r\n斗气↑", gains.qi,
              "\r\n灵魂↑", gains.soul,
              "\r\n境界↑", player.Get(kRealm),
              "\r\n经验值：", player.Get(kExperience), "/", player.Get(kNeededExperience));
  // clang-format on
}

}  // namespace xinghe
