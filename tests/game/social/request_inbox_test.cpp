/*
 * Plays the requests by which players become master and apprentice: 拜师 asks for a master, 收徒
 * offers to teach. A request waits as a numbered entry in the receiver's list for its kind, and
 * accepting it writes a field on each side. The answers cross over: a 拜师 request takes 接受徒弟 or
 * 拒绝收徒, a 收徒 request takes 接受师父 or 拒绝拜师. The other side hears of each step by a notice, unless it
 * is switched off.
 */
#include "game/model/notices.h"
#include "social_test.h"

namespace xinghe {
namespace {

class RequestInbox : public SocialTest {
 protected:
  TestPlayer yao = Adept("药老");
  // One level below the 30 of the others: xiao can be taught by yao but is refused as yao's
  // teacher.
  TestPlayer xiao = Adept("萧炎").With(kLevel, 29);
  TestPlayer han = Adept("韩枫");
};
RUN_WITH_BOTH_ID_FORMS(RequestInbox);

TEST_P(RequestInbox, AnApprenticeAsksIsAcceptedAndLeaves) {
  // A bond's notices show the realm even to those who wear a badge.
  yao.With(kBadge, "九品炼药师*1");
  xiao.With(kBadge, "一品炼药师*1");
  ExpectReply(xiao.Say("拜师*" + yao.id()),
              "\r\n【已发送拜师请求】\r\n对方账号：" + yao.id() +
                  "\r\n对方等级：LV30\r\n请静待对方的回复！",
              {{yao.id(),
                "To：药老[一段斗气]\r\n【收到拜师请求】\r\n对方账号：" + xiao.id() +
                    "\r\n对方性别：男\r\n对方等级：LV29\r\n<可用指令>\r\n接受徒弟1\r\n拒绝收徒1"}});
  // The full-width digit is read as a number too.
  ExpectReply(yao.Say("接受徒弟１"),
              "\r\n【成功收徒】\r\n徒弟QQ：" + xiao.id() + "\r\n记得多多帮助徒弟哦！",
              {{xiao.id(), "To：萧炎[一段斗气]\r\n【成功拜师】\r\n师父QQ：" + yao.id() +
                               "\r\n记得找师父学习经验哦！"}});
  EXPECT_THAT(xiao.Say("我的师父"),
              Replies("\r\n----------------\r\n师父QQ：" + yao.id() +
                      "\r\n师父昵称：药老\r\n师父等级：LV30\r\n师父性别：男\r\n师父属性：金"
                      "\r\n师父境界：一段斗气\r\n----------------\r\n<可用指令>解除师父关系"));
  EXPECT_THAT(yao.Say("我的徒弟"), Answers("徒弟昵称：萧炎"));

  ExpectReply(xiao.Say("解除师父关系"),
              "\r\n【解除成功】\r\n您已成功解除与师父【" + yao.id() + "】的师徒关系！",
              {{yao.id(), "To：萧炎[一段斗气]\r\n【与徒弟关系解除】\r\n您的徒弟【" + xiao.id() +
                              "】已与您解除师徒关系！"}});
  // The bond is gone on both sides, and entry 1 was used up when it was accepted.
  ExpectRefusals({{xiao, "我的师父", "\r\n您还没有师父噢！"},
                  {yao, "解除徒弟关系", "\r\n您还没有徒弟噢！"},
                  {yao, "接受徒弟1", "\r\n无对应编号申请！"}});
}

TEST_P(RequestInbox, AMasterOffersIsRefusedAndThenAccepted) {
  ExpectReply(yao.Say("收徒＊" + xiao.id()),
              "\r\n【已发送收徒请求】\r\n对方账号：" + xiao.id() +
                  "\r\n对方等级：LV29\r\n请静待对方的回复！",
              {{xiao.id(),
                "To：萧炎[一段斗气]\r\n【收到收徒请求】\r\n对方账号：" + yao.id() +
                    "\r\n对方性别：男\r\n对方等级：LV30\r\n<可用指令>\r\n接受师父1\r\n拒绝拜师1"}});
  ExpectReply(xiao.Say("拒绝拜师1"), "\r\n【拒绝成功】\r\n<可用指令>\r\n关闭拜师提醒",
              {{yao.id(), xiao.Header() + "\r\n【申请被拒绝】\r\n对方QQ：" + xiao.id() +
                              "\r\n对方拒绝了您的收徒请求！"}});
  // Refusing used up the entry, and the next offer is number 1 again.
  ExpectRefusals({{xiao, "接受师父1", "\r\n无对应编号申请！"}});

  yao.Say("收徒*" + xiao.id());
  EXPECT_THAT(xiao.Say("接受师父1"), Answers("【成功拜师】\r\n师父QQ：" + yao.id()));
  EXPECT_EQ(xiao.Get(kMaster), yao.id());
  EXPECT_EQ(yao.Get(kApprentice), xiao.id());
}

TEST_P(RequestInbox, ABadRequestOrNumberChangesNothing) {
  Store(TextField{kRegistry}, "4", kNone);
  // 999999 still passes as a number and finds no request, while 1000000 is a wrong number. Names
  // of request lists contain the receiver's id, so an id with a bracket and a line break would not
  // fit in a section heading; it is echoed and refused.
  ExpectRefusals({
      {xiao, "拜师" + yao.id(), ""},
      {yao, "收徒*" + yao.id(), "\r\n不可以和自己结为师徒哟！"},
      {yao, "收徒*无", "\r\n该QQ号【无】账号错误或未注册游戏"},
      {yao, "拜师*a]\r\nb", "\r\n该QQ号【a]\r\nb】账号错误或未注册游戏"},
      {yao, "拜师*" + xiao.id(), "\r\n对方等级过低，还不能成为指导学习的老师噢！"},
      {xiao, "收徒*" + yao.id(), "\r\n您的等级过低，还不能成为指导学习的老师噢！"},
      {xiao, "接受师父", "\r\n编号错误！"},
      {xiao, "拒绝收徒1000000", "\r\n编号错误！"},
      {xiao, "拒绝收徒999999", "\r\n无对应编号申请！"},
      {xiao, "接受拜师1", ""},
  });
}

// Each teacher and pupil ask each other, so the pupils' lists hold yao then han, the teachers'
// xiao then xun. After xiao takes yao's offer, xiao and yao are refused for their own bond, xun
// because yao is taken, han because xiao is. xiao's own request stays in yao's list, and the last
// check accepts it.
TEST_P(RequestInbox, NeitherSideCanBeBoundTwice) {
  const TestPlayer xun = Adept("薰儿");
  for (const TestPlayer& teacher : {yao, han}) {
    for (const TestPlayer& pupil : {xiao, xun}) {
      teacher.Say("收徒*" + pupil.id());
      pupil.Say("拜师*" + teacher.id());
    }
  }
  xiao.Say("接受师父1");
  ExpectRefusals({
      {xiao, "接受师父2", "\r\n您已拥有师父，不能再拜师！"},
      {yao, "接受徒弟2", "\r\n您已拥有徒弟，不能再收徒！"},
      {xun, "接受师父1", "\r\n对方已拥有徒弟，不能再收徒！"},
      {han, "接受徒弟1", "\r\n对方已拥有师父，不能再拜师！"},
  });

  // A bond that only the requester still holds is no obstacle.
  EXPECT_THAT(yao.With(kApprentice, "").Say("接受徒弟1"), Answers("【成功收徒】"));
}

// han names yao as master while yao names xiao, so ending han's bond clears only han's field and
// sends nothing.
TEST_P(RequestInbox, EndingAOneSidedBondLeavesTheOtherPlayerAlone) {
  han.With(kMaster, yao.id());
  yao.With(kApprentice, xiao.id());
  ExpectReply(han.Say("解除师父关系"),
              "\r\n【解除成功】\r\n您已成功解除与师父【" + yao.id() + "】的师徒关系！", {});
  EXPECT_EQ(han.Get(kMaster), "");
  EXPECT_EQ(yao.Get(kApprentice), xiao.id());
}

TEST_P(RequestInbox, OneSwitchSilencesEveryMentorshipNotice) {
  yao.Say("关闭师徒提醒");
  xiao.Say("关闭师徒提醒");
  const std::pair<TestPlayer, std::string> conversation[] = {
      {xiao, "拜师*" + yao.id()}, {yao, "拒绝收徒1"},    {yao, "收徒*" + xiao.id()},
      {xiao, "接受师父1"},        {yao, "解除徒弟关系"},
  };
  // Request, refusal, offer, acceptance and the end of the bond must each answer with a 【 heading
  // yet send nothing.
  for (const auto& [sender, message] : conversation) {
    const Response response = sender.Say(message);
    EXPECT_THAT(response, Answers("【")) << message;
    EXPECT_EQ(response.notices, Notices{}) << message;
  }

  yao.Say("开启师徒提醒");
  EXPECT_EQ(xiao.Say("拜师*" + yao.id()).notices.size(), 1);
  // This field alone silences 拜师 requests, even with the 师徒 switch on.
  yao.With(kSeekMasterNotice, 1);
  EXPECT_EQ(xiao.Say("拜师*" + yao.id()).notices, Notices{});
}

TEST_P(RequestInbox, ANewRequestTakesTheLastAnsweredSlotUntilAllAreCleared) {
  const std::string name = "拜师" + yao.id();
  const TextField list{kRequestFile, name};
  Store(list, "1", "999999999999");
  Store(list, "2", "999999999999");
  Store(list, "3", han.id());
  NewPlayer("短号", "1234").Say("拜师*" + yao.id());
  for (const TestPlayer& player : {xiao, xiao, han}) player.Say("拜师*" + yao.id());
  han.Say("情侣邀请*" + yao.id());

  const std::string head = "\r\n       申请列表\r\n----------------\r\n拜师请求：";
  const std::string foot =
      "\r\n----------------\r\n<可用指令>\r\n接受师父/徒弟/情侣+编号\r\n拒绝拜师/收徒/情侣+编号\r\n清空申请";
  // xiao lands in slot 2, the higher of the two reusable ones. Asking twice adds no second entry,
  // nor does han's repeat of entry 3. Slot 1 stays unlisted, and so does the player with the id
  // 1234.
  EXPECT_THAT(
      yao.Say("查看申请"),
      Replies(Join(head, "\r\n2.[", xiao.id(), "]--29级\r\n3.[", han.id(),
                   "]--30级\r\n收徒请求：\r\n情侣邀请：\r\n1.[", han.id(), "]--30级", foot)));
  EXPECT_THAT(yao.Say("清空申请"), Replies("\r\n已清空所有申请"));
  EXPECT_THAT(yao.Say("查看申请"), Replies(head + "\r\n收徒请求：\r\n情侣邀请：" + foot));
  ExpectRefusals({{yao, "接受徒弟3", "\r\n无对应编号申请！"}});
  // After clearing, numbering starts at 1 again.
  xiao.Say("拜师*" + yao.id());
  EXPECT_EQ(Stored(list, "1"), xiao.id());
}

}  // namespace
}  // namespace xinghe
