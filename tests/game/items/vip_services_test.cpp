/*
 * Sends the VIP commands as chat messages and checks the daily pack, the privilege pages, the
 * recharge page and the points shop. The tests prepare the player by writing fields through With,
 * then compare replies and holdings. Those fields stay written, so the order of statements within
 * a test matters.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

class VipServices : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(VipServices, APackCanBeClaimedOnceADay) {
  ExpectRefusals(*this, xiao, {{"领取礼包", "\r\n仅会员领取礼包！"}});
  // Level 7 lies outside the levels 1 to 6 and is met with silence. It leaves the day's claim
  // unused, since the level 4 claim below still succeeds.
  ExpectRefusals(*this, xiao.With(kVipLevel, 7), {{"领取礼包", ""}, {"查看特权", ""}});

  xiao.With(kVipLevel, 4).With(kGold, 1).With(kPoints, 2);
  EXPECT_THAT(xiao.Say("领取礼包"),
              Replies("\r\n【VIP4礼包】\r\n获得：【地火莲子】*6\r\n获得：【净化源石】*1"
                      "\r\n获得：【复活石】*6\r\n获得：金币+60000/60001\r\n获得：点券+100/102"));
  ExpectRefusals(*this, xiao, {{"领取礼包", "\r\n今日已领取礼包！"}});
  Wait(24 * 3600);
  xiao.Say("领取礼包");
  EXPECT_EQ(xiao.Count("地火莲子"), 12);
  // Ten stones held from the start plus 6 from each of two packs make 22.
  EXPECT_EQ(xiao.Count("复活石"), 22);
  EXPECT_EQ(xiao.Count(kPoints), 202);
}

TEST_F(VipServices, AnybodyMayReadThePrivilegesOfAnyLevel) {
  EXPECT_THAT(xiao.Say("贵族3"),
              Replies("\r\n【vip3特权】\r\n礼包：每日可领vip3礼包，含地火莲子，复活石，金币点券"
                      "\r\n刷怪：经验加成20%\r\n打坐：经验加成10%\r\n传送：无限制，无消耗"
                      "\r\n商店：药材店坊市八折，汇客交易九折\r\n回收：金币提成5%"
                      "\r\n----------------\r\nVIP3升级要求：充值点券总额达到6000"));
  ExpectRefusals(*this, xiao,
                 {{"查看特权", "\r\n您还未开通会员服务！\r\n<可用指令>\r\n充值\r\n贵族1-6"},
                  {"贵族", ""},
                  {"贵族0", ""},
                  {"贵族7", ""},
                  {"贵族11", ""}});
  EXPECT_THAT(xiao.With(kVipLevel, 2).Say("查看特权"), Answers("打坐：经验加成10%\r\n商店"));
}

TEST_F(VipServices, ProgressIsShownAgainstTheTotalThatGivesTheNextLevel) {
  Store(kRechargeContact, "1234");
  EXPECT_THAT(xiao.With(kVipLevel, 1).With(kRechargeTotal, 2500).Say("充值"),
              Replies("\r\nVIP等级：LV1\r\n升级进度：2500/3000点券\r\n----------------"
                      "\r\n兑换比例：1元=100点券\r\n充值联系QQ：未设置"
                      "\r\n注：机器人转账至该账号即可充值，若联系QQ未设置请联系群主解决"
                      "\r\n必须转账才能充值\r\n可发送0.01元测试"
                      "\r\n----------------\r\n<可用指令>\r\n贵族1-6  查看等级特权"));
  // Level 5 aims at 25000, while 7 and -1 have no next level and show a target of 0.
  for (const auto& [level, target] : {std::pair{0, 1000}, {5, 25000}, {7, 0}, {-1, 0}}) {
    EXPECT_THAT(xiao.With(kVipLevel, level).Say("充值"), Answers(Join("2500/", target, "点券")));
  }
  // Five characters are enough for the contact to be shown; the four above count as not set.
  Store(kRechargeContact, "12345");
  EXPECT_THAT(xiao.With(kVipLevel, 6).Say("充值"),
              Answers("升级进度：已满级\r\n----------------\r\n兑换比例：1元=100"
                      "\r\n充值联系QQ：12345\r\n注：转账至该账号即可充值点券，VIP等级已满。"));
}

TEST_F(VipServices, TheShopSellsToVipsForPoints) {
  xiao.With(kPoints, 1009).With("改名卡", kFullHolding);
  EXPECT_THAT(xiao.Say("会员商店"),
              Answers("\r\n会员商店：\r\n传送石--10点券\r\n净化神石--50点券"));
  ExpectRefusals(*this, xiao,
                 {{"会员购买复活石*1", "\r\n请检查购买物品名称是否正确！"},
                  {"会员购买传送石*1", "\r\n会员等级不足，无法购买该物品！"}});

  EXPECT_THAT(
      xiao.With(kVipLevel, 1).Say("会员购买传送石＊100"),
      Replies("\r\n【购买成功】\r\n购买物品：【传送石】*100\r\n花费点券：1000\r\n点券余额：9"));
  EXPECT_EQ(xiao.Count("传送石"), 100);
  // With 9 points left, 101 stones are refused for the count, so the count is checked before the
  // price. 改名卡 is already held to the limit, which makes even one more a wrong count.
  ExpectRefusals(*this, xiao,
                 {{"会员购买传送石", ""},
                  {"会员购买传送石*101", "\r\n最大购买数量为100！"},
                  {"会员购买传送石*-1", "\r\n购买数量有误！"},
                  {"会员购买改名卡*1", "\r\n购买数量有误！"},
                  {"会员购买传送石*1", "\r\n购买点券不足！\r\n点券余额：9点券"}});
}

}  // namespace
}  // namespace xinghe
