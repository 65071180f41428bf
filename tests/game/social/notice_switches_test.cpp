/*
 * Checks that seven kinds of notice are each switched by a message, with 0 stored for on and 1 for
 * off.
 */
#include "game/model/notices.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using NoticeSwitches = GameTest;

TEST_F(NoticeSwitches, EachKindHasItsOwn) {
  const TestPlayer xiao = NewPlayer("萧炎");
  for (const std::string kind : {"拍卖场", "转账", "赠送", "情侣", "对战", "宗门", "师徒"}) {
    const TextField stored{kNoticeFile, kind};
    EXPECT_THAT(xiao.Say("开启" + kind + "提醒"),
                Replies("\r\n【开启成功】\r\n已开启" + kind + "提醒！"));
    EXPECT_EQ(xiao.Get(stored), "0");
    EXPECT_THAT(xiao.Say("关闭" + kind + "提醒"),
                Replies("\r\n【关闭成功】\r\n已关闭" + kind + "提醒！"));
    EXPECT_EQ(xiao.Get(stored), "1");
  }
  // 收徒 is no kind of its own here, and extra text after a command makes it no command at all.
  EXPECT_THAT(xiao.Say("关闭收徒提醒"), IsSilent());
  EXPECT_THAT(xiao.Say("关闭转账提醒吧"), IsSilent());
}

TEST_F(NoticeSwitches, TheyWorkEvenAfterAnotherHandlersRefusal) {
  // Meditation makes another handler answer too; both replies must come and the switch must be
  // stored.
  const TestPlayer xiao = NewPlayer("萧炎").With(kMeditationState, 1);
  EXPECT_THAT(xiao.Say("关闭情侣提醒"), testing::AllOf(Answers("打坐中"), Answers("【关闭成功】")));
  EXPECT_EQ(xiao.Get(kCoupleNotice), 1);
}

}  // namespace
}  // namespace xinghe
