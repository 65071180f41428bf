/*
 * Checks that a rename costs one card and that a refused one leaves every file as it was.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using Renaming = GameTest;

TEST_F(Renaming, ANewNameCostsOneCard) {
  auto xiao = NewPlayer("萧炎").With("改名卡", 1);
  EXPECT_THAT(xiao.Say("改名岩 枭－a"),
              AnswersExactly("【改名成功】\r\n您的游戏名已更改为[岩枭－a]"));
  EXPECT_EQ(xiao.Get(kName), "岩枭－a");
  EXPECT_EQ(xiao.Count("改名卡"), 0);
  // With no card left the shortage is reported, although the hyphen would be refused as well.
  EXPECT_THAT(xiao.Say("改名a-b"), AnswersExactly("<@!100001>改名卡数量不足！"));
}

TEST_F(Renaming, ARefusalSpendsNothing) {
  auto xiao = NewPlayer("萧炎").With("改名卡", 1);
  NewPlayer("一二三四五");
  const auto before = Files();
  // The bounds are 2 and 10 GBK bytes: five characters plus a letter make 11 and fail, while five
  // characters pass on to the check for taken names below.
  for (const char* name : {"", "a", " a", "  ", "一二三四五a", "萧\r\n炎", "ab\x81"}) {
    EXPECT_THAT(xiao.Say(Join("改名", name)),
                AnswersExactly("<@!100001>您的改名字数不符合要求，请限制在1-5个字以内。"))
        << name;
  }
  EXPECT_THAT(xiao.Say("改名a-b"), AnswersExactly("<@!100001>该特殊符号[－]已被限制使用"));
  for (const char* message : {"改名一二三四五", "改名萧炎"}) {
    EXPECT_THAT(xiao.Say(message), AnswersExactly("<@!100001>该注册名已被注册，换一个吧！"));
  }
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace xinghe
