// Alien fires (异火): equipping one, refining spare ones into fire source, and spending that on the
// fire level. The level belongs to the player and stays when he changes fires.
#include <vector>

#include "game/items/handlers.h"
#include "game/model/catalogue.h"
#include "game/model/command_table.h"
#include "game/model/echo.h"
#include "game/model/fires.h"
#include "game/model/guards.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Handles the commands for alien fires through one command table. Refining turns fires from the
// bag into fire source, and upgrading spends that source to raise the player's fire level.
// Equipping takes a fire out of the bag and, for an alchemist, also sets the flame that brewing
// asks for. The furnace and the equipped-fire view only read this state.
constexpr std::string_view kNoFireEquipped = "\r\n您未装备异火";

// The price of leaving the given level: 5000 from level 0, 20000 from level 3.
Number UpgradeCost(Number level) { return 5000 * (level + 1); }

void Upgrade(Command& command) {
  Player player = command.player();
  const auto fire = EquippedFire(player);
  if (!fire) return command.Reply(kNoFireEquipped);
  // The effective level, not the raw field, sets the price and is the base of the new level
  // written below.
  const Number level = EffectiveFireLevel(player.Get(kFireLevel));
  if (level == kHighestFireLevel) return command.Reply("\r\n异火等级已满！");
  Inventory inventory = player.inventory();
  if (!inventory.Spend(kFireSource, UpgradeCost(level))) {
    return command.Reply(Join("\r\n【火源不足】\r\n升级要求：", UpgradeCost(level),
                              "火源\r\n剩余火源：", inventory.Count(kFireSource), "火源"));
  }

  player.Set(kFireLevel, level + 1);
  command.Reply(Join("\r\n【升级成功】\r\n装备异火：", *fire, "\r\n异火等级：LV", level + 1,
                     "\r\n剩余火源：", inventory.Count(kFireSource),
                     "火源\r\n<可用指令>\r\n查看异火"));
}

// Turns count fires into count times the catalogue value in fire source: three fires worth 200
// each would give 600.
void Refine(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadCount = "\r\n淬炼数量有误，最小值为1！";
  const std::string_view fire = fields.first;
  const Catalogue catalogue(command.store());
  const Number value = catalogue.Value(kFireSourceValue, fire);
  // A value of 0 is accepted, only a negative one is refused.
  if (!catalogue.IsFire(fire) || value < 0) {
    return command.Reply(Join("\r\n该火焰", EchoInBrackets(fire), "无法淬炼！"));
  }
  const Number count = ToAmount(fields.rest);
  if (count < 1) return command.Reply(kBadCount);
  Inventory inventory = command.player().inventory();
  if (inventory.Count(fire) < count) return command.Reply("\r\n淬炼数量不足！");
  // An overflowing product, or a gain the bag cannot hold, must be caught before the fires are
  // removed, or they would be lost for nothing.
  const auto gain = CheckedMultiply(value, count);
  if (!gain || !inventory.HasRoomFor(kFireSource, *gain)) return command.Reply(kBadCount);

  inventory.Add(fire, -count);
  const Number fire_source = inventory.Add(kFireSource, *gain);
  command.Reply(Join("\r\n【淬炼成功】\r\n淬炼火焰：【", fire, "】*", count, "\r\n获得火源：",
                     *gain, "\r\n剩余火源：", fire_source));
}

void ShowFurnace(Command& command) {
  const Inventory inventory = command.player().inventory();
  std::vector<std::string> lines;
  // Walks the catalogue rather than the bag, so the lines follow catalogue order and fires he does
  // not hold are left out.
  for (const std::string& fire : Catalogue(command.store()).Names(kFireCatalogue)) {
    const Number count = inventory.Count(fire);
    if (count > 0) lines.push_back(Join("【", fire, "】*", count));
  }
  command.Reply(Join("\r\n      ★异 火 炉★\r\n", JoinWith("\r\n", lines),
                     "\r\n----------------\r\n<可用指令>\r\n装备异火+异火名\r\n淬炼+异火名*数量"));
}

void Equip(Command& command, std::string_view fire) {
  Player player = command.player();
  // Without this check, equipping the same fire again would use up a spare one.
  if (fire == player.Get(kEquippedFire)) return command.Reply("\r\n您已装备该火焰！");
  // The catalogue test comes first, so Spend is not reached for a name that is not a fire and
  // cannot take some other item.
  if (!Catalogue(command.store()).IsFire(fire) || !player.inventory().Spend(fire)) {
    return command.Reply(Join("\r\n该火焰", EchoInBrackets(fire), "名称错误或未获得该异火！"));
  }

  ReplaceEquippedFire(player, fire);
  // Brew refuses an alchemist whose kFlame is kNone, so this also supplies that tool.
  if (player.IsAlchemist()) player.Set(kFlame, fire);
  command.Reply(Join("\r\n【装备成功】\r\n您已装备火焰【", fire, "】！"));
}

void ShowEquippedFire(Command& command) {
  const Player player = command.player();
  const auto fire = EquippedFire(player);
  if (!fire) return command.Reply(kNoFireEquipped);

  const Number level = EffectiveFireLevel(player.Get(kFireLevel));
  command.Reply(Join("\r\n异火名称：", *fire, "\r\n异火等级：LV", level, "\r\n加成效果：",
                     FireBonus(*fire, level), "%\r\n升级要求：", UpgradeCost(level), "火源"));
}

// The member filled in decides what a handler receives: the command alone, the text after the
// word, or that text split into fields.
constexpr CommandRow kFireCommands[] = {
    {.word = "异火升级", .alone = Upgrade},          {.word = "异火炉", .alone = ShowFurnace},
    {.word = "查看异火", .alone = ShowEquippedFire}, {.word = "淬炼", .with_fields = Refine},
    {.word = "装备异火", .with_text = Equip},
};

}  // namespace

void HandleAlienFire(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kFireCommands);
}

}  // namespace xinghe
