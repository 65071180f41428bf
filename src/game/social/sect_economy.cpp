// Contribution: members earn it by donating goods to the warehouse and spend it there or in the
// sect's shop, and all that they ever earned so lets the sect rise in level.
#include <algorithm>

#include "game/model/catalogue.h"
#include "game/model/echo.h"
#include "game/model/lookup.h"
#include "game/model/rounding.h"
#include "game/social/sect_commands.h"
#include "game/social/sect_record.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The most pieces that one donation, exchange or purchase may move.
constexpr Number kLargestSectTrade = 100;
// Applied to the value of a single piece before multiplying by the count. Five pieces worth 100
// each earn 5 * 70 = 350, while taking them back out costs 500.
constexpr double kDonationShare = 0.7;

// The price is in contribution. The level is the lowest at which the sect's shop both shows and
// sells the item.
struct SectShopOffer {
  std::string_view item;
  Number price;
  Number from_level;
};

// Offers add up as the sect rises: at level 3 the first five rows are on sale.
constexpr SectShopOffer kSectShopOffers[] = {
    {.item = "复活石", .price = 10, .from_level = 1},
    {.item = "转职卡", .price = 2000, .from_level = 1},
    {.item = "紫心破障丹", .price = 160, .from_level = 1},
    {.item = "复灵紫丹", .price = 320, .from_level = 2},
    {.item = "皇极丹", .price = 640, .from_level = 3},
    {.item = "茯苓青丹", .price = 2560, .from_level = 4},
    {.item = "菩提丹", .price = 2560, .from_level = 5},
};

// The items, then the materials. What is both is listed twice.
std::vector<std::string> WarehouseGoods(GameStore& store) {
  const Catalogue catalogue(store);
  std::vector<std::string> goods = catalogue.Names(kItemCatalogue);
  std::ranges::move(catalogue.Names(kMaterialCatalogue), std::back_inserter(goods));
  return goods;
}

// A negative value would charge for a donation and pay for an exchange.
Number ContributionValue(GameStore& store, std::string_view item) {
  // A stored value of -5 counts as 0, so a donation of that item earns nothing and an exchange
  // costs nothing.
  return std::max<Number>(Catalogue(store).Value(kContributionValue, item), 0);
}

// Nothing below 1 gets through, so callers can negate the count to take goods away without the
// sign turning the trade round.
std::optional<Number> TradeCount(std::string_view text) {
  const Number count = ToAmount(text);
  if (count < 1 || count > kLargestSectTrade) return std::nullopt;
  return count;
}

}  // namespace

// A donation changes four balances: the player's goods and contribution, and the sect's total and
// warehouse. All the checks therefore stand before the first change, and a refusal leaves all four
// as they were.
void DonateToSect(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadCount = "\r\n捐献数量为1-100之间噢！";
  SectRecord sect = SectOfSender(command);
  Inventory inventory = command.player().inventory();
  const std::string_view item = fields.first;
  if (!Includes(WarehouseGoods(command.store()), item)) {
    return command.Reply(Join("\r\n该物品", EchoInBrackets(item), "无法捐献！"));
  }
  const auto count = TradeCount(fields.rest);
  if (!count) return command.Reply(kBadCount);
  if (inventory.Count(item) < *count) return command.Reply("\r\n捐献数量不足！");
  const auto gain =
      CheckedMultiply(*count, ScaleDown(ContributionValue(command.store(), item), kDonationShare));
  // Besides the product itself, each of the three balances that will grow is tested for room. A
  // failure is answered as a bad count, since a smaller one may fit.
  if (!gain || !inventory.HasRoomFor(kContribution, *gain) ||
      !CheckedAdd(sect.Get(kSectContribution), *gain) ||
      !sect.warehouse().HasRoomFor(item, *count)) {
    return command.Reply(kBadCount);
  }

  inventory.Add(item, -*count);
  const Number balance = inventory.Add(kContribution, *gain);
  sect.Add(kSectContribution, *gain);
  sect.warehouse().Add(item, *count);
  command.Reply(Join("\r\n【捐献成功】\r\n捐献物品：", item, "\r\n捐献数量：", *count,
                     "\r\n获得贡献：", *gain, "\r\n剩余贡献：", balance));
}

// Charges the full contribution value, where a donation pays only kDonationShare of it. The cost
// comes off the player's contribution alone; the sect's total, which decides its level, stays as
// it is.
void ExchangeFromWarehouse(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadCount = "\r\n兑换数量为1-100之间！";
  Inventory warehouse = SectOfSender(command).warehouse();
  Inventory inventory = command.player().inventory();
  const std::string_view item = fields.first;
  if (!Includes(WarehouseGoods(command.store()), item)) {
    return command.Reply(Join("\r\n该物品", EchoInBrackets(item), "无法兑换！"));
  }
  const auto count = TradeCount(fields.rest);
  if (!count) return command.Reply(kBadCount);
  if (warehouse.Count(item) < *count) {
    return command.Reply(Join("\r\n宗门仓库[", item, "]库存数量不足！"));
  }
  const auto cost = CheckedMultiply(*count, ContributionValue(command.store(), item));
  if (!cost || !inventory.HasRoomFor(item, *count)) return command.Reply(kBadCount);
  // The last check and the first change in one: Spend takes the cost only if the player can pay
  // it. Room for the goods has to be tested before this, or he could pay and get nothing.
  if (!inventory.Spend(kContribution, *cost)) {
    return command.Reply(Join("\r\n兑换贡献值不足！\r\n兑换该物品需", *cost, "贡献\r\n剩余贡献：",
                              inventory.Count(kContribution)));
  }

  inventory.Add(item, *count);
  warehouse.Add(item, -*count);
  command.Reply(Join("\r\n【兑换成功】\r\n兑换物品：", item, "\r\n兑换数量：", *count,
                     "\r\n消耗贡献：", *cost, "\r\n剩余贡献：", inventory.Count(kContribution)));
}

// Goods out of stock are skipped and the numbering counts only the lines shown, so it has no gaps.
// The numbers are for reading only, as an exchange names the item itself.
void ListWarehouse(Command& command) {
  const Inventory warehouse = SectOfSender(command).warehouse();
  std::vector<std::string> lines;
  for (const std::string& item : WarehouseGoods(command.store())) {
    const Number stock = warehouse.Count(item);
    if (stock > 0) lines.push_back(Join(lines.size() + 1, ".[", item, "]*", stock));
  }
  command.Reply(Join("\r\n    宗门仓库\r\n----------------\r\n", JoinWith("\r\n", lines),
                     "\r\n----------------\r\n<可用指令>\r\n兑换说明"
                     "\r\n宗门捐献+物品*数量（物品，材料）\r\n宗门兑换+物品*数量（物品，材料）"));
}

// Lists all the goods, in stock or not, at the price of an exchange; the closing line tells that
// donations earn less.
void ListContributionValues(Command& command) {
  std::vector<std::string> lines;
  for (const std::string& item : WarehouseGoods(command.store())) {
    lines.push_back(
        Join(lines.size() + 1, ".", item, "--", ContributionValue(command.store(), item), "贡献"));
  }
  command.Reply(Join("\r\n      兑换说明\r\n----------------\r\n", JoinWith("\r\n", lines),
                     "\r\n----------------\r\n捐献按兑换数量的70%计算"));
}

// Uses the same level test as BuyFromSectShop, so what is listed is what the sect's level allows.
// A level below 1 gives an empty list.
void ShowSectShop(Command& command) {
  const Number level = SectOfSender(command).Get(kSectLevel);
  std::vector<std::string> lines;
  for (const SectShopOffer& offer : kSectShopOffers) {
    if (offer.from_level <= level)
      lines.push_back(Join("[", offer.item, "]--", offer.price, "贡献"));
  }
  command.Reply(Join("\r\n----------------\r\n   ☆宗门商店☆\r\n宗门等级：LV", level,
                     "\r\n可购买：\r\n", JoinWith("\r\n", lines),
                     "\r\n----------------\r\n宗门购买+物品名*数量"));
}

// Sells from the fixed offers and not from the warehouse, so no stock is checked or reduced.
void BuyFromSectShop(Command& command, const CommandFields& fields) {
  Inventory inventory = command.player().inventory();
  const std::string_view item = fields.first;
  const SectShopOffer* offer = FindRow(kSectShopOffers, &SectShopOffer::item, item);
  if (!offer) {
    return command.Reply(Join("\r\n该物品", DropHalfCharacter(item), "无法购买！"));
  }
  const auto count = TradeCount(fields.rest);
  if (!count || !inventory.HasRoomFor(item, *count)) {
    return command.Reply("\r\n购买数量为1-100之间哦");
  }
  if (SectOfSender(command).Get(kSectLevel) < offer->from_level) {
    return command.Reply("\r\n宗门等级过低，无法购买该物品！");
  }
  // Needs no overflow check: the largest purchase is 100 pieces at 2560, which is 256,000.
  const Number cost = *count * offer->price;
  if (!inventory.Spend(kContribution, cost)) {
    return command.Reply(Join("\r\n贡献值不足！\r\n需要贡献：", cost, "\r\n剩余贡献：",
                              inventory.Count(kContribution)));
  }

  inventory.Add(item, *count);
  command.Reply(Join("\r\n【购买成功】\r\n购买物品：[", item, "]*", *count, "\r\n消耗贡献：", cost,
                     "\r\n剩余贡献：", inventory.Count(kContribution)));
}

// Raises the sect by one level at a time, and only for a leader. The highest level is answered
// before the next one is looked up, so a missing next level can be treated as damaged data.
void UpgradeSect(Command& command) {
  SectRecord sect = SectOfSender(command);
  if (!sect.roster().IsLeader(command.sender())) {
    return command.Reply("\r\n仅宗主或副宗主才能升级宗门！");
  }
  const Number level = sect.Get(kSectLevel);
  if (level == kHighestSectLevel) return command.Reply("\r\n宗门等级已经升到最高了哦！");
  const SectLevel* next = sect.NextLevel();
  if (!next) {
    // Brings a level outside the range back to its nearest end, so -3 becomes 1. This call only
    // repairs; the upgrade has to be asked for again.
    sect.Set(kSectLevel, std::clamp<Number>(level, 1, kHighestSectLevel));
    return command.Reply("\r\n数据错误，已自动修正！");
  }
  // A total equal to the needed contribution is enough.
  if (sect.Get(kSectContribution) < next->needed_contribution) {
    return command.Reply("\r\n宗门经验不足，无法升级！");
  }

  sect.SetLevel(*next);
  command.Reply(Join("\r\n【宗门升级】\r\n宗门名称：", sect.name(), "\r\n宗门等级：LV", next->level,
                     "\r\n宗门特效：+5%刷怪经验"));
}

}  // namespace xinghe
