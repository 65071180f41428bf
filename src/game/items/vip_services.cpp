// What a VIP (贵族) can read, claim and buy: the privileges, the daily pack, the way to recharge,
// and the shop that sells for points.
#include "game/items/handlers.h"
#include "game/model/command_fields.h"
#include "game/model/lookup.h"
#include "game/model/short_list.h"
#include "game/model/vip.h"
#include "text/join.h"

namespace xinghe {
namespace {

// For display only: the commands that grant a privilege have their own numbers.
struct Privileges {
  Number level;
  // Written out by hand and not built from kDailyPacks, so a change to a pack has to be repeated
  // here.
  std::string_view pack;
  Number fight_percent;
  Number meditation_percent;
  // Left out for levels 1 and 2, where the line about teleporting is then missing from the reply.
  bool teleports_freely = false;
  // Restates the discount tables of the shops in words: 九折 stands for the factor 0.9 and 六折 for
  // 0.6.
  std::string_view shops;
  Number buy_back_percent;
};

// clang-format off
constexpr Privileges kPrivileges[] = {
    {.level = 1, .pack = "传送石，复活石", .fight_percent = 5, .meditation_percent = 5,
     .shops = "药材店坊市九折", .buy_back_percent = 5},
    {.level = 2, .pack = "传送石，复活石", .fight_percent = 10, .meditation_percent = 10,
     .shops = "药材店坊市八折", .buy_back_percent = 5},
    {.level = 3, .pack = "地火莲子，复活石", .fight_percent = 20, .meditation_percent = 10,
     .teleports_freely = true, .shops = "药材店坊市八折，汇客交易九折", .buy_back_percent = 5},
    {.level = 4, .pack = "地火莲子，复活石", .fight_percent = 30, .meditation_percent = 20,
     .teleports_freely = true, .shops = "药材店坊市八折，汇客交易八折", .buy_back_percent = 10},
    {.level = 5, .pack = "伴生紫晶源，净化原石", .fight_percent = 40, .meditation_percent = 25,
     .teleports_freely = true, .shops = "药材店坊市八折，汇客交易七折", .buy_back_percent = 20},
    {.level = 6, .pack = "伴生紫晶源，净化原石", .fight_percent = 50, .meditation_percent = 30,
     .teleports_freely = true, .shops = "药材店坊市七折，汇客交易六折", .buy_back_percent = 30},
};
// clang-format on

struct PackItem {
  std::string_view name;
  Number count;
};

// What one claim grants at exactly this level. Packs do not add up, so a level 3 player gets the
// third row and nothing from the first two.
struct DailyPack {
  Number level;
  Number gold;
  Number points;
  // Levels 4 to 6 use all three entries, so a fourth kind of item needs a larger list.
  ShortList<PackItem, 3> items;
};

// clang-format off
constexpr DailyPack kDailyPacks[] = {
    {.level = 1, .gold = 10000, .points = 10, .items = {{"传送石", 2}, {"复活石", 2}}},
    {.level = 2, .gold = 20000, .points = 20, .items = {{"传送石", 4}, {"复活石", 4}}},
    {.level = 3, .gold = 40000, .points = 40, .items = {{"地火莲子", 3}, {"复活石", 6}}},
    {.level = 4, .gold = 60000, .points = 100,
     .items = {{"地火莲子", 6}, {"净化源石", 1}, {"复活石", 6}}},
    {.level = 5, .gold = 100000, .points = 150,
     .items = {{"伴生紫晶源", 1}, {"净化源石", 2}, {"复活石", 8}}},
    {.level = 6, .gold = 200000, .points = 200,
     .items = {{"伴生紫晶源", 3}, {"净化源石", 5}, {"复活石", 10}}},
};
// clang-format on

struct VipWare {
  std::string_view name;
  // The price of one piece. BuyForPoints multiplies it without an overflow check, relying on its
  // limit of 100 pieces: the dearest ware then comes to 100 * 100000 = 10000000 points.
  Number points;
};

constexpr VipWare kVipWares[] = {
    {.name = "传送石", .points = 10},       {.name = "净化神石", .points = 50},
    {.name = "改名卡", .points = 250},      {.name = "转职卡", .points = 250},
    {.name = "复灵紫丹", .points = 500},    {.name = "皇极丹", .points = 1000},
    {.name = "阴阳玄龙丹", .points = 2000}, {.name = "茯苓青丹", .points = 10000},
    {.name = "菩提丹", .points = 50000},    {.name = "龙凰血精", .points = 100000},
};

void ClaimDailyPack(Command& command) {
  Player player = command.player();
  const Number level = player.Get(kVipLevel);
  if (level == 0) return command.Reply("\r\n仅会员领取礼包！");
  if (player.Get(kVipPackState) == kClaimedToday) return command.Reply("\r\n今日已领取礼包！");
  // Looked up by exact level, so a stored level that has no row ends without a reply, and without
  // marking the day as claimed.
  const DailyPack* pack = FindRow(kDailyPacks, &DailyPack::level, level);
  if (!pack) return;

  Inventory inventory = player.inventory();
  std::string lines;
  for (const PackItem& item : pack->items) {
    inventory.Add(item.name, item.count);
    lines += Join("\r\n获得：【", item.name, "】*", item.count);
  }
  const Number gold = inventory.Add(kGold, pack->gold);
  const Number points = inventory.Add(kPoints, pack->points);
  // Recorded once the goods, gold and points have been added. The test near the top reads this
  // same field, and without the mark the pack could be claimed again at once.
  player.Set(kVipPackState, kClaimedToday);
  command.Reply(Join("\r\n【VIP", level, "礼包】", lines, "\r\n获得：金币+", pack->gold, "/", gold,
                     "\r\n获得：点券+", pack->points, "/", points));
}

// Serves both 查看特权, with the player's own level, and 贵族1 to 贵族6, with the level he names. The case
// of level 0 can come from the first alone, as the named levels start at 1.
void ShowPrivileges(Command& command, Number level) {
  if (level == 0) return command.Reply("\r\n您还未开通会员服务！\r\n<可用指令>\r\n充值\r\n贵族1-6");
  const Privileges* row = FindRow(kPrivileges, &Privileges::level, level);
  // Past this line the level is one of the table's, 1 to 6. The reply relies on that when it takes
  // level - 1 as the index of the recharge total that the level requires.
  if (!row) return;

  command.Reply(Join("\r\n【vip", level, "特权】\r\n礼包：每日可领vip", level, "礼包，含",
                     row->pack, "，金币点券\r\n刷怪：经验加成", row->fight_percent,
                     "%\r\n打坐：经验加成", row->meditation_percent, "%",
                     row->teleports_freely ? "\r\n传送：无限制，无消耗" : "", "\r\n商店：",
                     row->shops, "\r\n回收：金币提成", row->buy_back_percent,
                     "%\r\n----------------\r\nVIP", level, "升级要求：充值点券总额达到",
                     kVipRechargeTotals[level - 1]));
}

void ShowRechargeProgress(Command& command) {
  constexpr std::size_t kShortestContact = 5;
  constexpr std::string_view kFooter =
      "\r\n必须转账才能充值\r\n可发送0.01元测试"
      "\r\n----------------\r\n<可用指令>\r\n贵族1-6  查看等级特权";
  const Player player = command.player();
  const Number level = player.Get(kVipLevel);
  const Number rate = ReadSetting(command.store(), kExchangeRate);
  std::string contact = ReadSetting(command.store(), kRechargeContact);
  // The size is counted in bytes. A contact shorter than five of them is treated as not set up.
  if (contact.size() < kShortestContact) contact = "未设置";

  // The highest level has no next total to show, so it gets a reply of its own without a target.
  if (level == kHighestVipLevel) {
    return command.Reply(Join("\r\nVIP等级：LV", level,
                              "\r\n升级进度：已满级\r\n----------------\r\n兑换比例：1元=", rate,
                              "\r\n充值联系QQ：", contact,
                              "\r\n注：转账至该账号即可充值点券，VIP等级已满。", kFooter));
  }
  // The totals are indexed from zero, so the entry at the current level is what the next one
  // requires: at level 2, index 2 holds the total for level 3. A level outside the range shows 0
  // and does not index the array.
  const Number target = level >= 0 && level < kHighestVipLevel ? kVipRechargeTotals[level] : 0;
  command.Reply(Join("\r\nVIP等级：LV", level, "\r\n升级进度：", player.Get(kRechargeTotal), "/",
                     target, "点券\r\n----------------\r\n兑换比例：1元=", rate,
                     "点券\r\n充值联系QQ：", contact,
                     "\r\n注：机器人转账至该账号即可充值，若联系QQ未设置请联系群主解决", kFooter));
}

void ShowVipShop(Command& command) {
  std::string lines;
  for (const VipWare& ware : kVipWares) lines += Join("\r\n", ware.name, "--", ware.points, "点券");
  command.Reply(
      Join("\r\n会员商店：", lines, "\r\n----------------\r\n<可用指令>\r\n会员购买+物品名*数量"));
}

// Checks run in a fixed order: ware, VIP level, largest count, then smallest count and room in the
// bag. The points are taken last, so an earlier refusal costs nothing.
void BuyForPoints(Command& command, std::string_view arguments) {
  constexpr Number kLargestPurchase = 100;
  const auto fields = SplitFields(arguments);
  if (!fields) return;
  const VipWare* ware = FindRow(kVipWares, &VipWare::name, fields->first);
  if (!ware) return command.Reply("\r\n请检查购买物品名称是否正确！");
  const Player player = command.player();
  if (player.Get(kVipLevel) < 1) return command.Reply("\r\n会员等级不足，无法购买该物品！");
  const Number count = ToAmount(fields->rest);
  if (count > kLargestPurchase) return command.Reply("\r\n最大购买数量为100！");
  Inventory inventory = player.inventory();
  if (count < 1 || !inventory.HasRoomFor(ware->name, count)) {
    return command.Reply("\r\n购买数量有误！");
  }
  const Number cost = count * ware->points;
  // Spend both tests and takes the points, and the goods are added only if it succeeds. Three 转职卡
  // at 250 need 750 points. Unlike the gold shops, no VIP factor applies.
  if (!inventory.Spend(kPoints, cost)) {
    return command.Reply(
        Join("\r\n购买点券不足！\r\n点券余额：", inventory.Count(kPoints), "点券"));
  }

  inventory.Add(ware->name, count);
  command.Reply(Join("\r\n【购买成功】\r\n购买物品：【", ware->name, "】*", count, "\r\n花费点券：",
                     cost, "\r\n点券余额：", inventory.Count(kPoints)));
}

}  // namespace

// Fixed words are compared in full, and 会员购买 is matched as a prefix because the ware and the count
// follow it. A message that fits none of the branches gets no reply.
void HandleVip(Command& command) {
  const std::string& message = command.message();
  if (message == "领取礼包") return ClaimDailyPack(command);
  if (message == "查看特权") return ShowPrivileges(command, command.player().Get(kVipLevel));
  if (message == "充值") return ShowRechargeProgress(command);
  if (message == "会员商店") return ShowVipShop(command);
  if (const auto arguments = TextAfterPrefix(message, "会员购买")) {
    return BuyForPoints(command, *arguments);
  }
  for (Number level = 1; level <= kHighestVipLevel; ++level) {
    // The full text is compared, so 贵族7 or 贵族01 matches no level and stays unanswered.
    if (message == Join("贵族", level)) return ShowPrivileges(command, level);
  }
}

}  // namespace xinghe
