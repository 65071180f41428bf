// 打坐 and 结束打坐: the game's idle income, paid by level and whole minutes when it ends.
#include "game/character/meditation.h"

#include <algorithm>

#include "game/character/handlers.h"
#include "game/character/meditation_factors.h"
#include "game/character/tower.h"
#include "game/model/blood_pool.h"
#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kBloodPool = "天山血潭";

// Longer sittings are paid as 1440 minutes. In the tower, fire energy sets the limit instead.
constexpr Number kLongestMeditationMinutes = 24 * 60;  // Anywhere but in the tower.
// Needed to sit down, not to be paid: at the end any amount left is burned. The refusal text
// repeats the number.
constexpr Number kLeastFireEnergy = 500;

// Counted in full steps per sitting. With the limit of 1440 minutes, one sitting adds at most 1440
// / 240 = 6 tenths.
constexpr Number kMinutesForBreakthroughChance = 4 * 60;
// Above this level the pool still raises the chance, but no longer says so.
constexpr Number kLastLevelToldOfChance = 63;

constexpr std::string_view kAlchemistHeading = "\r\n炼药师灵魂恢复加成：";

// Starting.

MeditationTerms CareerTerms(const Player& player) {
  // These rates are only text for the announcement; PayMeditation computes the real gains. The
  // cultivator's 3.9 is the basic 3 with 30% added.
  if (player.IsAlchemist()) return {.heading = std::string(kAlchemistHeading), .soul = "1.3"};
  if (player.IsCultivator()) return {.heading = "\r\n修炼者经验加成：", .experience = "3.9"};
  return {};
}

// Only the state and the start time are recorded. The terms are not stored, so the gains depend on
// his career, level, place and floor when he ends, not on what was announced.
void SitDown(Command& command, const MeditationTerms& terms) {
  command.player().StartMeditating(command.now());
  command.Reply(AnnounceMeditation(terms));
}

// True means that the refusal has been answered and the caller must stop.
bool RefuseIfNoStudent(Command& command) {
  if (command.player().IsAcademyStudent()) return false;
  command.Reply("\r\n您还未加入迦南学院，不能在这里打坐哟！");
  return true;
}

void StartAtHome(Command& command) { SitDown(command, CareerTerms(command.player())); }

void StartInOuterCourt(Command& command) {
  if (RefuseIfNoStudent(command)) return;
  MeditationTerms terms = CareerTerms(command.player());
  // Replaces the career's experience rate and keeps its heading and soul rate.
  terms.experience = ToText(AnnouncedCourtRate(command.player()));
  SitDown(command, terms);
}

void StartInTower(Command& command) {
  if (RefuseIfNoStudent(command)) return;
  const Player player = command.player();
  // Exactly 500 is enough.
  if (const Number energy = player.inventory().Count(kFireEnergy); energy < kLeastFireEnergy) {
    return command.Reply(
        Join("\r\n火能值过低，请保持火能值在500以上再来打坐吧！\r\n剩余火能：", energy));
  }
  const Number floor = player.Get(kTowerFloor);
  if (!IsTowerFloor(floor)) {
    return command.Reply("\r\n您还未选择打坐塔层！\r\n<可用指令>\r\n选择塔层+塔层（数字1-9）");
  }

  // Borrows only the heading from the career terms; the experience rate comes from the floor.
  SitDown(command, {.heading = Join("\r\n打坐塔层：", floor, CareerTerms(player).heading),
                    .experience = ToText(AnnouncedTowerRate(player, floor)),
                    .soul = player.IsAlchemist() ? "1.5" : "1",  // Paid at 1.3 all the same.
                    .has_time_limit = false});
}

void StartInBloodPool(Command& command) {
  if (!IsBloodPoolOpen(command.now())) {
    return command.Reply("\r\n天山血潭暂未开启，周三或周六再来吧！");
  }
  const bool is_told = command.player().Get(kLevel) <= kLastLevelToldOfChance;
  // Announces 6 because PayMeditation starts from 3 and WithPlaceFactors doubles it here. Career
  // terms are left out of this announcement.
  SitDown(command, {.experience = "6", .footing = is_told ? "\r\n每4小时增加1成突破率" : ""});
}

struct MeditationPlace {
  std::string_view place;
  Handler start;
};

// The place decides who may sit down and what is announced. The payment does not use this table
// but asks for the place again, so a new place with its own rate also needs a case in
// WithPlaceFactors.
constexpr MeditationPlace kMeditationPlaces[] = {
    {kHomePlace, StartAtHome},
    {kOuterCourt, StartInOuterCourt},
    {kFireTower, StartInTower},
    {kBloodPool, StartInBloodPool},
};

// It takes a record that says "alive" and "not meditating" outright; a missing flag will not do.
void StartMeditation(Command& command) {
  const Player player = command.player();
  // No answer at all in this case, unlike the other refusals.
  if (player.Get(kLifeState) != 1) return;
  if (player.Get(kMeditationState) != 2) {
    return command.Reply(
        "\r\n【打坐失败】\r\n您正处于打坐中\r\n发送[结束打坐]即可结束打坐并获取收益。");
  }
  const auto* row = FindRow(kMeditationPlaces, &MeditationPlace::place, player.Get(kLocation));
  if (!row) return command.Reply("\r\n为了安全起见\r\n打坐只能在府邸或迦南学院哦！");
  row->start(command);
}

// Ending.

// The floor that he has chosen by now, held within bounds so that a minute always has a price.
Number FloorAtEnd(const Player& player) {
  return std::clamp<Number>(player.Get(kTowerFloor), 0, kTopTowerFloor);
}

// Gives as many of `minutes` as his fire energy paid for.
Number BurnFireEnergy(Player player, Number minutes) {
  const Number price = FireEnergyPerMinute(FloorAtEnd(player));
  // Whole minutes only. With 500 energy and a price of 3, 500 / 3 gives 166 minutes, which cost
  // 498 and leave 2. The upper bound keeps him from paying for more than he sat, the lower one
  // makes a negative count buy nothing.
  const Number paid = std::clamp<Number>(player.inventory().Count(kFireEnergy) / price, 0, minutes);
  player.inventory().Add(kFireEnergy, -paid * price);
  return paid;
}

void RaiseBreakthroughChance(Player player, Number minutes) {
  // Whole division, so 239 minutes add nothing and 500 minutes add 2. The remainder is not carried
  // over to the next sitting.
  const Number rise = minutes / kMinutesForBreakthroughChance;
  if (rise < 1) return;
  const Number chance = CappedAdd(player.Get(kBreakthroughChance), rise);
  // Held at certainty, since a higher chance would gain nothing in the roll.
  player.Set(kBreakthroughChance, std::min(chance, kCertainBreakthrough));
}

Number WithPlaceFactors(const Player& player, Number experience) {
  if (player.IsAt(kOuterCourt)) return WithAcademyFactors(player, experience);
  if (player.IsAt(kFireTower)) {
    // The tower builds on the academy factors and then applies the floor on top, so a change to
    // the academy factors reaches both places.
    const auto trained = static_cast<double>(WithAcademyFactors(player, experience));
    return WithFloorFactor(trained, FloorAtEnd(player));
  }
  if (player.IsAt(kBloodPool)) return CappedMultiply(experience, 2);
  return experience;
}

// Gives the change, which is negative for a value that stood above its maximum.
Number Restore(Player player, NumberField current, NumberField maximum, Number amount) {
  // Takes the smaller of the amount and the room left: 80 of 100 with an amount of 50 gives 20,
  // while 120 of 100 gives -20 and brings him back to 100.
  const Number change = std::min(amount, CappedSubtract(player.Get(maximum), player.Get(current)));
  player.Add(current, change);
  return change;
}

// Gives the lines of the answer that list the gains.
std::string PayMeditation(Player player, Number minutes) {
  // One hour with 10 as the level for gains makes base 600 and triple 1800. Experience starts from
  // triple and then takes the place and personal factors; health takes triple and qi takes base,
  // whatever the place.
  const Number base = CappedMultiply(minutes, player.LevelForGains());
  const Number triple = CappedMultiply(base, 3);
  const Number experience = WithPersonalFactors(player, WithPlaceFactors(player, triple));
  player.Add(kExperience, experience);
  const Number health = Restore(player, kHealth, kMaxHealth, triple);
  const Number qi = Restore(player, kQi, kMaxQi, base);
  const Number soul = Restore(player, kSoul, kMaxSoul, WithSoulFactor(player, base));
  return Join("\r\n打坐时间：", minutes, "分钟\r\n获得经验：", experience, "\r\n恢复血量：", health,
              "\r\n恢复斗气：", qi, "\r\n恢复灵魂：", soul);
}

std::string_view CareerHeadingAtEnd(const Player& player) {
  if (player.IsCultivator()) return "\r\n修炼者经验30%加成：";
  return player.IsAlchemist() ? kAlchemistHeading : "";
}

void EndMeditation(Command& command) {
  Player player = command.player();
  if (!player.IsMeditating()) {
    return command.Reply("\r\n【无法操作】\r\n您未处于打坐中，无法获取收益。");
  }
  // Comes before the length is checked, so a sitting that is too short still ends, without gains.
  // The start time is read after this call and must survive it.
  player.StopMeditating();
  const Number sat =
      DatetimeDifference(command.now(), player.Get(kMeditationStart), TimeUnit::kMinutes);
  // Also catches a negative difference, so the steps below can count on at least one minute sat.
  if (sat < 1) return command.Reply("\r\n打坐时间过短，无法获取收益！");

  // In the tower this also takes the fire energy, so it must run once per sitting. It can give 0
  // there if he cannot pay for a single minute; the gains are then worked out for no time.
  const Number minutes = player.IsAt(kFireTower) ? BurnFireEnergy(player, sat)
                                                 : std::min(sat, kLongestMeditationMinutes);
  // Uses the minutes after the limit, so a sitting of several days counts as one day.
  if (player.IsAt(kBloodPool)) RaiseBreakthroughChance(player, minutes);
  const std::string gains = PayMeditation(player, minutes);
  command.Reply(Join("\r\n【结束打坐】", CareerHeadingAtEnd(player), gains,
                     "\r\n----------------\r\n<提示>魔兽山脉是个不错的练武之地呢！"));
}

}  // namespace

// The fixed rates of 3 for health and 1 for qi mirror triple and base in PayMeditation and must
// change with them.
std::string AnnounceMeditation(const MeditationTerms& terms) {
  // clang-format off
  return Join("\r\n【已开始打坐】\r\n----------------", terms.heading,
              "\r\n打坐：",
              "\r\n每分钟获得（等级*", terms.experience, "）经验值",
              "\r\n每分钟恢复（等级*3）生命值",
              "\r\n每分钟恢复（等级*1）斗气值",
              "\r\n每分钟恢复（等级*", terms.soul, "）灵魂力", terms.footing,
              "\r\n----------------", terms.has_time_limit ? "\r\n最长打坐时间为24小时" : "",
              "\r\n打坐完毕发送[结束打坐]即可");
  // clang-format on
}

void HandleMeditation(Command& command) {
  if (command.message() == "打坐") return StartMeditation(command);
  if (command.message() == "结束打坐") return EndMeditation(command);
}

}  // namespace xinghe
