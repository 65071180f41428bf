/*
 * Plays couples from the invitation through acceptance or refusal to the break-up, checking the
 * reply to the sender and the notice to the other player. An invitation waits as a numbered entry
 * in the invited player's list, and the answer names that number. The bond is a partner field on
 * each side, so one test also sets up fields that disagree.
 */
#include "social_test.h"

namespace xinghe {
namespace {

constexpr char kSingleAgain[] = "\r\n恭喜您又成为了一名光荣的单身狗！";

class Couples : public SocialTest {
 protected:
  TestPlayer xiao = Adept("萧炎").With(kLevel, 25);
  TestPlayer xun = Adept("薰儿").With(kGender, "女");
  TestPlayer cai = Adept("彩鳞");
};
RUN_WITH_BOTH_ID_FORMS(Couples);

TEST_P(Couples, FromTheInvitationToTheBreakUp) {
  ExpectReply(
      xiao.Say("情侣邀请*" + xun.id()),
      "\r\n【已发送情侣邀请】\r\n对方QQ：" + xun.id() + "\r\n对方等级：LV30\r\n请静待对方的回复！",
      {{xun.id(), "To：萧炎[一段斗气]\r\n【收到情侣邀请】\r\n对方QQ：" + xiao.id() +
                      "\r\n对方昵称：萧炎\r\n对方性别：男\r\n对方等级：LV25"
                      "\r\n----------------\r\n接受情侣1\r\n拒绝情侣1"}});
  ExpectReply(xun.Say("接受情侣1"),
              "\r\n【成功脱单】\r\n情侣QQ：" + xiao.id() + "\r\n记得多多聊天互助哦！",
              {{xiao.id(), "To：萧炎[一段斗气]\r\n【成功求婚】\r\n情侣QQ：" + xun.id() +
                               "\r\n记得多多聊天互助噢！"}});
  EXPECT_THAT(xiao.Say("我的情侣"),
              Replies("\r\n----------------\r\n情侣QQ：" + xun.id() +
                      "\r\n情侣昵称：薰儿\r\n情侣等级：LV30\r\n情侣性别：女\r\n情侣属性：金"
                      "\r\n情侣境界：一段斗气"));

  EXPECT_THAT(xun.Say("进入情侣副本"), Replies("\r\n进入情侣副本成功！"));
  ExpectReply(xun.Say("情侣分手"), kSingleAgain,
              {{xiao.id(),
                Join("To：薰儿[一段斗气]\r\n【情侣关系解除】\r\n天涯何处无芳草", kSingleAgain)}});
  // xun entered before the break-up and must still be able to leave without a partner.
  EXPECT_THAT(xun.Say("退出情侣副本"), Replies("\r\n退出情侣副本成功！"));
  EXPECT_EQ(xun.Get(kLocation), "传送点");
  ExpectRefusals({
      {xiao, "我的情侣", "\r\n您还没有情侣哦！"},
      {xiao, "进入情侣副本", "\r\n您还没有情侣哦！"},
      {xun, "情侣分手", "\r\n您还没有情侣噢！"},
      {xun, "退出情侣副本", "\r\n您并没有进入情侣副本哦！"},
  });
}

TEST_P(Couples, AnInvitationNeedsAnotherPlayerOfLevel25) {
  constexpr char kTheirLevel[] = "\r\n对方等级不足，25级开启情侣系统！";
  cai.With(kLevel, 24);
  // Level 30 leaves the missing registration as the only ground for refusing this id.
  Stranger("900009").With(kLevel, 30);
  ExpectRefusals({
      {xiao, "情侣邀请" + xun.id(), ""},
      {cai, "情侣邀请*" + xun.id(), "\r\n等级不足，情侣系统未开启！\r\n<注>25级开启情侣系统"},
      {xiao, "情侣邀请*" + xiao.id(), "\r\n不可以和自己结为情侣哟！"},
      {xiao, "情侣邀请＊" + cai.id(), kTheirLevel},
      {xiao, "情侣邀请*nobody", kTheirLevel},
      {xiao, "情侣邀请*无", "\r\n该账号[无]未注册游戏！"},
      {xiao, "情侣邀请*900009", "\r\n该账号[900009]未注册游戏！"},
  });

  // Inviting oneself is refused at once, so the entry is written directly to show that accepting
  // checks for it too.
  const std::string own_list = "情侣" + xiao.id();
  Store(TextField{kRequestFile, own_list}, "1", xiao.id());
  ExpectRefusals({{xiao, "接受情侣1", "\r\n不可以和自己结为情侣哟！"}});
}

// xun's list holds xiao as 1 and cai as 2, and cai's list holds xiao as 1. Once xun and xiao are
// bound, xun cannot accept entry 2, yet it stays in the list and can be refused.
TEST_P(Couples, NobodyHasTwoPartners) {
  xiao.Say("情侣邀请*" + xun.id());
  xiao.Say("情侣邀请*" + cai.id());
  cai.Say("情侣邀请*" + xun.id());
  xun.Say("接受情侣1");
  ExpectRefusals({
      {xiao, "情侣邀请*" + cai.id(), "\r\n您已拥有情侣了哦！"},
      {cai, "情侣邀请*" + xiao.id(), "\r\n对方已拥有情侣了哦！"},
      {cai, "接受情侣1", "\r\n对方已拥有情侣了哦！"},
      {xun, "接受情侣2", "\r\n您已拥有情侣，不能再接受邀请！"},
  });
  ExpectReply(xun.Say("拒绝情侣2"), "\r\n【拒绝成功】\r\n<可用指令>\r\n关闭情侣提醒",
              {{cai.id(), xun.Header() + "\r\n【申请被拒绝】\r\n对方QQ：" + xun.id() +
                              "\r\n对方拒绝了您的情侣邀请！"}});

  // Only cai's side names xiao, so leaving must not touch xiao's bond with xun or send a notice.
  ExpectReply(cai.With(kPartner, xiao.id()).Say("情侣分手"), kSingleAgain, {});
  EXPECT_EQ(xiao.Get(kPartner), xun.id());
}

}  // namespace
}  // namespace xinghe
