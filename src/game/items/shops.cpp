// The three shops that sell for gold, and the buy-back of materials, which works at every place.
#include <array>
#include <limits>
#include <vector>

#include "game/items/handlers.h"
#include "game/model/catalogue.h"
#include "game/model/command_table.h"
#include "game/model/echo.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/rounding.h"
#include "game/model/short_list.h"
#include "game/model/vip.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

// What a total is multiplied by, for each VIP level from 0.
using VipFactors = std::array<double, kHighestVipLevel + 1>;

// Indexed by VIP level: level 1 pays 0.9 of the total and level 6 pays 0.7. No discount here or in
// the next table may exceed 1, because Buy checks the gold against the undiscounted total.
constexpr VipFactors kMaterialDiscounts = {1, 0.9, 0.8, 0.8, 0.8, 0.8, 0.7};
constexpr VipFactors kPillDiscounts = {1, 1, 1, 0.9, 0.8, 0.7, 0.6};
// Applied to what the player receives, so these are 1 or more. They match the percentages shown in
// the privileges text, where 1.05 appears as 5%.
constexpr VipFactors kBuyBackBonuses = {1, 1.05, 1.05, 1.05, 1.1, 1.2, 1.3};

struct Ware {
  std::string_view name;
  Number shown_price;  // The price that is charged is the store's kShopPrice.
};

// The place is compared with the player's location, so a player can see and buy only the wares of
// the shop he stands in.
struct Shop {
  std::string_view place;
  // The largest shop, 汇客交易, already fills all ten entries, so an eleventh ware needs a larger
  // list.
  ShortList<Ware, 10> wares;
  VipFactors discounts;
  // This and the hint below are pieces of the listing's text. Shops that do not set them leave
  // them empty, which adds nothing to the reply.
  std::string_view below_title;
  std::string_view extra_hint;
};

// clang-format off
constexpr Shop kShops[] = {
    {.place = "药材店",
     .wares = {{"洗骨花", 200}, {"黑铁片", 1000}, {"紫叶兰草", 400}, {"二阶水系魔核", 1000}},
     .discounts = kMaterialDiscounts},
    {.place = "萧家坊市",
     .wares = {{"蛇涎果", 200}, {"罂粟花", 200}, {"一阶木系魔核", 1200}, {"二阶火系魔核", 2000}},
     .discounts = kMaterialDiscounts, .below_title = "\r\n"},
    {.place = "汇客交易",
     .wares = {{"凝血散", 2000}, {"筑基灵液", 4000}, {"生骨丹", 3000}, {"回气丹", 5000},
               {"聚气散", 10000}, {"回阳丹", 10000}, {"绿灵筑血丹", 30000}, {"三纹清灵丹", 50000},
               {"紫心破障丹", 100000}, {"海魔炎", 20000}},
     .discounts = kPillDiscounts, .extra_hint = "\r\n查看+丹药名"},
};
// clang-format on

const Shop* ShopOf(const Player& player) {
  return FindRow(kShops, &Shop::place, player.Get(kLocation));
}

// A total that no factor changes stays exact, however large it is.
Number ApplyVipFactor(Number total, const VipFactors& factors, Number vip_level) {
  // The bounds are tested before the array is indexed, so a stored level outside the table leaves
  // the total as it is. At level 2 with the material discounts, a total of 1000 is scaled by 0.8.
  if (vip_level < 0 || vip_level > kHighestVipLevel || factors[vip_level] == 1) return total;
  return ScaleDown(total, factors[vip_level]);
}

void ShowWares(Command& command) {
  const Shop* shop = ShopOf(command.player());
  if (!shop) return;

  std::string lines;
  for (const Ware& ware : shop->wares) {
    lines += Join("\r\n", ware.name, "--", ware.shown_price, "金币");
  }
  command.Reply(Join("\r\n----------------\r\n☆==商品购买==☆", shop->below_title, lines,
                     "\r\n----------------\r\n<可用指令>", shop->extra_hint,
                     "\r\n购买+物品名*数量"));
}

void Buy(Command& command, std::string_view arguments) {
  constexpr Number kLargestPurchase = 100;
  constexpr std::string_view kTooMany = "\r\n【购买失败】\r\n最大购买数量为100！";
  const auto fields = SplitFields(arguments);
  if (!fields) return;
  const std::string count_text = RemoveSpaces(fields->rest);
  const auto count = ParseNumber(count_text);
  // A number too long to parse still consists of digits, so it gets the same answer as one above
  // 100. Text that is not a number passes this line and is dropped without a reply two lines
  // below.
  if (count ? *count > kLargestPurchase : IsAllDigits(count_text)) return command.Reply(kTooMany);
  const Player player = command.player();
  const Shop* shop = ShopOf(player);
  if (!count || *count < 1 || !shop) return;

  const Ware* ware = FindRow(shop->wares, &Ware::name, fields->first);
  const Number price = Catalogue(command.store()).Value(kShopPrice, fields->first);
  if (!ware || price < 0) return command.Reply("\r\n【购买失败】\r\n物品名错误！");
  Inventory inventory = player.inventory();
  const auto total = CheckedMultiply(*count, price);
  // A total that overflows and a bag without room are both refused before anything is written.
  if (!total || !inventory.HasRoomFor(ware->name, *count)) return command.Reply(kTooMany);
  // Even a VIP must hold the full price.
  if (const Number shortfall = CappedSubtract(*total, inventory.Count(kGold)); shortfall > 0) {
    return command.Reply(Join("\r\n您的购买金币不足。\r\n还差", shortfall, "金币"));
  }

  const Number vip_level = player.Get(kVipLevel);
  // The discount comes after the gold check. At level 1 in a material shop, a total of 2000 costs
  // 1800, yet a player with 1900 was already turned away. Since the cost cannot exceed the total,
  // the unchecked subtraction below cannot take more gold than he holds.
  const Number cost = ApplyVipFactor(*total, shop->discounts, vip_level);
  inventory.Add(ware->name, *count);
  const Number gold = inventory.Add(kGold, -cost);
  command.Reply(Join("\r\n【购买成功】\r\n获得【", ware->name, "】*", *count, "\r\n消耗金币：",
                     cost, vip_level != 0 ? "【VIP折扣】" : "", "\r\n金币余额：", gold));
}

void ShowBuyBackPrices(Command& command) {
  // The listing stops at this name, so it depends on the order of the catalogue: a material placed
  // after it is not shown. SellBack does not look at this limit and buys whatever has a price
  // above zero.
  constexpr std::string_view kFirstUnlistedMaterial = "六阶风系魔核";
  const Catalogue catalogue(command.store());
  std::vector<std::string> lines;
  for (const std::string& material : catalogue.Names(kMaterialCatalogue)) {
    if (material == kFirstUnlistedMaterial) break;
    lines.push_back(Join(material, "--", catalogue.Value(kBuyBackPrice, material), "金币"));
  }
  command.Reply(Join("\r\n----------------\r\n☆==回收价格==☆\r\n", JoinWith("\r\n", lines),
                     "\r\n药渣--10金币\r\n----------------\r\n<可用指令>\r\n回收+材料名*数量"));
}

void SellBack(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadCount = "\r\n回收数量错误！";
  const std::string_view material = fields.first;
  const Number price = Catalogue(command.store()).Value(kBuyBackPrice, material);
  if (price <= 0) {
    return command.Reply(
        Join("\r\n该物品", EchoInBrackets(material), "无法回收，或物品名称不正确！"));
  }
  const Number count = ToAmount(fields.rest);
  if (count < 1) return command.Reply(kBadCount);
  Inventory inventory = command.player().inventory();
  if (inventory.Count(material) < count) {
    return command.Reply(Join("\r\n该物品【", material, "】数量不足！"));
  }
  const Number vip_level = command.player().Get(kVipLevel);
  // Three pieces at 100 each make 300, which level 5 raises by the factor 1.2 to 360.
  const Number total = ApplyVipFactor(CappedMultiply(price, count), kBuyBackBonuses, vip_level);
  // A product that saturated keeps the maximum where the factor is 1, so that value is read as an
  // overflow and refused rather than paid out.
  const bool is_capped = total == std::numeric_limits<Number>::max();
  if (is_capped || !inventory.HasRoomFor(kGold, total)) return command.Reply(kBadCount);

  // All refusals lie above, so the material leaves the bag and the gold arrives together.
  inventory.Add(material, -count);
  inventory.Add(kGold, total);
  command.Reply(Join("\r\n【回收成功】\r\n回收物品：", material, "\r\n回收数量：", count,
                     "\r\n回收单价：", price, "金币\r\n回收总价：", total, "金币",
                     vip_level != 0 ? "【VIP加成】" : ""));
}

// Buy takes the raw text because it splits the fields itself and reads the count in its own way,
// to tell a number that is too large from one that is malformed. SellBack receives the fields
// already split.
constexpr CommandRow kShopCommands[] = {
    {.word = "查看商品", .alone = ShowWares},
    {.word = "回收价格", .alone = ShowBuyBackPrices},
    {.word = "购买", .with_text = Buy},
    {.word = "回收", .with_fields = SellBack},
};

}  // namespace

void HandleShop(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kShopCommands);
}

}  // namespace xinghe
