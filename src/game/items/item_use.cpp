// 使用: spending what is in the bag for its effect. Recovery and experience items and the
// purification stone are used with a count (使用凝血散*2), all the others one at a time.
#include <algorithm>
#include <optional>

#include "game/items/handlers.h"
#include "game/model/alchemist.h"
#include "game/model/command_fields.h"
#include "game/model/fires.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/rolls.h"
#include "game/model/skills.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Sent for a count below 1, and also by the experience and purification overloads when the count
// is so large that its product, or the new experience total, no longer fits in a Number.
constexpr std::string_view kBadCount =
    "\r\n【使用数量错误】\r\n该物品使用指令：\r\n使用+物品名*数量\r\n如：使用凝血散*1";
constexpr std::string_view kNoneHeld = "\r\n物品数量不足！";

// Pairs a value with the field that limits it, so that one overload of Use can refill health, qi
// or soul. The word appears in the recovery text, while the refusal for a full gauge shows the
// name of the current field instead.
struct Gauge {
  NumberField current;
  NumberField maximum;
  std::string_view word;
};

constexpr Gauge kHealthGauge{.current = kHealth, .maximum = kMaxHealth, .word = "血量"};
constexpr Gauge kQiGauge{.current = kQi, .maximum = kMaxQi, .word = "斗气"};
constexpr Gauge kSoulGauge{.current = kSoul, .maximum = kMaxSoul, .word = "灵魂"};

struct RecoveryPill {
  std::string_view name;
  Gauge gauge;
  // Per pill. The count multiplies it, and the result is then cut to what the gauge is missing.
  Number restores;
};

constexpr RecoveryPill kRecoveryPills[] = {
    {.name = "凝血散", .gauge = kHealthGauge, .restores = 350},
    {.name = "生骨丹", .gauge = kHealthGauge, .restores = 600},
    {.name = "回阳丹", .gauge = kHealthGauge, .restores = 3000},
    {.name = "绿灵筑血丹", .gauge = kHealthGauge, .restores = 20000},
    {.name = "回气丹", .gauge = kQiGauge, .restores = 300},
    {.name = "融灵丹", .gauge = kSoulGauge, .restores = 30000},
};

// Gives one level's worth of experience, within one realm only.
struct RealmPill {
  std::string_view name;
  // Goes into the refusal text and is not compared with the player's own realm. The levels below
  // decide, so the two must be kept in step by hand.
  std::string_view realm;
  // Both ends are included: 皇极丹 works at 55 and at 63, but not at 54 or 64.
  Range levels;
};

constexpr RealmPill kRealmPills[] = {
    {.name = "紫心破障丹", .realm = "斗王", .levels = {46, 54}},
    {.name = "皇极丹", .realm = "斗皇", .levels = {55, 63}},
    {.name = "茯苓青丹", .realm = "斗尊", .levels = {73, 81}},
    {.name = "帝王丹", .realm = "斗圣", .levels = {82, 90}},
};

struct ExperienceItem {
  std::string_view name;
  Number experience;
};

constexpr ExperienceItem kExperienceItems[] = {
    {.name = "伴生紫晶源", .experience = 100000},
    {.name = "地火莲子", .experience = 10000},
};

// One stone goes by three names, each with a count of its own in the bag.
struct PurificationStone {
  // Looked up in the bag exactly as the player typed it, so holding 净化神石 does not help someone who
  // asks for 净化原石.
  std::string_view name;
  Number kill_points = 5;
};

constexpr PurificationStone kPurificationStones[] = {
    {.name = "净化原石"},
    {.name = "净化源石"},
    {.name = "净化神石"},
};

struct BreakthroughPill {
  std::string_view name;
  // The one level at which the pill works. Unlike the realm pills there is no range, so a player
  // just above it is refused too.
  Number level;
  std::optional<Number> adds_tenths;  // Without it, the breakthrough becomes certain.
};

constexpr BreakthroughPill kBreakthroughPills[] = {
    {.name = "三纹清灵丹", .level = 27},
    {.name = "复灵紫丹", .level = 54},
    {.name = "菩提丹", .level = 81, .adds_tenths = 3},
    {.name = "菩提大还丹", .level = 90, .adds_tenths = 3},
};

struct AttributePill {
  std::string_view name;
  NumberField attribute;
  // The span of the random part of the gain. A bonus that grows with the player's level is added
  // on top, so the real gain can exceed the upper end.
  Range gain;
};

constexpr AttributePill kAttributePills[] = {
    {.name = "龙力丹", .attribute = kAttack, .gain = {1000, 5000}},
    {.name = "天魂融血丹", .attribute = kMaxSoul, .gain = {5000, 15000}},
    {.name = "阴阳玄龙丹", .attribute = kMaxQi, .gain = {10000, 20000}},
};

// Spends what was used, which the player is known to hold, and tells him its effect.
void Consume(Command& command, std::string_view item, Number count, std::string_view effect,
             std::string_view heading = "【使用成功】") {
  // Adds a negative count without checking the holding, so each caller must have compared the bag
  // with the count first. UseWithCount, UseOne and SwitchCareer do this before they reach here.
  command.player().inventory().Add(item, -count);
  command.Reply(Join("\r\n", heading, "\r\n", effect, "\r\n消耗物品：【", item, "】*", count));
}

// Refills by at most what is missing but spends the whole count. With 500 health missing, two 凝血散
// offer 700, the player gains 500, and both pills are gone.
void Use(Command& command, const RecoveryPill& pill, Number count) {
  Player player = command.player();
  const Gauge& gauge = pill.gauge;
  const Number maximum = player.Get(gauge.maximum);
  const Number missing = CappedSubtract(maximum, player.Get(gauge.current));
  // A gauge standing above its maximum gives a negative difference and counts as full, so the pill
  // is kept and the value is not pulled down.
  if (missing <= 0) {
    return command.Reply(Join("\r\n", gauge.current.name, "已满，不需要使用", pill.name, "哦！"));
  }

  // The product may saturate for a huge count. That does no harm, since the minimum brings it back
  // to the missing amount.
  const Number gain = std::min(CappedMultiply(count, pill.restores), missing);
  const Number current = player.Add(gauge.current, gain);
  Consume(
      command, pill.name, count,
      Join("恢复", gauge.word, "：", gain, "\r\n当前", gauge.word, "：", current, "/", maximum));
}

// Also does the final step for realm pills. Nothing limits the total to the needed experience
// here, so a player may end up above it.
void Use(Command& command, const ExperienceItem& item, Number count) {
  Player player = command.player();
  const auto gain = CheckedMultiply(count, item.experience);
  // The sum is worked out just to learn whether it fits, and is then discarded. Refusing before
  // the first write means that an overflowing order costs no items.
  if (!gain || !CheckedAdd(player.Get(kExperience), *gain)) return command.Reply(kBadCount);

  const Number experience = player.Add(kExperience, *gain);
  Consume(
      command, item.name, count,
      Join("增加经验：", *gain, "\r\n当前经验：", experience, "/", player.Get(kNeededExperience)));
}

// Requires current experience below the needed amount, and the result below twice that amount.
// With 1000 needed and 400 held, one pill leads to 1400 and passes, while two would lead to 2400
// and are refused. As long as experience is not negative, a count of two or more cannot pass.
void Use(Command& command, const RealmPill& pill, Number count) {
  const Player player = command.player();
  const Number level = player.Get(kLevel);
  const Number experience = player.Get(kExperience);
  const Number needed = player.Get(kNeededExperience);
  if (level < pill.levels.low || level > pill.levels.high || experience >= needed ||
      CappedAdd(experience, CappedMultiply(count, needed)) >= CappedMultiply(2, needed)) {
    return command.Reply(
        Join("\r\n【", pill.name, "】仅", pill.realm,
             "强者使用，经验值不得超过升级经验，使用后经验值不得超过升级经验的两倍。"));
  }
  // Hands over to the overload for experience items, with the needed experience as the worth of
  // one pill. The pill's own name goes along, because that overload spends the item under the name
  // it is given.
  Use(command, ExperienceItem{.name = pill.name, .experience = needed}, count);
}

// Kill points are kept in the bag like an item, which is why they are read and written through the
// inventory. The product is checked before anything changes, so a count that overflows costs no
// stones.
void Use(Command& command, const PurificationStone& stone, Number count) {
  Inventory inventory = command.player().inventory();
  const Number kill_points = inventory.Count(kKillPoints);
  if (kill_points <= 0) return command.Reply("\r\n杀戮值较低，不需要使用净化原石噢！");
  const auto cleansed = CheckedMultiply(count, stone.kill_points);
  if (!cleansed) return command.Reply(kBadCount);

  // Stops at zero: with 8 points left, two stones remove 10, and the difference of -2 becomes 0.
  const Number left = std::max<Number>(kill_points - *cleansed, 0);
  inventory.Set(kKillPoints, left);
  Consume(command, stone.name, count, Join("消除杀戮：", *cleansed, "\r\n当前杀戮：", left));
}

void Use(Command& command, const BreakthroughPill& pill) {
  Player player = command.player();
  if (player.Get(kLevel) != pill.level) {
    return command.Reply("\r\n不符合丹药使用等级！\r\n详情请发送 丹药名");
  }

  // Starts from certainty, which is the final value for a pill without adds_tenths. For the others
  // it serves as the ceiling: 3 tenths on top of a chance of 5 give 8, and a sum beyond the
  // ceiling is cut back to it.
  Number chance = kCertainBreakthrough;
  if (pill.adds_tenths) {
    chance = std::min(chance, CappedAdd(player.Get(kBreakthroughChance), *pill.adds_tenths));
  }
  player.Set(kBreakthroughChance, chance);
  Consume(command, pill.name, 1, Join("突破概率：", chance, "成！"));
}

void Use(Command& command, const AttributePill& pill) {
  constexpr Number kSuccessTenths = 4;
  constexpr Number kGainPerLevel = 100;
  // Draws of 1 to 4 out of 10 succeed. The pill is spent either way, and a failed draw leaves
  // before the gain is rolled.
  if (command.RandomInt(1, 10) > kSuccessTenths) {
    return Consume(command, pill.name, 1, "很遗憾，未获得属性加成！");
  }

  // The level bonus is 100 per level as LevelForGains counts it. If that is 30 and 龙力丹 rolls 1200,
  // attack grows by 1200 + 3000 = 4200.
  Player player = command.player();
  const Number gain =
      CappedAdd(Roll(command, pill.gain), CappedMultiply(kGainPerLevel, player.LevelForGains()));
  const Number value = player.Add(pill.attribute, gain);
  const std::string_view word = pill.attribute.name;
  Consume(command, pill.name, 1,
          Join("恭喜获得【", word, "】加成\r\n增长", word, "：", gain, "/", value));
}

// The two below give false if `order`, which is all that follows 使用, is not about their table.

bool UseWithCount(Command& command, const auto& table, std::string_view order) {
  // Matches on the start of the order, because the star and the count still follow the name. The
  // name before the star is compared in full further down, so extra characters between name and
  // star lead to the error reply.
  const auto row =
      std::ranges::find_if(table, [&](const auto& item) { return order.starts_with(item.name); });
  if (row == std::end(table)) return false;
  const auto fields = SplitFields(order);
  // An order that names an item of this table but has no separator is claimed without an answer.
  // Returning true keeps the later tables and the general error reply out of it.
  if (!fields) return true;

  const Number count = ToAmount(fields->rest);
  if (count < 1) {
    command.Reply(kBadCount);
  } else if (fields->first != row->name || command.player().inventory().Count(row->name) < count) {
    command.Reply("\r\n物品名称错误或数量不足！");
  } else {
    // The row's type picks the overload. The count is now at least 1 and covered by the bag, which
    // the overloads rely on when they call Consume.
    Use(command, *row, count);
  }
  return true;
}

template <typename Pill, std::size_t kSize>
bool UseOne(Command& command, const Pill (&table)[kSize], std::string_view order) {
  // Compares the whole order, unlike UseWithCount. So 菩提丹*1 finds no row here and ends in the
  // general error reply.
  const Pill* pill = FindRow(table, &Pill::name, order);
  if (!pill) return false;

  if (command.player().inventory().Count(pill->name) < 1) {
    command.Reply(kNoneHeld);
  } else {
    Use(command, *pill);
  }
  return true;
}

// The pill is never used up: only the wait limits it.
void RerollAptitude(Command& command, std::string_view pill) {
  constexpr Number kCoolDownSeconds = 60;
  Player player = command.player();
  // After 45 seconds 15 remain and the use is refused. At 60 the wait is 0 and the use goes
  // through.
  const Number wait = kCoolDownSeconds - command.SecondsSince(player.Get(kItemUseTime));
  if (wait > 0) return command.Reply(Join("\r\n不要使用过度哦！\r\n再次使用剩余时间：", wait, "S"));
  if (player.inventory().Count(pill) < 1) return command.Reply("\r\n您的纳戒里没有夺天丹哦！");

  const std::string_view aptitude = RollAptitude(command);
  player.Set(kAptitude, aptitude);
  // Written on success alone, so a refused attempt does not start the wait anew.
  player.Set(kItemUseTime, command.now());
  command.Reply(Join("\r\n使用夺天丹成功！\r\n您夺取了天地之气运，您的资质重铸为：", aptitude));
}

void OpenIronShard(Command& command, std::string_view shard) {
  constexpr Number kGoldForKnownSkill = 50;
  constexpr std::string_view kSpent = "\r\n消耗物品：[黑铁片]*1";
  Player player = command.player();
  // Paid before the draw, so both outcomes cost one shard. That is why the replies below add the
  // spent line themselves and do not go through Consume, which would take a second one.
  if (!player.inventory().Spend(shard)) return command.Reply(kNoneHeld);

  // One draw in a thousand gives the rarer skill. Whichever skill comes up, a player who already
  // owns it gets 50 gold in place of a second book.
  const std::string_view skill = command.RandomInt(1, 1000) == 1 ? "六合游身尺" : "吸掌";
  if (OwnsSkill(player, skill)) {
    player.inventory().Add(kGold, kGoldForKnownSkill);
    return command.Reply(
        Join("\r\n【使用成功】\r\n获得金币：", kGoldForKnownSkill, "金币", kSpent));
  }
  AddSkillBook(player, skill);
  command.Reply(Join("\r\n【使用成功】\r\n获得斗技：", skill, kSpent,
                     "\r\n\r\n<可用指令>\r\n装备斗技", skill));
}

// An alchemist who turns cultivator keeps his flame, his cauldron and his recipes.
void SwitchCareer(Command& command, std::string_view card) {
  // The card is checked first but spent last, so a player with no career yet is refused without
  // losing it.
  Player player = command.player();
  if (player.inventory().Count(card) < 1) return command.Reply("\r\n转职卡数量不足！");

  if (player.IsCultivator()) {
    // Reads the equipped fire before the outfitting and passes it on, so a returning alchemist
    // keeps his flame. The plain flame is for those who have none equipped.
    OutfitNewAlchemist(player, EquippedFire(player).value_or(std::string(kPlainFlame)));
  } else if (player.IsAlchemist()) {
    player.Set(kCareer, kCultivator);
  } else {
    return command.Reply("\r\n职业未选择，无法转职！");
  }
  // The career is read after the switch, so the reply names the new one.
  Consume(command, card, 1, Join("当前职业：", player.Get(kCareer)), "【转职成功】");
}

struct SpecialItem {
  std::string_view name;
  void (*use)(Command&, std::string_view name);
};

constexpr SpecialItem kSpecialItems[] = {
    {.name = "夺天丹", .use = RerollAptitude},
    {.name = "黑铁片", .use = OpenIronShard},
    {.name = "转职卡", .use = SwitchCareer},
};

// Chooses the reply for an order that no table claimed: the help text, a note for the two
// advancement items, or the general error. Those two are matched by their start, so they are
// recognised with a count behind them as well.
std::string_view AnswerWithoutEffect(std::string_view order) {
  if (order == "说明") {
    return "\r\n恢复型物品及经验增长类物品使用格式：\r\n使用+物品名*数量\r\n如：使用凝血散*2"
           "\r\n突破概率提升物品，属性提升类物品及特殊类物品使用格式："
           "\r\n使用+物品名\r\n如：使用黑铁片";
  }
  if (order.starts_with("筑基灵液") || order.starts_with("聚气散")) {
    return "\r\n晋级类必备物品，无法使用！";
  }
  return "\r\n指令错误！\r\n使用名称错误或指令格式错误！\r\n请参考 使用说明";
}

}  // namespace

void HandleItemUse(Command& command) {
  if (RefuseIfDead(command)) return;

  const std::string_view order = TextAfterPrefix(command.message(), "使用").value_or("");
  // Special items are matched by their full name before the tables are tried. Each of their
  // functions does its own checks, spending and replying, so nothing may run after it.
  if (const SpecialItem* item = FindRow(kSpecialItems, &SpecialItem::name, order)) {
    return item->use(command, item->name);
  }
  // The first table that claims the order ends the chain. Claimed also covers refusals that were
  // already answered, so the player does not get a second reply from the line below.
  const bool is_handled =
      UseWithCount(command, kRecoveryPills, order) || UseWithCount(command, kRealmPills, order) ||
      UseWithCount(command, kExperienceItems, order) ||
      UseWithCount(command, kPurificationStones, order) ||
      UseOne(command, kBreakthroughPills, order) || UseOne(command, kAttributePills, order);
  if (!is_handled) command.Reply(AnswerWithoutEffect(order));
}

}  // namespace xinghe
