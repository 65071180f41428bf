/*
 * Registers strangers through chat and checks the card they get, the names allowed, and how a name
 * counts as taken. A new player fills the first free slot of the numbered registry, and names are
 * compared only with those of players found by walking it, which is why several tests edit slots
 * and name records directly. Refusals are compared with a snapshot of the files to show that they
 * leave no trace. The rest covers messages without a gender and the blacklist.
 */
#include "support/game_test.h"
#include "text/edit.h"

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
  // Frees the middle one of three slots; the newcomer must land there and not behind the third.
  Store(TextField{kRegistry}, "2", kNone);
  WillRoll({117, 999});
  // Plus signs and spaces of both widths are dropped from the name, leaving 萧炎.
  EXPECT_THAT(newcomer.Say("注册+萧 　炎+女"),
              AnswersExactly("【角色创建成功！】\r\nTo：萧炎\r\n☆称  号：无\r\n☆资  质：顶级"
                             "\r\n☆攻击力：100\r\n☆防御力：50\r\n☆斗气值：40/40"
                             "\r\n☆灵魂力：117/117\r\n☆生命值：400/400\r\n☆斗  技：无|无|无|无"
                             "\r\n----------------"
                             "\r\n<新手指导>\r\n若您熟悉游戏操作，可发送 退出指导"
                             "\r\n欢迎您加入星河世界，祝您早日成为星河强者！"
                             "在这里，每天可以通过签到获取金币\r\n发送 签到"));
  // The order of the draws matters: the first, 117, becomes the soul power and the second, 999,
  // the talent.
  EXPECT_EQ(platform.dice.ranges, (decltype(platform.dice.ranges){{80, 120}, {0, 999}}));
  EXPECT_EQ(Stored(TextField{kRegistry}, "2"), newcomer.id());
  EXPECT_EQ(newcomer.Get(kGender), "女");
  EXPECT_EQ(newcomer.Get(kInTutorial), kTrue);
  EXPECT_EQ(newcomer.Count("复活石"), 10);
}

TEST_F(Registration, TakesNamesOfTwoToTwelveBytes) {
  Number id = 300000;
  // Lengths are in GBK bytes, two for a Chinese character, so 炎 is the shortest and six characters
  // the longest. 男女 shows that only the final character is read as the gender, and the last name
  // carries the punctuation of the ini format.
  for (const char* name : {"炎", "ab", "一二三四五六", "男女", "a-[b]=c"}) {
    const TestPlayer player = Stranger(ToText(++id));
    player.Say(Join("注册", name, "男"));
    EXPECT_EQ(player.Get(kName), name);
  }
}

TEST_F(Registration, ARefusalWritesNothing) {
  NewPlayer("萧炎");
  const auto before = Files();
  // The limits hold both with and without spaces: " a" has two bytes but only one remains, and six
  // characters plus a space make 13. Control characters and a broken GBK pair are refused too.
  for (const char* name : {"", "a", "  ", " a", "　", "一二三四五六a", "一二三四五六 ", "萧\r\n炎",
                           "a\tb", "ab\x81 "}) {
    EXPECT_THAT(newcomer.Say(Join("注册", name, "男")), AnswersExactly(kBadName)) << name;
  }
  EXPECT_THAT(newcomer.Say("注册萧 炎女"), AnswersExactly(kTaken));
  EXPECT_THAT(newcomer.Say("我要注册薰儿女"), IsSilent());
  EXPECT_EQ(Files(), before);
}

// Only the players of the registry hold names, each the name that his record reads as.
TEST_F(Registration, ANameIsTakenOnlyByAPlayerOfTheRegistry) {
  const auto xiao = NewPlayer("萧炎").With("改名卡", 1);
  NewPlayer("薰儿");
  const auto medusa = NewPlayer("美杜莎");
  // Five freed slots, then the end of the registry, after which 美杜莎 stands.
  for (int slot = 2; slot <= 6; ++slot) Store(TextField{kRegistry}, ToText(slot), kNone);
  Store(TextField{kRegistry}, "7", "-");
  Store(TextField{kRegistry}, "8", medusa.id());
  Store(kName, "300001", "林动");
  // A line above his own gives 萧炎 another name, and a second section of names counts for
  // nothing.
  const Path file = DataFolder() / u"玩家信息.ini";
  WriteWholeFile(file,
                 ReplaceAll(ReadWholeFile(file), "[注册名]\r\n", "[注册名]\r\n100001=萧薰\r\n") +
                     "[注册名]\r\n100001=古薰\r\n");

  // Each attempt comes from a fresh id, so the outcome depends on the name alone.
  Number id = 200100;
  const auto register_as = [&](std::string_view name) {
    return Stranger(ToText(++id)).Say(Join("注册", name, "女"));
  };
  // These five fill slots 2 to 6 exactly, leaving slot 7 as the end and 美杜莎 still out of reach
  // behind it.
  for (const char* name : {"薰儿", "美杜莎", "林动", "萧炎", "古薰"}) {
    EXPECT_THAT(register_as(name), Answers("角色创建成功")) << name;
  }
  for (const char* name : {"萧薰", "薰儿", "古薰"}) {
    EXPECT_THAT(register_as(name), AnswersExactly(kTaken)) << name;
  }

  // A new name frees the old one at once. The newcomer fills the end of the registry, which then
  // reaches 美杜莎, whom the owner renames.
  EXPECT_THAT(xiao.Say("改名萧战"), Answers("改名成功"));
  EXPECT_THAT(register_as("萧薰"), Answers("角色创建成功"));
  EXPECT_THAT(register_as("萧战"), AnswersExactly(kTaken));
  medusa.With(kName, "云韵");
  EXPECT_THAT(register_as("云韵"), AnswersExactly(kTaken));
}

TEST_F(Registration, WithoutAGenderReviewModeGivesARandomName) {
  // Without queued rolls the dice give their lowest value, so the random name is five zeros and
  // collides with this player.
  NewPlayer("00000");
  EXPECT_THAT(newcomer.Say("注册"), AnswersExactly(kTaken));

  // The digits come first, then small and capital letters: 9 is 9, 10 is a, 35 is z, 36 is A and
  // 61 is Z. The typed 萧炎 is ignored.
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
  // The name is checked before the blacklist, so even a barred id hears about the bad name first.
  EXPECT_THAT(newcomer.Say("注册男"), AnswersExactly(kBadName));
  // 00002 is part of the listed 200002 but not a whole entry, so it may register.
  EXPECT_THAT(Stranger("00002").Say("注册薰儿女"), Answers("角色创建成功"));

  Store(kBlacklistSwitch, 0);
  EXPECT_THAT(newcomer.Say("注册萧炎男"), Answers("角色创建成功"));
}

}  // namespace
}  // namespace xinghe
