/*
 * Copies the default tables into the store, one group of sections after another. SeedNumbered
 * writes a column under the rows' positions and SeedNamed under their names; both overwrite what
 * they find and delete nothing. The steps that must respect existing data look at the store first:
 * the bosses, the bounty pool and the owner's settings are skipped where they are present, and
 * players' lots are moved out of the way.
 */
#include "store/tables/seeding.h"

#include <functional>

#include "store/auction_lot.h"
#include "store/schema.h"
#include "store/tables/academy.h"
#include "store/tables/alchemy.h"
#include "store/tables/bosses.h"
#include "store/tables/exits.h"
#include "store/tables/goods.h"
#include "store/tables/realms.h"
#include "store/tables/skills.h"
#include "text/join.h"

namespace xinghe {
namespace {

// These are keyed by name, so a renamed row adds a key and leaves the one under the old name in
// the store.
constexpr NamedValue kDefaultTitleBonuses[] = {
    {"内测玩家", 500},  {"氪金神豪", 5000}, {"肝帝无双", 2500},     {"GM专属", 9999999},
    {"微氪玩家", 1500}, {"咸鱼玩家", 1000}, {"内测氪金玩家", 1500},
};
constexpr NamedValue kDefaultSuitBonuses[] = {{"内测套装", 1000}};

struct HouseLot {
  const char* kind;
  const char* item;
  Number price;
  Number count;
};

// A row's place in the table is its slot in the auction: the first row always goes to slot 1.
constexpr HouseLot kHouseLots[] = {
    {.kind = "材料", .item = "活气果", .price = 300, .count = 1},
    {.kind = "材料", .item = "活气果", .price = 3000, .count = 10},
    {.kind = "斗技", .item = "吹火掌", .price = 5000, .count = 1},
    {.kind = "斗技", .item = "风卷诀", .price = 100000, .count = 1},
    {.kind = "材料", .item = "墨叶莲", .price = 10000, .count = 1},
};

// Writes one column of a table under the keys 1, 2, 3 and so on.
template <typename Column = std::identity>
void SeedNumbered(GameStore& store, Section section, const auto& rows, Column column = {}) {
  // Counted up before each write, so the keys start at 1. The column may be a member pointer or a
  // function, since std::invoke takes both; by default the row itself is written. After a table is
  // shortened, the keys past its new end keep their old values.
  Number position = 0;
  for (const auto& row : rows) {
    store.IniWrite(section, ToText(++position), Join(std::invoke(column, row)));
  }
}

// Writes one column of a table under the rows' names.
template <typename Column = Number NamedValue::*>
void SeedNamed(GameStore& store, Section section, const auto& rows,
               Column column = &NamedValue::value) {
  // The column must be a member pointer here, and the rows need a `name`.
  for (const auto& row : rows) store.IniWrite(section, row.name, Join(row.*column));
}

void SeedIfEmpty(GameStore& store, Setting<NumberField> setting, Number value) {
  // Only an empty text counts as missing, so a 0 that the owner has set is kept.
  if (store.IniRead(setting.field, setting.key).empty()) WriteSetting(store, setting, value);
}

void SeedRealms(GameStore& store) {
  SeedNumbered(store, kLevelPrefix, kRealmPrefixes);
  std::vector<std::string> realms;
  for (const std::string_view group : kRealmGroups) {
    // The prefix runs fastest, so a level is nine times the group's index plus the prefix's
    // position: level 1 is 一段斗气, level 9 is 九段斗气 and level 10 is 一星斗者.
    for (const std::string_view prefix : kRealmPrefixes) realms.push_back(Join(prefix, group));
  }
  SeedNumbered(store, kRealmOfLevel, realms);
  store.IniWrite(kRealmOfLevel, ToText(kFinalRealmLevel), kFinalRealm);
}

void SeedExits(GameStore& store) {
  const auto seed = [&](Section direction, std::string_view PlaceExits::*destination) {
    for (const PlaceExits& row : kDefaultExits) {
      // An empty destination means that the table has no exit on that side, and no key is written
      // for it.
      if (!(row.*destination).empty()) store.IniWrite(direction, row.place, row.*destination);
    }
  };
  seed(kEastExit, &PlaceExits::east);
  seed(kWestExit, &PlaceExits::west);
  seed(kSouthExit, &PlaceExits::south);
  seed(kNorthExit, &PlaceExits::north);
  // Seeding otherwise only writes, so keys that are no longer wanted have to be deleted by name.
  store.DeleteKey(kObsoleteSecretRealms, "BOSS领地");
  store.DeleteKey(kObsoleteSecretRealms, "情侣副本");
}

void SeedSkills(GameStore& store) {
  // The four sections share their numbering: key 1 gives 碎石掌 in the first, and its costs of 50 and
  // 50 and its damage of 150 in the others. All four must come from the same table.
  SeedNumbered(store, kSkillCatalogue, kDefaultSkills, &DefaultSkill::name);
  SeedNumbered(store, kSkillQiCost, kDefaultSkills, &DefaultSkill::qi_cost);
  SeedNumbered(store, kSkillSoulCost, kDefaultSkills, &DefaultSkill::soul_cost);
  SeedNumbered(store, kSkillDamage, kDefaultSkills, &DefaultSkill::damage);
}

// The first boss stands for all five: a fight never leaves it without health.
void SeedBosses(GameStore& store) {
  if (Record(store, kWorldBosses[0].name).Get(kBossHealth) > 0) return;
  for (const WorldBoss& boss : kWorldBosses) {
    Record state(store, boss.name);
    state.Set(kBossHealth, boss.full_health);
    // A moment long past, so that no wait counted from it is still running.
    state.Set(kBossDeathTime, MakeDatetime(2000, 1, 1, 1, 1, 1));
  }
}

void SeedHouseLots(GameStore& store) {
  // With five lots of the house this is 6, so a lot that is moved never lands in a slot that this
  // loop is about to fill.
  constexpr Number kFirstPlayerSlot = std::size(kHouseLots) + 1;
  Number slot = 0;
  for (const HouseLot& own : kHouseLots) {
    // A player's lot in one of the house's slots is copied elsewhere before the slot is
    // overwritten, or it would be lost. On a later run the slots hold the house's own lots, which
    // are simply written again.
    if (const auto lot = ReadAuctionLot(store, ++slot); lot && !lot->IsHouseLot()) {
      WriteAuctionLot(store, AuctionSlots(store).FirstFreePosition(kFirstPlayerSlot), *lot);
    }
    WriteAuctionLot(store, slot,
                    {own.kind, own.item, std::string(kAuctionHouseSeller), own.price, own.count});
  }
}

void SeedQuiz(GameStore& store) {
  WriteSetting(store, kQuizSize, kDefaultQuizSize);
  SeedNumbered(store, kQuizQuestion, kDefaultQuiz, [](const DefaultQuestion& row) {
    // The question comes first, then the two fixed choices, then the answer behind the `#`.
    return Join(row.question, "*1.是|2.不是#", row.answer);
  });
}

void SeedPills(GameStore& store) {
  std::vector<std::string> tiers;
  // The entries read 凝血散*1, 筑基灵液*2 and so on, and are then joined with `|`.
  for (const DefaultPill& pill : kDefaultPills) tiers.push_back(Join(pill.name, "*", pill.tier));
  WriteSetting(store, kPillTiers, JoinWith("|", tiers));
  SeedNamed(store, kRecipe, kDefaultPills, &DefaultPill::recipe);
}

void SeedCatalogues(GameStore& store) {
  SeedNamed(store, kShopPrice, kDefaultShopPrices);
  SeedNumbered(store, kItemCatalogue, kDefaultItems);
  SeedNamed(store, kFireEnergyValue, kDefaultFireEnergyValues);
  SeedQuiz(store);
  SeedNumbered(store, kMaterialCatalogue, kDefaultMaterials);
  SeedNamed(store, kBuyBackPrice, kDefaultBuyBackPrices);
  SeedNumbered(store, kFireCatalogue, kDefaultFires, &DefaultFire::name);
  SeedNamed(store, kContributionValue, kDefaultContributionValues);
  SeedPills(store);
  SeedNamed(store, kFireSourceValue, kDefaultFires, &DefaultFire::fire_source);
  SeedNamed(store, kTitleBonus, kDefaultTitleBonuses);
  SeedNamed(store, kSuitBonus, kDefaultSuitBonuses);
}

void SeedBountyPool(GameStore& store) {
  constexpr std::size_t kShortestBounty = 5;
  // The size is in bytes. A first entry of two Chinese characters has four in GBK, and so still
  // counts as no pool.
  if (store.IniRead(kBountyPool, "1").size() >= kShortestBounty) return;
  SeedNumbered(store, kBountyPool, kDefaultBounties);
  // Written together with the entries, so that the size matches them. A pool that is kept also
  // keeps its own size.
  WriteSetting(store, kBountyPoolSize, std::ssize(kDefaultBounties));
}

void SeedOwnerSettings(GameStore& store) {
  SeedIfEmpty(store, kPlayerReviveSeconds, kDefaultPlayerReviveSeconds);
  for (const WorldBoss& boss : kWorldBosses) {
    // 龙神 and 单身狗 bring their own times and get no setting. The other three start with 1800
    // seconds.
    if (boss.fixed_respawn_seconds) continue;
    SeedIfEmpty(store, {kReviveSeconds, boss.name}, kDefaultBossRespawnSeconds);
  }
  SeedIfEmpty(store, kExchangeRate, 100);
  // A contact of two bytes or fewer counts as not filled in.
  if (ReadSetting(store, kRechargeContact).size() <= 2) {
    WriteSetting(store, kRechargeContact, kNoRechargeContact);
  }
}

}  // namespace

void SeedDefaultTables(GameStore& store) {
  SeedRealms(store);
  SeedExits(store);
  SeedSkills(store);
  SeedBosses(store);
  SeedHouseLots(store);
  SeedCatalogues(store);
  SeedBountyPool(store);
  SeedOwnerSettings(store);
}

}  // namespace xinghe
