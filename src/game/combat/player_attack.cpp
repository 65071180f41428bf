// 攻击*id and 斗技1*id to 斗技4*id: the sender strikes another player at his place, who strikes
// back if he survives. Alien fires count for nothing here, and a plain attack costs no qi.
#include <algorithm>

#include "game/combat/handlers.h"
#include "game/combat/skill_use.h"
#include "game/model/command_fields.h"
#include "game/model/echo.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/notices.h"
#include "game/model/place_names.h"
#include "game/model/player_registry.h"
#include "game/model/rolls.h"
#include "game/model/rounding.h"
#include "store/accounts.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kCoolDownSeconds = 5;
constexpr Number kPointsForKill = 5;
constexpr Range kGoldForKill = {10000, 20000};
constexpr double kAdvantage = 1.3;
constexpr double kDisadvantage = 0.7;
// A target's defence has the advantage unless the attacker is this many levels above him.
constexpr Number kDecisiveLevelGap = 5;
constexpr std::string_view kSwitchHint = "\r\n<注>关闭提醒发送[关闭对战提醒]";

struct ElementCounter {
  std::string_view element;
  std::string_view beats;
};

constexpr ElementCounter kElementCounters[] = {
    {.element = "金", .beats = "木"}, {.element = "木", .beats = "土"},
    {.element = "土", .beats = "水"}, {.element = "水", .beats = "火"},
    {.element = "火", .beats = "金"},
};

// What follows the separator, or else the id in an at-mention. Nothing if there is neither.
std::optional<std::string_view> TargetIdOf(std::string_view message) {
  if (const auto fields = SplitFields(message)) return fields->rest;
  const auto mention = SplitAtFirst(message, "[CQ:at,qq=");
  if (!mention) return std::nullopt;
  // Only the first "]" of the whole message can close the mention.
  if (Contains(mention->before, "]")) return "";
  return TextBeforeSeparator(mention->after, "]");
}

// Nothing if `attacker` may attack `target`.
std::optional<std::string> ReasonToSpare(const Player& target, const Player& attacker) {
  if (!IsAccountId(target.id()) || !PlayerRegistry(target.store()).Contains(target.id())) {
    return Join("\r\n该账号", EchoInBrackets(target.id()), "未注册游戏！");
  }
  const std::string place = target.Get(kLocation);
  if (target.id() == attacker.id() || !attacker.IsAt(place) || place == kHomePlace ||
      place == kTeleportPoint) {
    return "\r\n该位置无法攻击或敌方距离过远！";
  }
  if (target.IsAcademyStudent() && (Contains(place, "迦南") || place == kFireTower)) {
    return "\r\n对方为迦南弟子，受迦南学院保护，无法攻击哦！";
  }
  if (target.IsDead()) return "\r\n对方角色复活中，无法攻击！";
  return std::nullopt;
}

bool RefuseIfCoolingDown(Command& command) {
  const Number wait = kCoolDownSeconds - command.SecondsSince(command.player().Get(kLastDuelTime));
  if (wait <= 0) return false;
  command.Reply(Join("\r\n【攻击冷却中】\r\n剩余时间：", wait));
  return true;
}

bool HasWinningElement(const Player& attacker, const Player& target) {
  const auto* counter = FindRow(kElementCounters, &ElementCounter::element, attacker.Get(kElement));
  return counter && counter->beats == target.Get(kElement);
}

struct Blows {
  Number dealt;
  Number taken;  // If the target lives to strike back.
};

// `skill_damage` is nothing for a plain attack, in which the elements play no part.
Blows BlowsOf(const Player& attacker, const Player& target, std::optional<Number> skill_damage) {
  Number attack = attacker.Get(kAttack);
  Number counter_attack = target.Get(kAttack);
  if (skill_damage && HasWinningElement(attacker, target)) {
    attack = ScaleDown(attack, kAdvantage);
    counter_attack = ScaleDown(counter_attack, kDisadvantage);
  }
  Number defence = target.Get(kDefence);
  if (CappedSubtract(attacker.Get(kLevel), target.Get(kLevel)) < kDecisiveLevelGap) {
    defence = ScaleDown(defence, kAdvantage);
  }

  const Number dealt = CappedSubtract(CappedAdd(attack, skill_damage.value_or(0)), defence);
  const Number taken = CappedSubtract(counter_attack, attacker.Get(kDefence));
  return {.dealt = std::max<Number>(dealt, 0), .taken = std::max<Number>(taken, 0)};
}

// Unlike a reply header, it shows the badge as it is stored and never the realm.
std::string NoticeHeader(const Player& target) { return ReplyHeader(target, target.Get(kBadge)); }

std::string DeathText(const Player& killer) {
  return Join("\r\n【角色死亡】\r\n复活时间：298 S\r\n敌人QQ：", killer.id(),
              "\r\n可发送[复活]消耗复活石直接复活");
}

// Gives the lines that tell the killer of his prize.
std::string PayPrize(Command& command, const Player& killer) {
  const Number points = killer.inventory().Add(kKillPoints, kPointsForKill);
  const Number prize = Roll(command, kGoldForKill);
  const Number gold = killer.inventory().Add(kGold, prize);
  return Join("\r\n杀戮值+", kPointsForKill, "\r\n金币余额+", prize, "\r\n杀戮总值：", points,
              "\r\n金币余额：", gold);
}

void KillTarget(Command& command, Player target) {
  const Player attacker = command.player();
  target.Die(command.now());
  const std::string prize = PayPrize(command, attacker);
  Notify(command, kDuelNotice, target,
         Join(NoticeHeader(target), DeathText(attacker), kSwitchHint));
  command.Reply(Join("\r\n【击杀成功】", prize));
}

// The blow of an attacker who dies does no damage.
void KillAttacker(Command& command, const Player& target) {
  command.player().Die(command.now());
  const std::string prize = PayPrize(command, target);
  if (target.name().size() > 2) {
    Notify(command, kDuelNotice, target,
           Join(NameHeader(target), "\r\n【对方偷袭失败】\r\n敌方已死亡！\r\n敌方QQ：",
                command.sender(), prize, kSwitchHint));
  }
  command.Reply(DeathText(target));
}

void ExchangeBlows(Command& command, Player target, Blows blows) {
  Player attacker = command.player();
  const Number target_health = CappedSubtract(target.Get(kHealth), blows.dealt);
  if (target_health <= 0) return KillTarget(command, target);
  const Number health = CappedSubtract(attacker.Get(kHealth), blows.taken);
  if (health <= 0) return KillAttacker(command, target);

  attacker.Set(kHealth, health);
  target.Set(kHealth, target_health);
  Notify(command, kDuelNotice, target,
         Join(NoticeHeader(target), "\r\n【受到攻击】\r\n敌方QQ：", attacker.id(), "\r\n受到伤害：",
              blows.dealt, "\r\n剩余血量：", target_health, "\r\n敌方血量：", health, kSwitchHint));
  // A message of its own, so that the target can copy it to strike back.
  Notify(command, kDuelNotice, target, Join("攻击*", attacker.id()));
  command.Reply(Join("\r\n【正在攻击】\r\n敌方QQ：", target.id(), "\r\n造成伤害：", blows.dealt,
                     "\r\n受到伤害：", blows.taken, "\r\n剩余血量：", health, "\r\n敌方血量：",
                     target_health, "\r\n----------------\r\n<注>攻击冷却时间：", kCoolDownSeconds,
                     " S"));
}

}  // namespace

void HandlePlayerAttack(Command& command) {
  if (RefuseIfDead(command)) return;
  const auto target_id = TargetIdOf(command.message());
  if (!target_id) return;
  Player attacker = command.player();
  const Player target = command.PlayerOf(*target_id);
  if (const auto reason = ReasonToSpare(target, attacker)) return command.Reply(*reason);
  if (RefuseIfCoolingDown(command)) return;

  std::optional<Number> skill_damage;
  if (const auto slot = SkillSlotOfAttack(command.message())) {
    const auto skill = PayForSkillUse(command, *slot);
    if (!skill) return;
    skill_damage = skill->damage.value_or(0);
    // The bare word brings up the fight keyboard.
    command.ReplaceMessage(std::string(slot->name));
  }
  attacker.Set(kLastDuelTime, command.now());
  ExchangeBlows(command, target, BlowsOf(attacker, target, skill_damage));
}

}  // namespace xinghe
