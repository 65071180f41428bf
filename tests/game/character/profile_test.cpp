/*
 * Pins the exact text of the three views a player has of his own character: status, attributes and
 * realm. Each test writes fields into his record, sends the word and compares the card, so a
 * changed label or line order fails here.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class ProfileViews : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kMeditationState, 1);
};

TEST_F(ProfileViews, StatusNamesHisHomeAndTellsABeastFireApart) {
  xiao.With(kVipLevel, 2).With(kExperience, 90).With(kCareer, kAlchemist).With(kTitle, "咸鱼玩家");
  // The gold is beyond 32 bits and must be printed whole.
  xiao.With(kKillPoints, 3).With(kGold, 5'000'000'000).With(kPoints, 7);
  EXPECT_THAT(xiao.Say("个人信息"),
              AnswersExactly("★==个人信息==★\r\nTo：萧炎\r\n☆VIP等级：2\r\n☆等  级：LV1"
                             "\r\n☆经验值：90/100\r\n☆称  号：咸鱼玩家\r\n☆异  火：无"
                             "\r\n☆境  界：一段斗气\r\n☆丹  品：无\r\n☆职  业：炼药师"
                             "\r\n☆杀  戮：3\r\n☆金  币：5000000000\r\n☆点  券：7"
                             "\r\n☆位  置：山崖之巅"));
  // 海魔炎 changes the label from 异火 to 兽火, and the place 府邸 is shown with its owner's name in front.
  EXPECT_THAT(xiao.With(kEquippedFire, "海魔炎").With(kLocation, "府邸").Say("个人信息"),
              testing::AllOf(Answers("☆兽  火：海魔炎"), Answers("☆位  置：萧炎府邸")));
  EXPECT_THAT(xiao.Say("个人信息 "), IsSilent());
}

TEST_F(ProfileViews, AttributesListStatsAndSkills) {
  // Index 1 is the second slot, so the card must read 无|吸掌|无|无.
  xiao.With(kQi, 1).With(kHealth, 2).With(kSoul, 3).With(kSkillSlots[1], "吸掌");
  EXPECT_THAT(xiao.Say("个人属性"),
              AnswersExactly("★==个人属性==★\r\nTo：萧炎\r\n☆性  别：男\r\n☆资  质：普通"
                             "\r\n☆属  性：金\r\n☆攻击力：100\r\n☆防御力：50\r\n☆斗气值：1/40"
                             "\r\n☆生命值：2/400\r\n☆灵魂力：3/100\r\n☆斗  技：无|吸掌|无|无"));
}

TEST_F(ProfileViews, RealmTellsHowFarTheNextLevelIs) {
  EXPECT_THAT(xiao.With(kExperience, 90).Say("查看境界"),
              AnswersExactly("★==境界信息==★\r\nTo：萧炎\r\n☆境  界：一段斗气"
                             "\r\n经验值：90/100\r\n还差10经验升级！"));
  // With 100 of 100 nothing is missing, and the prompt to level up replaces the remainder.
  EXPECT_THAT(xiao.With(kExperience, 100).Say("查看境界"),
              Answers("100/100\r\n发送[升级/突破境界]提升等级吧"));
}

}  // namespace
}  // namespace xinghe
