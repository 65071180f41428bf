/*
 * Asks for the descriptions of pills, fires, materials and skills by name. Samples fix the exact
 * wording, and two loops go through the default tables.
 */
#include "game/items/refusals.h"
#include "store/tables/alchemy.h"
#include "store/tables/skills.h"

namespace xinghe {
namespace {

using ItemDescriptions = GameTest;

TEST_F(ItemDescriptions, AnswerAnExactNameOnly) {
  const auto xiao = NewPlayer("萧炎");
  const std::string material = "：炼制丹药的材料之一，可在情报收集处查看此物品详细信息。";
  EXPECT_THAT(xiao.Say("查看凝血散"), Replies("\r\n凝血散：一品丹药，恢复血量350点。"));
  EXPECT_THAT(xiao.Say("查看仙灵之火"), Replies("\r\n仙灵之火仙界之火，攻击力加成100%。"));
  EXPECT_THAT(xiao.Say("查看龙晶"), Replies("\r\n龙晶" + material));
  EXPECT_THAT(xiao.Say("查看九阶风系魔核"),
              Replies("\r\n九阶风系魔核" + material + "加入迦南内院后魔核会发挥出更大的作用。"));
  // A trailing space is enough to get no answer.
  ExpectRefusals(*this, xiao, {{"查看", ""}, {"查看凝血散 ", ""}, {"查看净化源石", ""}});
}

TEST_F(ItemDescriptions, CoverEveryPillAndSkill) {
  const auto xiao = NewPlayer("萧炎");
  // A pill added to the table without a description of its own fails here, and the next loop does
  // the same for skills.
  for (const DefaultPill& pill : kDefaultPills) {
    EXPECT_THAT(xiao.Say(Join("查看", pill.name)), Answers(Join(pill.name, "：")));
  }
  for (const DefaultSkill& skill : kDefaultSkills) {
    EXPECT_THAT(xiao.Say(Join("查看", skill.name)), Answers(Join(skill.name, "：")));
  }
}

}  // namespace
}  // namespace xinghe
