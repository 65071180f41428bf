// The alchemist's craft: looking at a recipe (凝血散丹方), brewing (炼制凝血散) and the overview
// (炼药).
#include <algorithm>
#include <optional>
#include <vector>

#include "game/items/brewing_chance.h"
#include "game/items/handlers.h"
#include "game/items/pill_catalogue.h"
#include "game/model/alchemist.h"
#include "game/model/catalogue.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/skills.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Answers three alchemy messages: a recipe lookup, a brewing attempt and a summary of the
// alchemist's grade, tools and learnt recipes. HandleAlchemy picks the path from the message text.
// Brewing goes through its refusals before it changes anything, then takes materials and soul,
// rolls through AttemptBrewing and hands over either the pill or dregs. The tier table sets the
// soul cost, while the stored grade limits which tiers may be brewed and rises when a pill one
// tier above it succeeds.
struct Tier {
  Number number;
  std::string_view word;
  // Taken for each attempt, whether or not the brewing succeeds.
  Number soul_cost;
};

// The tenth row leaves out its word, which stays an empty view, so a recipe reply for that tier
// opens directly with 丹药.
constexpr Tier kTiers[] = {
    {.number = 1, .word = "一阶", .soul_cost = 5},
    {.number = 2, .word = "二阶", .soul_cost = 10},
    {.number = 3, .word = "三阶", .soul_cost = 20},
    {.number = 4, .word = "四阶", .soul_cost = 50},
    {.number = 5, .word = "五阶", .soul_cost = 200},
    {.number = 6, .word = "六阶", .soul_cost = 500},
    {.number = 7, .word = "七阶", .soul_cost = 1000},
    {.number = 8, .word = "八阶", .soul_cost = 5000},
    {.number = 9, .word = "九阶", .soul_cost = 10000},
    {.number = 10, .soul_cost = 30000},
};

// A tier outside the table has no word and costs nothing.
Tier TierOf(const BrewablePill& pill) {
  const Tier* tier = FindRow(kTiers, &Tier::number, pill.tier);
  return tier ? *tier : Tier{};
}

// One above his grade: brewing a pill of this tier is what promotes him.
Number HighestTierOf(const Player& player) {
  const std::string grade = player.Get(kAlchemistGrade);
  const Number rank = RankOfGrade(grade);
  // Rank 2 gives 3, and kNone gives 1, so a beginner starts with first-tier pills. A grade that is
  // neither ranked nor kNone gives 0, which makes Brew refuse a pill of tier 1 or above.
  return rank > 0 || grade == kNone ? rank + 1 : 0;
}

// Nothing unless `name` is exactly a pill whose recipe he has learnt.
std::optional<BrewablePill> FindLearntPill(const Player& player, std::string_view name) {
  const std::vector<BrewablePill> pills = BrewablePills(player.store());
  const BrewablePill* pill = FindRow(pills, &BrewablePill::name, name);
  if (!pill || !KnowsRecipe(player, name)) return std::nullopt;
  // Returned as a copy, because the row found lies in the local vector.
  return *pill;
}

// The rest of the keyword chain sees the name alone, so 查看凝血散丹方 also describes the pill. A
// fight word is never passed on like that: it would fight without being counted against spam.
void ShowRecipe(Command& command, const std::string& name) {
  if (!Includes(kFightWords, name)) command.ReplaceMessage(name);
  if (!LooksLikePillName(command.store(), name)) {
    return command.Reply("\r\n【指令错误】\r\n请确认输入丹药名是否正确！");
  }
  const auto pill = FindLearntPill(command.player(), name);
  if (!pill) return command.Reply("\r\n您还未拥有该丹药的丹方，无法查看炼制材料！");

  command.Reply(Join("\r\n", TierOf(*pill).word, "丹药：\r\n炼制材料：\r\n", name, "=",
                     Catalogue(command.store()).RecipeText(name)));
}

// Empty if he has both.
std::string MissingTools(const Player& player) {
  std::vector<std::string_view> missing;
  if (player.Get(kFlame) == kNone) missing.push_back("火焰");
  if (player.Get(kCauldron) == kNone) missing.push_back("药鼎");
  // With both missing this gives 火焰与药鼎, which Brew sets into its refusal.
  return JoinWith("与", missing);
}

// Takes all the materials, or none if one is short or the recipe cannot be read.
bool SpendIngredients(Inventory inventory, std::string_view recipe) {
  const auto ingredients = ParseRecipe(recipe);
  const auto is_short = [&](const auto& need) { return inventory.Count(need.first) < need.second; };
  // The counts are checked before the first Add, so a shortage in the last material cannot leave
  // the earlier ones spent.
  if (!ingredients || std::ranges::any_of(*ingredients, is_short)) return false;
  for (const auto& [material, count] : *ingredients) inventory.Add(material, -count);
  return true;
}

// The chance passed in is already raised by this attempt, so the reply shows what the next brewing
// will have.
void YieldPill(Command& command, const BrewablePill& pill, Number chance) {
  Player player = command.player();
  const std::string& name = pill.name;
  player.inventory().Add(name);
  // Decided before the grade is written, since HighestTierOf reads that grade and would give a
  // higher tier afterwards. The bounds keep tier - 1 inside kAlchemistGrades, as HighestTierOf can
  // give 0 for an unknown grade or go one past the last.
  const bool is_promoted = pill.tier == HighestTierOf(player) && pill.tier >= 1 &&
                           pill.tier <= std::ssize(kAlchemistGrades);
  std::string promotion;
  if (is_promoted) {
    player.Set(kAlchemistGrade, kAlchemistGrades[pill.tier - 1]);
    promotion = Join("\r\n恭喜您成功晋升为[", player.Get(kAlchemistGrade), "]！");
  }

  std::string progress;
  // Below the ceiling the full 5 points were gained, for example 90 to 95. At 100 the gain may
  // have been cut short, so the reply names no increase.
  if (chance < kCertainBrewingChance) {
    progress = Join("丹方", name, "炼制成功率提高5%\r\n当前",
                    is_promoted ? Join(name, "炼制") : Join("炼制", name), "成功率：", chance, "%");
  } else {
    progress = Join("当前", is_promoted ? name : Join("丹方", name, "炼制"), "成功率：", chance,
                    "%\r\n<注>可炼制更高品阶的丹药晋升丹品哦");
  }
  command.Reply(Join("\r\n炼制成功！", promotion, "\r\n获得[", name, "]*1\r\n----------------\r\n",
                     progress));
}

// The materials and soul are already gone by now. The chance is again the raised one: a failure at
// 5 shows 6, and the line about the 1% gain is dropped at 100.
void YieldDregs(Command& command, std::string_view pill, Number chance) {
  command.player().inventory().Add("药渣");
  command.Reply(Join("\r\n炼制失败！\r\n获得[药渣]*1\r\n----------------",
                     chance < kCertainBrewingChance ? Join("\r\n炼制", pill, "提高1%") : "",
                     "\r\n当前", pill, "成功率：", chance, "%"));
}

void Brew(Command& command, std::string_view name) {
  Player player = command.player();
  if (!player.IsAlchemist()) {
    return command.Reply(
        "\r\n【操作失败】\r\n您不是炼药师，无法炼制丹药！"
        "\r\n<注>在交易场所可以请炼药师帮助炼制丹药哦！");
  }
  if (!LooksLikePillName(command.store(), name)) {
    return command.Reply("\r\n【指令错误】\r\n请检查丹药名称是否正确！");
  }
  if (const std::string tools = MissingTools(player); !tools.empty()) {
    return command.Reply(Join("\r\n缺少炼药", tools, "，无法炼药！"));
  }
  const auto pill = FindLearntPill(player, name);
  if (!pill) return command.Reply("\r\n您还未获得该丹药的丹方，无法炼制该丹药哦！");
  if (pill->tier > HighestTierOf(player)) {
    return command.Reply("\r\n丹药品阶过高，无法炼制，炼药的能力也是要循序渐进噢！");
  }
  const Number cost = TierOf(*pill).soul_cost;
  // Soul is checked here but taken only once the materials are, so an attempt stopped for lack of
  // materials costs no soul.
  if (player.Get(kSoul) < cost) {
    return command.Reply(
        Join("\r\n【无法炼制】\r\n灵魂力不足，炼制该丹药需消耗", cost, "点灵魂力"));
  }
  const std::string recipe = Catalogue(command.store()).RecipeText(name);
  if (!SpendIngredients(player.inventory(), recipe)) {
    return command.Reply(Join("\r\n炼药原材料不足！\r\n", name, "=", recipe));
  }

  player.Add(kSoul, -cost);
  const BrewingAttempt attempt = AttemptBrewing(command, name);
  if (attempt.has_succeeded) return YieldPill(command, *pill, attempt.new_chance);
  YieldDregs(command, name, attempt.new_chance);
}

// The rest of the keyword chain, and the owner's button triggers, see the list of recipes.
void ShowOverview(Command& command) {
  const Player player = command.player();
  if (!player.IsAlchemist()) return command.Reply("\r\n您不是炼药师，无法查看该界面！");

  std::vector<std::string> learnt;
  for (const BrewablePill& pill : BrewablePills(command.store())) {
    if (KnowsRecipe(player, pill.name)) learnt.push_back(pill.name);
  }
  const std::string recipes = JoinWith("|", learnt);
  command.ReplaceMessage(recipes);
  command.Reply(Join("\r\n----------------\r\n当前丹品：", player.Get(kAlchemistGrade),
                     "\r\n火    焰：", player.Get(kFlame), "\r\n药    鼎：", player.Get(kCauldron),
                     "\r\n----------------\r\n已拥有丹方：\r\n", recipes,
                     "\r\n----------------\r\n<可用指令>\r\n查看+丹药名\r\n炼制+丹药名"));
}

}  // namespace

void HandleAlchemy(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;

  const std::string& message = command.message();
  // The message must end in 丹方, and this test comes first, so text that also starts with 炼制 is
  // read as a recipe lookup. The name goes on as its own string because ShowRecipe replaces the
  // message it was cut from.
  if (const auto halves = SplitAtLast(message, "丹方"); halves && halves->after.empty()) {
    return ShowRecipe(command, std::string(halves->before));
  }
  if (const auto name = TextAfterPrefix(message, "炼制")) return Brew(command, *name);
  if (message == "炼药") return ShowOverview(command);
}

}  // namespace xinghe
