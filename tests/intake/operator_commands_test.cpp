/*
 * Checks the commands that operators send: recharging points, setting a VIP level, rewarding
 * goods, and opening or closing groups. The fixture lists two operator ids, and each test sends
 * messages through Say, then compares the answer with what was stored. Refusals are also held
 * against a snapshot of the data files, so a polite refusal that still wrote something fails.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class Operators : public GameTest {
 protected:
  Operators() { Store(kOperators, "555555#900009#"); }

  TestPlayer admin = Stranger("900009");
  TestPlayer xiao = NewPlayer("萧炎", "0123456789ABCDEF0123456789ABCDEF");
};

TEST_F(Operators, OnlyAWholeListedIdMayCommand) {
  const auto before = Files();
  // Pieces of listed ids, the whole list as one id, and an empty id: a plain substring search in
  // the stored list would accept them.
  for (const char* id : {"90000", "55555", "555555#900009", ""}) {
    EXPECT_THAT(Stranger(id).Say("充值" + xiao.id() + "*300"), IsSilent()) << id;
  }
  EXPECT_EQ(Files(), before);
  EXPECT_THAT(admin.Say("权限指令"), Answers("如：奖励123456*复活石*5"));
  EXPECT_THAT(admin.Say("权限指令2"), IsSilent());
}

TEST_F(Operators, RechargeCreditsPointsAndSetsTheLevelFromTheTotal) {
  // Starting at 6 shows that a recharge can lower the level: a total of 999 gives 0.
  xiao.With(kVipLevel, 6);
  EXPECT_THAT(admin.Say("充值" + xiao.id() + "＊999"),
              AnswersExactly("充值成功！\r\n充值账号：" + xiao.id() +
                             "\r\n充值金额：9元\r\n充值数量：999点券"));
  EXPECT_EQ(xiao.Get(kVipLevel), 0);

  // A rate of zero must give an amount of 0, not a division by zero. The points still count: 999 +
  // 1 = 1000 reaches level 1.
  Store(kExchangeRate, 0);
  EXPECT_THAT(admin.Say("充值" + xiao.id() + "*1"), Answers("充值金额：0元"));
  EXPECT_EQ(xiao.Get(kVipLevel), 1);

  admin.Say("充值" + xiao.id() + "*3000000000");
  EXPECT_EQ(xiao.Get(kVipLevel), 6);
  EXPECT_EQ(xiao.Count(kPoints), 3000001000);
}

TEST_F(Operators, SetsALevelAndRewardsCatalogueGoods) {
  EXPECT_THAT(admin.Say("修改VIP" + xiao.id() + "*4"),
              AnswersExactly("修改成功！\r\n修改账号：" + xiao.id() + "\r\nVIP等级：4"));
  EXPECT_EQ(xiao.Get(kVipLevel), 4);

  EXPECT_THAT(admin.Say("奖励" + xiao.id() + "＊复活石＊5"),
              AnswersExactly("【奖励成功】\r\n奖励账号：" + xiao.id() +
                             "\r\n奖励物品：复活石\r\n奖励数量：5\r\n纳戒数量：15"));
  for (const char* item : {"龙晶", "帝焱", "火能值", "火源值"}) {
    admin.Say(Join("奖励", xiao.id(), "*", item, "*10000"));
    EXPECT_EQ(xiao.Count(item), 10000) << item;
  }
}

TEST_F(Operators, ARefusalChangesNothing) {
  // With 1 point held, adding 9223372036854775807 would overflow. In the cases below,
  // 18446744073709551617 is 2^64 + 1 and 4294967297 is 2^32 + 1, and both would pass as 1 if they
  // wrapped.
  xiao.With(kPoints, 1);
  Store(TextField{kRegistry}, "2", kNone);
  const std::string id = xiao.id();
  const std::pair<std::string, std::string> cases[] = {
      {"充值" + id, "充值格式有误\r\n充值+qq号*点券数量\r\n如：充值123456*300"},
      {"充值 " + id + "*5", "该账号不存在或未注册游戏"},
      {"充值" + id + "*0", "充值数量有误"},
      {"充值" + id + "*9223372036854775807", "充值数量有误"},
      {"充值" + id + "*18446744073709551617", "充值数量有误"},
      {"修改VIP" + id, "修改等级有误\r\nVIP等级仅限于0-6"},
      {"修改VIP" + id + "*7", "修改等级有误\r\nVIP等级仅限于0-6"},
      {"修改VIP" + id + "*高", "修改等级有误\r\nVIP等级仅限于0-6"},
      {"修改VIP" + id + "*4294967297", "修改等级有误\r\nVIP等级仅限于0-6"},
      {"修改VIP无*1", "该账号不存在或未注册游戏"},
      {"奖励" + id, "【格式错误】\r\n奖励格式：\r\n奖励123456*物品名*数量"},
      {"奖励无*复活石*1", "奖励账号【无】不存在"},
      {"奖励" + id + "*复活石", "奖励物品【】不存在"},
      {"奖励" + id + "*金币余额*1", "奖励物品【金币余额】不存在"},
      {"奖励" + id + "*复活石*10001", "奖励数量10001无法添加"},
  };
  const auto before = Files();
  for (const auto& [message, answer] : cases) {
    EXPECT_THAT(admin.Say(message), AnswersExactly(answer)) << message;
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(Operators, OnceAGroupIsOpenedOnlyListedOnesRun) {
  for (const char* no_id : {"开启群#", "开启群#无", "开启群#a\r\nb"}) {
    EXPECT_THAT(admin.Say(no_id), Answers("【权限指令】"));
  }
  EXPECT_THAT(xiao.Say("星河问道"), Answers("开始游戏"));

  EXPECT_THAT(admin.Say("开启群#OTHER"), AnswersExactly("已开启运行群【OTHER】"));
  EXPECT_THAT(xiao.Say("星河问道"), IsSilent());

  admin.Say("开启群#GROUP1");
  admin.Say("开启群#GROUP1");
  EXPECT_THAT(xiao.Say("星河问道"), Answers("开始游戏"));
  // OTHER and GROUP1 take two entries, so a third would mean that the repeated opening was stored.
  EXPECT_EQ(Stored(TextField{kRunningGroups}, "3"), "");

  // A second GROUP1 after a gap must go as well, or the last check would get an answer. That check
  // also shows that an emptied list does not let every group run again.
  Store(TextField{kRunningGroups}, "7", "GROUP1");
  EXPECT_THAT(admin.Say("关闭群#GROUP1"), AnswersExactly("已关闭运行群【GROUP1】"));
  admin.Say("关闭群#OTHER");
  EXPECT_THAT(xiao.Say("星河问道"), IsSilent());
}

}  // namespace
}  // namespace xinghe
