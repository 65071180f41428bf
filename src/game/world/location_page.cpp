#include "game/world/location_page.h"

#include "game/model/blood_pool.h"
#include "game/model/enemies.h"
#include "game/model/place_names.h"
#include "game/model/sect_dungeon.h"
#include "game/world/page_layout.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

bool IsOccasion(PageVariant::Occasion occasion, const Command& command, Approach approach) {
  using enum PageVariant::Occasion;
  switch (occasion) {
    case kOnFoot:
      return approach == Approach::kOnFoot;
    case kForAlchemist:
      return command.player().IsAlchemist();
    case kWhileBloodPoolIsOpen:
      return IsBloodPoolOpen(command.now());
    case kAny:
      break;
  }
  return true;
}

bool Applies(const PageVariant& variant, const Command& command, Approach approach) {
  if (variant.below_level && command.player().Get(kLevel) >= *variant.below_level) return false;
  return IsOccasion(variant.occasion, command, approach);
}

std::string CardText(const EnemyCard& card, std::string_view name, Number health) {
  const EnemyCard::Labels& labels = card.labels;
  return Join("敌人：", name, "\r\n等级：LV", card.level, "\r\n", labels.attack, "：", card.attack,
              "\r\n", labels.defence, "：", card.defence, "\r\n", labels.health, "：", health,
              "\r\n", labels.drops, "：", card.drops);
}

std::string BossCardText(const Command& command, const EnemyCard& card, const WorldBoss& boss) {
  const std::string name = Join("【BOSS】", boss.name);
  const Number health = Record(command.store(), boss.name).Get(kBossHealth);
  const Number wait = SecondsUntilRespawn(command.store(), boss, command.now());
  if (wait <= 0) return CardText(card, name, health);
  return CardText(card, Join(name, "[复活倒计时：", wait, "S]"),
                  boss.heals_when_alone ? boss.full_health : health);
}

// Nothing for a peaceful place.
std::optional<std::string> EnemyText(const Command& command, const MapPlace& place) {
  if (const WorldBoss* boss = FindWorldBoss(place.name)) {
    return BossCardText(command, place.enemy, *boss);
  }
  if (const auto health = MonsterFullHealth(place.name)) {
    return CardText(place.enemy, place.enemy.name, *health);
  }
  return std::nullopt;
}

}  // namespace

std::string LocationPage(const Command& command, const MapPlace& place, Approach approach) {
  if (place.name == kSectDungeonPlace) {
    return SectDungeon(command.store(), command.player().Get(kOwnSect)).Page();
  }

  const PageVariant variant =
      Applies(place.variant, command, approach) ? place.variant : PageVariant{};
  const std::optional<std::string> enemy = EnemyText(command, place);
  PageLines commands = variant.commands.value_or(place.commands);
  if (enemy && commands.empty()) commands = {"攻击|斗技1/2/3/4"};
  const std::string home = HomeNameOf(command.player());
  const std::string exits =
      ReplaceAll(JoinWith("\r\n", variant.exits.value_or(place.exits)), "{home}", home);

  return Join("\r\n当前位置：", place.name == kHomePlace ? home : place.name, kPageRule, "\r\n",
              enemy ? *enemy : variant.scene.value_or(place.scene), CommandsBlock(commands),
              kPageRule, "\r\n", exits.empty() ? place.way_out : "【地图出口】\r\n", exits);
}

}  // namespace xinghe
