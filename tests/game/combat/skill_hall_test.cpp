#include "support/game_test.h"

namespace xinghe {
namespace {

class SkillHall : public GameTest {
 protected:
  void FillSlots() {
    for (const TextField slot : kSkillSlots) xiao.With(slot, "吸掌");
  }

  TestPlayer xiao = NewPlayer("萧炎").With(kLocation, "斗气阁");
};

TEST_F(SkillHall, OffersAndTeachesOnlyItsOwnSkillsAndOnlyThere) {
  EXPECT_THAT(xiao.Say("进入斗气阁"),
              Replies("\r\n----------------\r\n萧炎，世界很大，人生才刚刚开始！"
                      "\r\n[碎石掌]-黄阶中级\r\n[爆步]-玄阶中级"
                      "\r\n<可用指令>\r\n学习斗技碎石掌\r\n学习斗技爆步"));
  EXPECT_THAT(xiao.Say("学习斗技大地罡炎"), IsSilent());
  xiao.With(kLocation, "府邸");
  EXPECT_THAT(xiao.Say("进入斗气阁"), IsSilent());
  EXPECT_THAT(xiao.Say("学习斗技爆步"), IsSilent());
  EXPECT_EQ(xiao.Get(kSkillBooks), "");
}

TEST_F(SkillHall, ALessonFillsTheLowestFreeSlotForFree) {
  xiao.With(kSoul, 50).With(kSkillSlots[0], "");
  EXPECT_THAT(xiao.Say("学习斗技爆步"), Replies("\r\n【学习成功】\r\n恭喜您获得新斗技[爆步]"
                                                "\r\n斗技已自动装备，可发送[个人属性]查看"));
  EXPECT_THAT(xiao.Say("学习斗技爆步"),
              Replies("\r\n【无法学习】\r\n您已学习过此技能，请勿重复操作！"));
  EXPECT_EQ(xiao.Get(kSkillSlots[1]), "爆步");
  EXPECT_EQ(xiao.Get(kSkillSlots[2]), kNone);
  EXPECT_EQ(xiao.Get(kSkillBooks), "爆步|");
  EXPECT_EQ(xiao.Get(kSoul), 50);
}

TEST_F(SkillHall, TheBookIsKeptWhenTheSkillCannotBeEquipped) {
  EXPECT_THAT(xiao.With(kSoul, 49).Say("学习斗技碎石掌"),
              Replies("\r\n【无法学习】\r\n您的灵魂力不足，暂时无法学习，斗技已放入背包。"));
  EXPECT_EQ(xiao.Get(kSkillSlots[0]), kNone);
  FillSlots();
  EXPECT_THAT(xiao.Say("学习斗技爆步"),
              Replies("\r\n【无法学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再学习吧！"));
  EXPECT_EQ(xiao.Get(kSkillBooks), "碎石掌|爆步|");
}

TEST_F(SkillHall, EquippingCostsSoulPowerEachTime) {
  FillSlots();
  xiao.With(kLocation, "府邸").With(kSkillBooks, "爆步|").With(kSoul, 400);
  EXPECT_THAT(xiao.Say("装备斗技爆步"),
              Replies("\r\n【装备学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再装备吧！"));
  EXPECT_THAT(xiao.Say("舍弃斗技3"), Replies("\r\n【舍弃成功】\r\n您已舍弃斗技-吸掌"));
  EXPECT_THAT(xiao.Say("舍弃斗技3"), Replies("\r\n【舍弃成功】\r\n您已舍弃斗技-无"));
  EXPECT_THAT(xiao.Say("装备斗技爆步"), Replies("\r\n【装备成功】\r\n您已装备新斗技[爆步]"
                                                "\r\n斗技已装备，可发送[个人属性]查看"));
  EXPECT_EQ(xiao.Get(kSoul), 200);

  xiao.Say("舍弃斗技3");
  xiao.Say("装备斗技爆步");
  EXPECT_EQ(xiao.Get(kSkillSlots[2]), "爆步");
  EXPECT_EQ(xiao.Get(kSoul), 0);
}

TEST_F(SkillHall, ARefusalChangesNothing) {
  xiao.With(kSkillBooks, "爆步|吸掌|自创斗技|").With(kSkillSlots[3], "吸掌").With(kSoul, 199);
  constexpr char kFormat[] = "\r\n装备斗技格式：\r\n装备斗技+斗技名\r\n如：装备斗技爆步";
  const std::pair<const char*, const char*> cases[] = {
      {"装备斗技", kFormat},
      {"装备斗技爆", kFormat},
      {"装备斗技八极崩", "\r\n您还未获得该斗技，无法装备！"},
      {"装备斗技自创斗技", "\r\n斗技名错误！"},
      {"装备斗技爆步|", "\r\n斗技名错误！"},
      {"装备斗技吸掌", "\r\n您已装备该斗技，无需再次装备。"},
      {"装备斗技爆步", "\r\n【无法装备】\r\n您的灵魂力不足，暂时无法学习。"},
  };
  const auto before = Files();
  for (const auto& [message, answer] : cases) {
    EXPECT_THAT(xiao.Say(message), Replies(answer)) << message;
  }
  for (const char* message : {"舍弃斗技", "舍弃斗技5", "舍弃斗技44"}) {
    EXPECT_THAT(xiao.Say(message), IsSilent()) << message;
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(SkillHall, ServesTheMeditatingButNotTheDead) {
  EXPECT_THAT(xiao.With(kMeditationState, 1).Say("舍弃斗技1"), Answers("【舍弃成功】"));
  EXPECT_THAT(xiao.With(kLifeState, 2).With(kDeathTime, Now()).Say("舍弃斗技1"),
              Replies("\r\n【无法操作】\r\n复活剩余时间：300\r\n发送[复活]消耗复活石直接复活"));
}

}  // namespace
}  // namespace xinghe
