// 黄泉领悟: soul power spent at the stele for a chance of one of its three skills.
#include "game/character/handlers.h"
#include "game/model/rolls.h"
#include "game/model/skills.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kInsightSoulCost = 20'000;
constexpr Range kSoulForKnownSkill = {500, 1000};

struct Insight {
  Number up_to;
  std::string_view skill;  // Empty for a failure.
};

constexpr Range kInsightRoll = {1, 12};
// Each up_to is the last roll of its band, so the rows must ascend and end at the top of
// kInsightRoll. Of the twelve rolls, 1 gives the first skill, 2 and 3 the second, 4 to 6 the
// third, and 7 to 12 fail.
constexpr Insight kInsights[] = {
    {.up_to = 1, .skill = "黄泉天怒"},
    {.up_to = 3, .skill = "黄泉掌"},
    {.up_to = 6, .skill = "黄泉指"},
    {.up_to = 12},
};

}  // namespace

void HandleNetherInsight(Command& command) {
  Player player = command.player();
  if (!player.IsAt("黄泉石碑")) return;
  if (player.Get(kSoul) < kInsightSoulCost) return command.Reply("\r\n灵魂力不足！");

  // Paid before the roll, so a failure costs as much as a success. Exactly 20,000 is enough.
  player.Add(kSoul, -kInsightSoulCost);
  const std::string cost = Join("\r\n消耗灵魂：", kInsightSoulCost);
  const std::string_view skill = BandOf(kInsights, Roll(command, kInsightRoll)).skill;
  if (skill.empty()) return command.Reply(Join("\r\n【领悟失败】", cost));

  // A skill he owns gives no second book. It raises the maximum of his soul power instead, not the
  // current amount that he has just spent.
  if (OwnsSkill(player, skill)) {
    const Number gain = Roll(command, kSoulForKnownSkill);
    player.Add(kMaxSoul, gain);
    command.Reply(Join("\r\n【领悟成功】\r\n灵魂上限：+", gain, cost, "\r\n可发送[个人属性]查看"));
  } else {
    AddSkillBook(player, skill);
    command.Reply(Join("\r\n【领悟成功】\r\n获得斗技：", skill, cost,
                       "\r\n斗技已放入纳戒斗技\r\n可发送[纳戒斗技]查看"));
  }
}

}  // namespace xinghe
