// The inn, where every meal comes with a random reward.
#include "game/model/rolls.h"
#include "game/model/short_list.h"
#include "game/world/handlers.h"
#include "game/world/page_layout.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kInn = "云来客栈";
constexpr Number kMealsPerDay = 10;

// One of three: a lasting rise of an attribute, a rolled amount of a currency, or a single item.
struct MealReward {
  Number up_to;  // The highest roll that gives it.
  std::optional<NumberField> attribute;
  Number rise;
  std::string_view currency;
  Range amounts;
  std::string_view item;
};

struct Dish {
  std::string_view name;
  Number price;
  ShortList<MealReward, 14> rewards;  // The roll is from 1 to the last one's `up_to`.
};

// A dish is ordered by its position, from 1.
// clang-format off
constexpr Dish kDishes[] = {
    {.name = "杏仁豆腐", .price = 1000, .rewards = {
        {.up_to = 1, .attribute = kAttack, .rise = 5},
        {.up_to = 2, .attribute = kMaxHealth, .rise = 20},
        {.up_to = 3, .attribute = kMaxQi, .rise = 5},
        {.up_to = 4, .attribute = kMaxSoul, .rise = 5},
        {.up_to = 6, .currency = kPoints, .amounts = {1, 10}},
        {.up_to = 10, .currency = kGold, .amounts = {300, 600}},
        {.up_to = 11, .item = "凝血草"},
        {.up_to = 12, .item = "活气果"},
        {.up_to = 13, .item = "罂粟花"},
    }},
    {.name = "清蒸玉兰片", .price = 6000, .rewards = {
        {.up_to = 1, .attribute = kAttack, .rise = 30},
        {.up_to = 2, .attribute = kMaxHealth, .rise = 120},
        {.up_to = 3, .attribute = kMaxQi, .rise = 30},
        {.up_to = 4, .attribute = kMaxSoul, .rise = 30},
        {.up_to = 6, .currency = kPoints, .amounts = {5, 15}},
        {.up_to = 10, .currency = kGold, .amounts = {2000, 7000}},
        {.up_to = 11, .item = "回灵赤果"},
        {.up_to = 12, .item = "蛇涎果"},
        {.up_to = 13, .item = "二阶木系魔核"},
    }},
    {.name = "珍珠鱼丸", .price = 40'000, .rewards = {
        {.up_to = 1, .attribute = kAttack, .rise = 100},
        {.up_to = 2, .attribute = kMaxHealth, .rise = 300},
        {.up_to = 3, .attribute = kMaxQi, .rise = 100},
        {.up_to = 4, .attribute = kMaxSoul, .rise = 100},
        {.up_to = 6, .currency = kPoints, .amounts = {20, 30}},
        {.up_to = 10, .currency = kGold, .amounts = {20'000, 50'000}},
        {.up_to = 11, .item = "青焰草"},
        {.up_to = 12, .item = "刺魂叶"},
        {.up_to = 13, .item = "绿冥果浆"},
        {.up_to = 14, .attribute = kDefence, .rise = 50},
    }},
    {.name = "凤尾鱼翅", .price = 500'000, .rewards = {
        {.up_to = 1, .attribute = kAttack, .rise = 1000},
        {.up_to = 2, .attribute = kMaxHealth, .rise = 300},
        {.up_to = 3, .attribute = kMaxQi, .rise = 300},
        {.up_to = 4, .attribute = kMaxSoul, .rise = 300},
        {.up_to = 6, .currency = kPoints, .amounts = {50, 80}},
        {.up_to = 10, .currency = kGold, .amounts = {100'000, 300'000}},
        {.up_to = 11, .item = "紫轩草"},
        {.up_to = 12, .item = "阴神花"},
        {.up_to = 13, .item = "五阶土系魔核"},
        {.up_to = 14, .attribute = kDefence, .rise = 200},
        {.up_to = 15, .item = "帝王花"},
        {.up_to = 16, .item = "阴阳草"},
        {.up_to = 17, .item = "地火莲子"},
        {.up_to = 18, .item = "伴生紫晶源"},
    }},
};
// clang-format on

std::string BillOfFare() {
  std::string page = Join(kPageRule, "\r\n     ☆云来客栈☆\r\n店小二：\r\n客官您要点什么？");
  for (int number = 1; const Dish& dish : kDishes) {
    page += Join("\r\n", number++, ".【", dish.name, "】--", dish.price, "金币");
  }
  return page + CommandsBlock({"点菜+编号"});
}

// Gives the text that tells of it.
std::string GiveReward(Command& command, const MealReward& reward) {
  constexpr std::string_view kStrangersGift = "\r\n神秘人：\r\n斗气大陆，实力为尊。\r\n获得物品：";
  Player player = command.player();
  if (reward.attribute) {
    player.Add(*reward.attribute, reward.rise);
    return Join("\r\n店小二：\r\n客官，饭菜可还可口？\r\n获得加成：", reward.attribute->name, "+",
                reward.rise);
  }
  if (!reward.currency.empty()) {
    const Number amount = Roll(command, reward.amounts);
    player.inventory().Add(reward.currency, amount);
    return Join(kStrangersGift, reward.currency, "+", amount);
  }
  player.inventory().Add(reward.item);
  return Join(kStrangersGift, "【", reward.item, "】*1");
}

void Eat(Command& command, const Dish& dish) {
  Player player = command.player();
  if (player.Get(kMealsToday) >= kMealsPerDay) return command.Reply("\r\n次数已用完，明天再来吧！");
  if (!player.inventory().Spend(kGold, dish.price)) {
    return command.Reply(Join("\r\n金币余额不足！\r\n金币余额：", player.inventory().Count(kGold)));
  }

  player.Add(kMealsToday, 1);
  const Number roll = command.RandomInt(1, std::prev(dish.rewards.end())->up_to);
  command.Reply(GiveReward(command, BandOf(dish.rewards, roll)));
}

}  // namespace

void HandleInn(Command& command) {
  if (!command.player().IsAt(kInn)) return;
  if (command.message() == "进入客栈") return command.Reply(BillOfFare());

  const Number number = ToAmount(TextAfterPrefix(command.message(), "点菜").value_or(""));
  if (number >= 1 && number <= std::ssize(kDishes)) Eat(command, kDishes[number - 1]);
}

}  // namespace xinghe
