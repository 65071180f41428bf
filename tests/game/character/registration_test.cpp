#include "support/game_test.h"

namespace xinghe {
namespace {

constexpr char kBadName[] = "您的注册名不符合要求，请限制在2至6个字以内。";
constexpr char kBlacklisted[] = "您已被列入注册黑名单，请联系管理员解决！";
constexpr char kTaken[] = "该注册名已被注册，换一个吧！";

class Registration : public GameTest {
 protected:
  TestPlayer newcomer = Stranger("200002");
};

TEST_F(Registration, CreatesTheCharacterInAFreedSlotAndStartsTheTutorial) {
  NewPlayer("甲"), NewPlayer("乙"), NewPlayer("丙");
  Store(TextField{kRegistry}, "2", kNone);
  WillRoll({117, 999});
  EXPECT_THAT(newcomer.Say("注册+萧 　炎+女"),
              AnswersExactly("【角色创建成功！】\r\nTo：萧炎\r\n☆称  号：无\r\n☆资  质：顶级"
                             "\r\n☆攻击力：100\r\n☆防御力：50\r\n☆斗气值：40/40"
                             "\r\n☆灵魂力：117/117\r\n☆生命值：400/400\r\n☆斗  技：无|无|无|无"
                             "\r\n----------------"
                             "\r\n<新手指导>\r\n若您熟悉游戏操作，可发送 退出指导"
                             "\r\n欢迎您加入星河世界，祝您早日成为星河强者！"
                             "在这里，每天可以通过签到获取金币\r\n发送 签到"));
  EXPECT_EQ(platform.dice.ranges, (decltype(platform.dice.ranges){{80, 120}, {0, 999}}));
  EXPECT_EQ(Stored(TextField{kRegistry}, "2"), newcomer.id());
  EXPECT_EQ(newcomer.Get(kGender), "女");
  EXPECT_EQ(newcomer.Get(kInTutorial), kTrue);
  EXPECT_EQ(newcomer.Count("复活石"), 10);
}

TEST_F(Registration, TakesNamesOfTwoToTwelveBytes) {
  Number id = 300000;
  for (const char* name : {"炎", "ab", "一二三四五六", "男女", "a-[b]=c"}) {
    const TestPlayer player = Stranger(ToText(++id));
    player.Say(Join("注册", name, "男"));
    EXPECT_EQ(player.Get(kName), name);
  }
}

TEST_F(Registration, ARefusalWritesNothing) {
  NewPlayer("萧炎");
  const auto before = Files();
  for (const char* name : {"", "a", "  ", " a", "　", "一二三四五六a", "一二三四五六 ", "萧\r\n炎",
                           "a\tb", "ab\x81 "}) {
    EXPECT_THAT(newcomer.Say(Join("注册", name, "男")), AnswersExactly(kBadName)) << name;
  }
  EXPECT_THAT(newcomer.Say("注册萧 炎女"), AnswersExactly(kTaken));
  EXPECT_THAT(newcomer.Say("我要注册薰儿女"), IsSilent());
  EXPECT_EQ(Files(), before);
}

TEST_F(Registration, WithoutAGenderReviewModeGivesARandomName) {
  NewPlayer("00000");
  EXPECT_THAT(newcomer.Say("注册"), AnswersExactly(kTaken));

  WillRoll({9, 10, 35, 36, 61});
  const Response card = newcomer.Say("注册萧炎");
  ASSERT_THAT(card, Answers("To：9azAZ\r\n"));
  EXPECT_THAT(card.answers[0], testing::EndsWith("----------------\r\n欢迎您加入星河世界，"
                                                 "祝您早日成为星河强者！"
                                                 "在这里，每天可以通过签到获取金币"));
  EXPECT_EQ(newcomer.Get(kGender), "男");
  EXPECT_EQ(newcomer.Get(kInTutorial), kTrue);

  Store(kReviewMode, kFalse);
  EXPECT_THAT(Stranger().Say("注册薰儿"),
              AnswersExactly("注册格式：\r\n发送[注册+游戏名+男/女]即可加入星河问道文字游戏，"
                             "如：注册萧炎男"));
}

TEST_F(Registration, TheBlacklistBarsWholeIdsWhileItIsOn) {
  Store(kBlacklist, "200002|555555|");
  Store(kBlacklistSwitch, 1);
  EXPECT_THAT(newcomer.Say("注册萧炎男"), AnswersExactly(kBlacklisted));
  EXPECT_THAT(newcomer.Say("注册"), AnswersExactly(kBlacklisted));
  EXPECT_THAT(newcomer.Say("注册男"), AnswersExactly(kBadName));
  EXPECT_THAT(Stranger("00002").Say("注册薰儿女"), Answers("角色创建成功"));

  Store(kBlacklistSwitch, 0);
  EXPECT_THAT(newcomer.Say("注册萧炎男"), Answers("角色创建成功"));
}

}  // namespace
}  // namespace xinghe
