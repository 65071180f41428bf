/*
 * Tests the bounty board with scripted dice and a clock moved by hand. Looking at the board draws
 * the slots that are due, claiming copies a slot's text to the player and marks the slot as taken,
 * and later looks show what is left and for how long. A claim is therefore usually preceded by a
 * look.
 */
#include "game/world/inner_court_test.h"

namespace xinghe {
namespace {

constexpr char kKill[] = "【彰显实力】去塔戈尔沙漠外围击杀[蛇人队长]5次";

using BountyBoard = InnerCourtTest;

TEST_F(BountyBoard, TheFirstLookDrawsAllFiveSlots) {
  // One roll for each slot in order. The 1 comes twice, so two slots may hold the same bounty.
  WillRoll({1, 21, 32, 60, 1});
  EXPECT_THAT(
      xiao.Say("悬赏令"),
      Replies(
          "\r\n----------------\r\n      ☆迦南学院☆\r\n      ★悬 赏 令★"
          "\r\n1.【彰显实力】去塔戈尔沙漠外围击杀[蛇人队长]5次（3598 S后刷新）"
          "\r\n任务奖励：【传送石】*5"
          "\r\n2.【彰显实力】去魔兽山脉禁地击杀[紫晶翼狮王]1次（3598 S后刷新）"
          "\r\n任务奖励：【龙力丹】*1"
          "\r\n3.【收集材料】收集3株[回阳草]（3598 S后刷新）\r\n任务奖励：【生骨丹】*10"
          "\r\n4.【收集材料】收集1个[七阶水系魔核]（3598 S后刷新）\r\n任务奖励：【天魂融血丹】*1"
          "\r\n5.【彰显实力】去塔戈尔沙漠外围击杀[蛇人队长]5次（3598 S后刷新）"
          "\r\n任务奖励：【传送石】*5\r\n----------------"
          "\r\n<注>收集材料任务完成后会上交收集的材料；玩家可通过地图查看敌人等级，"
          "通过情报收集处获取材料获取位置。\r\n<可用指令>\r\n领取任务+编号"));
  EXPECT_THAT(platform.dice.ranges, testing::Each(testing::Pair(1, 60)));
}

TEST_F(BountyBoard, ASlotIsRedrawnAnHourAfterItsDrawOrTenMinutesIfTaken) {
  xiao.Say("悬赏令");
  // The ten minutes run from the draw, not from the claim: taken at second 100, slot 2 has one
  // second left at 599 and is redrawn at 600.
  Wait(100);
  xiao.Say("领取任务2");
  Wait(499);
  EXPECT_THAT(xiao.Say("悬赏令"), Answers("\r\n2.无（1 S后刷新）\r\n3."));
  Wait(1);
  WillRoll({32});
  EXPECT_THAT(xiao.Say("悬赏令"), Answers("\r\n2.【收集材料】收集3株[回阳草]（3598 S后刷新）"));

  Wait(2999);
  EXPECT_THAT(xiao.Say("悬赏令"), Answers(Join("\r\n1.", kKill, "（1 S后刷新）")));
  Wait(1);
  // Four rolls suffice at second 3600. Slot 2 was drawn at 600 and is due at 4200, hence its
  // remaining 600.
  WillRoll({33, 1, 1, 1});
  EXPECT_THAT(xiao.Say("悬赏令"),
              AllOf(Answers("\r\n1.【收集材料】收集3株[墨叶莲]（3598 S后刷新）"),
                    Answers("[回阳草]（600 S后刷新）")));
}

TEST_F(BountyBoard, WithoutAPoolNothingIsRolledAndTheSlotsStayEmpty) {
  for (const Number size : {0, -3}) {
    Store(kBountyPoolSize, size);
    EXPECT_THAT(xiao.Say("悬赏令"), Answers("\r\n1.（3598 S后刷新）\r\n任务奖励：\r\n2."));
    EXPECT_THAT(platform.dice.ranges, testing::IsEmpty());
    EXPECT_THAT(xiao.Say("悬赏令"), Answers("\r\n1.无（600 S后刷新）"));
    // The empty slots fall due after ten minutes, like taken ones, so the next size meets a fresh
    // draw.
    Wait(600);
  }
}

TEST_F(BountyBoard, ABountyGoesToOnePlayerWhoHoldsOneAtATime) {
  // Four kills are left over from before; the claim must set them back to 0 or the new bounty
  // would start nearly done.
  xiao.With(kBountyKills, 4).Say("悬赏令");
  EXPECT_THAT(xiao.Say("领取任务 　3"),
              Replies("\r\n【任务领取】\r\n任务类型：彰显实力\r\n任务敌人：蛇人队长"
                      "\r\n任务进度：0/5\r\n任务奖励：【传送石】*5"));
  EXPECT_EQ(xiao.Get(kHeldBounty), Join(kKill, "*【传送石】*5"));
  EXPECT_EQ(xiao.Get(kBountyKills), 0);

  const TestPlayer xun = NewStudent("薰儿");
  const auto before = Files();
  // The last number is 2^64 + 1, which would wrap around to the valid slot 1 if overflow went
  // unnoticed.
  for (const char* number : {"", "0", "6", "-1", "一", "18446744073709551617"}) {
    EXPECT_THAT(xiao.Say(Join("领取任务", number)), Replies("\r\n领取任务编号有误！"));
  }
  EXPECT_THAT(xiao.Say("领取任务1"), Replies("\r\n您所领取的悬赏任务还未完成，无法领取新任务！"
                                             "\r\n<可用指令>\r\n当前任务\r\n悬赏任务放弃"));
  EXPECT_THAT(xun.Say("领取任务3"), Replies("\r\n该任务已被领取，看看其他任务吧！"));
  EXPECT_EQ(Files(), before);
}

TEST_F(BountyBoard, WhoGaveOneUpWaitsAnHour) {
  // The give-up time starts at the present moment, so after 3599 seconds exactly one is left.
  xiao.With(kHeldBounty, kNone).With(kBountyGiveUpTime, Now()).Say("悬赏令");
  Wait(3599);
  EXPECT_THAT(xiao.Say("领取任务5"),
              Replies("\r\n放弃悬赏任务冷却中，无法领取新任务，一会再来吧！\r\n剩余冷却时间：1 S"));
  Wait(1);
  EXPECT_THAT(xiao.Say("领取任务5"), Answers("【任务领取】"));
}

TEST_F(BountyBoard, AClaimShowsTheKindAndWholeCountOfAnOwnersBounty) {
  // Counts must be read with all their digits, 120 and 12. A kind other than the two known ones
  // shows 0/0, and a text with nothing around the star leaves the fields blank.
  const std::pair<const char*, const char*> cases[] = {
      {"【彰显实力】去商铺击杀[海波东]120次*【回阳丹】*1", "海波东\r\n任务进度：0/120\r\n"},
      {"【收集材料】收集12株[回阳草]*【生骨丹】*1",
       "收集材料\r\n任务敌人：回阳草\r\n任务进度：0/12\r\n"},
      {"【护送商队】护送[雅妃]3次*【传送石】*1",
       "：护送商队\r\n任务敌人：雅妃\r\n任务进度：0/0\r\n"},
      {"*", "任务类型：\r\n任务敌人：\r\n"},
  };
  for (const auto& [text, shown] : cases) {
    Store(TextField{kBountyBoard}, "任务1", text);
    // The held bounty is cleared for each case, since a player who holds one is refused another.
    EXPECT_THAT(xiao.With(kHeldBounty, kNone).Say("领取任务1"), Answers(shown));
  }
}

}  // namespace
}  // namespace xinghe
