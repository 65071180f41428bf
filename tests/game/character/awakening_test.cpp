/*
 * Checks who may awaken a divine skill, what it grants, and that each of the five possible skills
 * exists in the catalogue.
 */
#include "game/model/catalogue.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using Awakening = GameTest;

TEST_F(Awakening, TakesTheTopAptitudeAndComesOnce) {
  auto xiao = NewPlayer("萧炎").With(kAttack, 3'000'000'000);
  EXPECT_THAT(xiao.With(kAptitude, "高级").Say("觉醒神通"), Replies("\r\n您不是顶级资质！"));
  WillRoll({2});
  EXPECT_THAT(xiao.With(kAptitude, "顶级").Say("觉醒神通"),
              Replies("\r\n恭喜您觉醒伴生神通\r\n您觉醒的神通是:引星入命"
                      "\r\n觉醒伴生神通增加攻击力10万！"));
  // The aptitude is too low again, yet the answer is about the earlier awakening, so that check
  // comes first.
  EXPECT_THAT(xiao.With(kAptitude, "废材").Say("觉醒神通"), Replies("\r\n您已经觉醒神通了！"));
  EXPECT_EQ(xiao.Get(kAttack), 3'000'100'000);
  EXPECT_EQ(xiao.Get(kSkillBooks), "");
}

TEST_F(Awakening, EveryDivineSkillIsInTheCatalogue) {
  Number roll = 0;
  // The list follows the rolls 1 to 5. The slot starts occupied, which shows that the new skill
  // replaces the old one.
  for (const char* skill : {"万剑决", "引星入命", "主神领域", "异火亘古尺", "天冥修罗手"}) {
    auto player = NewPlayer(skill).With(kAptitude, "顶级").With(kSkillSlots[0], "吸掌");
    WillRoll({++roll});
    player.Say("觉醒神通");
    EXPECT_EQ(player.Get(kSkillSlots[0]), skill);
    WithStore([&](GameStore& store) { EXPECT_TRUE(Catalogue(store).FindSkill(skill)) << skill; });
  }
}

}  // namespace
}  // namespace xinghe
