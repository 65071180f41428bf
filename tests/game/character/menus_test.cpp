/*
 * Checks the menu words as one player sends them, first under the short list that is in force by
 * default, then with kReviewMode off, where the full menu is taken apart and each word in it is
 * sent back. The help texts are checked in the default mode, so they do not depend on that switch.
 */
#include "support/game_test.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

class Menus : public GameTest {
 protected:
  // He meditates throughout, which shows that menus and help stay open in a state that closes
  // other commands.
  TestPlayer xiao = NewPlayer("萧炎").With(kMeditationState, 1);
};

TEST_F(Menus, ReviewModeHasOnlyTheShortList) {
  EXPECT_THAT(xiao.Say("菜单"), AnswersExactly("注册 \r\n退出指导\r\n签到\r\n个人信息\r\n个人属性"
                                               "\r\n斗技\r\n攻击\r\n位置\r\n东/南/西/北"));
  EXPECT_THAT(xiao.Say("主菜单"), IsSilent());
  EXPECT_THAT(xiao.Say("角色菜单"), IsSilent());
}

TEST_F(Menus, EveryEntryOfTheMainMenuOpensItsOwnMenu) {
  Store(kReviewMode, kFalse);
  const std::string main_menu = xiao.Say("菜单").answers.at(0);
  EXPECT_THAT(xiao.Say("主菜单"), AnswersExactly(main_menu));
  EXPECT_THAT(xiao.Say("菜单 "), IsSilent());

  const auto lines = Split(main_menu, "\r\n");
  // One title, nine rows and the empty piece after the last line break make 11, so rows 1 to 9
  // hold the words.
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines.front(), "     ☆星河菜单☆");
  EXPECT_EQ(lines.back(), "");
  for (std::size_t i = 1; i < 10; ++i) {
    for (const std::string_view word : Split(TextBetween(lines[i], "★", "★"), " | ")) {
      const std::string_view heading = word == "商城菜单" ? "商城坊市拍卖场菜单" : word;
      EXPECT_THAT(xiao.Say(word), Answers(Join("☆", heading, "☆\r\n<可用指令>\r\n")));
    }
  }
  EXPECT_THAT(xiao.Say("任务菜单"),
              Answers("\r\n3.[领取任务+编号]  迦南内院领取悬赏任务，完成可获得奖励\r\n4."));
  EXPECT_THAT(xiao.Say("查看情侣副本"), Answers("☆情侣副本☆\r\n"));
}

TEST_F(Menus, HelpTextsCarryTheHeaderAlsoInReviewMode) {
  for (const char* word : {"斗技说明", "异火说明", "指令说明", "材料说明"}) {
    EXPECT_THAT(xiao.Say(word), Answers(Join(xiao.Header(), "\r\n", word, "：\r\n")));
  }
  EXPECT_THAT(xiao.Say("其他说明"), IsSilent());
}

}  // namespace
}  // namespace xinghe
