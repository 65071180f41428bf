/*
 * Plays the main quest line and the bounties through chat messages, changing the player's record
 * between them to meet or miss a condition. A main stage goes through a shared helper that expects
 * a refusal first and the payment second, and each payment moves the stored title on to the next
 * stage. Bounties are plain strings of a kind, a task, an item and a count, so their tests also
 * feed in malformed ones. The last test covers the states that close these commands.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

class Quests : public GameTest {
 protected:
  // The stage is refused until `field` has `value`, and then pays `rewards`.
  void ExpectStage(auto field, const auto& value, std::string_view rewards) {
    // Read before the stage is completed, because completion replaces the title. The caller must
    // leave the condition unmet, or the refusal below fails.
    const std::string title = xiao.Get(kMainQuest);
    EXPECT_THAT(xiao.Say("主线任务完成"),
                Replies("\r\n您的任务还没有完成哦！\r\n主线任务：" + title));
    EXPECT_THAT(xiao.With(field, value).Say("主线任务完成"),
                Replies(Join("\r\n【任务完成】\r\n获得经验：", rewards,
                             "\r\n----------------\r\n主线任务 已更新\r\n发送[当前任务]可查看")))
        << title;
  }

  void ExpectStageAtLevel(Number level, std::string_view rewards) {
    // Starting one level short proves the threshold exactly: level 1 is refused and level 2 pays
    // for the first stage.
    xiao.With(kLevel, level - 1);
    ExpectStage(kLevel, level, rewards);
  }

  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(Quests, ACultivatorPlaysTheWholeLine) {
  // Nothing can be completed until 当前任务 has been asked, which puts him on the first stage.
  EXPECT_THAT(xiao.Say("主线任务完成"), IsSilent());
  EXPECT_THAT(xiao.Say("当前任务"), Replies("\r\n当前任务：\r\n【星河新秀】提升境界至斗之气二段"
                                            "\r\n\r\n<可用指令>\r\n主线任务完成"));
  ExpectStageAtLevel(2, "2000\r\n获得金币：2000\r\n获得物品：【凝血散】*5");
  ExpectStage(kCareer, kCultivator, "3000\r\n获得金币：3000");
  ExpectStageAtLevel(7, "5000\r\n获得金币：5000\r\n获得物品：【筑基灵液】*1");
  ExpectStageAtLevel(11, "10000\r\n获得金币：2000");
  ExpectStageAtLevel(19, "20000\r\n获得金币：10000\r\n获得物品：【回气丹】*5");
  ExpectStageAtLevel(
      25, "70000\r\n获得金币：40000\r\n获得物品：【三纹清灵丹】*1\r\n获得斗技：【焰分噬浪尺】");
  ExpectStageAtLevel(28, "100000\r\n获得金币：50000\r\n获得异火：【玄黄炎】");
  ExpectStageAtLevel(30, "150000\r\n获得斗技：【三千雷动】\r\n获得物品：【地火莲子】*2");
  ExpectStage(kAcademyStanding, 1, "200000\r\n获得点券：200\r\n获得物品：【紫心破障丹】*1");
  ExpectStageAtLevel(64, "1000000\r\n获得金币：200000\r\n获得物品：【伴生紫晶源】*2");
  ExpectStageAtLevel(73, "2000000\r\n获得金币：500000\r\n获得异火：【骨灵冷火】");
  // This stage asks for less than the one before it, so the helper first lowers him to 63. Its
  // reward equals the previous one.
  ExpectStageAtLevel(64, "2000000\r\n获得金币：500000\r\n获得异火：【骨灵冷火】");

  // The totals are the sums of all twelve stages, so a stage paid twice or skipped shows up here
  // even if its reply was right.
  EXPECT_EQ(xiao.Get(kExperience), 5'560'000);
  EXPECT_EQ(xiao.Count(kGold), 1'312'000);
  EXPECT_EQ(xiao.Count(kPoints), 200);
  EXPECT_EQ(xiao.Count("回气丹"), 5);
  // The second 骨灵冷火 takes the place of the first, which goes back to his goods; hence one in store
  // and one equipped.
  EXPECT_EQ(xiao.Count("骨灵冷火"), 1);
  EXPECT_EQ(xiao.Get(kEquippedFire), "骨灵冷火");
  EXPECT_EQ(xiao.Get(kSkillBooks), "焰分噬浪尺|三千雷动|");
  EXPECT_EQ(xiao.Get(kMainQuest), "000");
}

TEST_F(Quests, TheForkWaitsForACareerAndLeadsAnAlchemistByHisGrades) {
  // Level 99 more than meets the 11 in the title, so the refusal inside the next call comes from
  // the missing career alone.
  xiao.With(kMainQuest, "【魔兽山脉】晋升至11级开启魔兽山脉之旅").With(kLevel, 99);
  ExpectStage(kCareer, kAlchemist, "10000\r\n获得金币：2000");
  xiao.With(kAlchemistGrade, "一品炼药师");
  ExpectStage(kAlchemistGrade, "二品炼药师",
              "20000\r\n获得金币：10000\r\n获得物品：【回阳丹丹方】");
  // The recipe is kept as a number in the alchemy file, not among his goods.
  EXPECT_EQ(xiao.Get(NumberField{kAlchemyFile, "回阳丹丹方"}), 1);

  // His present state already meets the stage in between, so one message passes it and leads to
  // the third grade.
  xiao.Say("主线任务完成");
  EXPECT_EQ(xiao.Get(kMainQuest), "【远近闻名】前往炼药师公会成功考核三品炼药师徽章");
  ExpectStage(kAlchemistGrade, "三品炼药师", "100000\r\n获得金币：50000\r\n获得异火：【玄黄炎】");
}

TEST_F(Quests, TheLastStageSparesHisFireAndEndsTheLineForGood) {
  xiao.With(kMainQuest, "【妖火降世】收复异火净莲妖火").With(kLevel, 73);
  xiao.With(kEquippedFire, "帝焱").Say("主线任务完成");
  EXPECT_EQ(xiao.Get(kEquippedFire), "骨灵冷火");
  EXPECT_EQ(xiao.Count("帝焱"), 1);

  // Neither the end mark nor the first title put back by hand may reopen a finished line, and
  // asking must not write anything.
  for (const char* title : {"000", "【星河新秀】提升境界至斗之气二段"}) {
    xiao.With(kMainQuest, title);
    const auto before = Files();
    EXPECT_THAT(xiao.Say("当前任务"),
                Replies("\r\n当前任务：\r\n无\r\n\r\n<可用指令>\r\n主线任务完成"));
    EXPECT_THAT(xiao.Say("主线任务完成"), IsSilent());
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(Quests, AKillBountyPaysOnceItsCountIsReached) {
  xiao.With(kHeldBounty, "【彰显实力】去商铺击杀[海波东]100次*【传送石】*5").With(kBountyKills, 99);
  EXPECT_THAT(xiao.Say("悬赏任务完成"), Replies("\r\n悬赏任务还未完成！"));
  // Kills beyond the goal are shown capped, 107 as 100/100.
  EXPECT_THAT(xiao.With(kBountyKills, 107).Say("当前任务"),
              Replies("\r\n当前任务：\r\n【星河新秀】提升境界至斗之气二段"
                      "\r\n悬赏任务：【彰显实力】去商铺击杀[海波东]100次（100/100）"
                      "\r\n<可用指令>\r\n主线任务完成\r\n悬赏任务完成\r\n悬赏任务放弃"));
  EXPECT_THAT(xiao.Say("悬赏任务完成"), Replies("\r\n【领取奖励】\r\n奖励物品：【传送石】*5"));
  EXPECT_THAT(xiao.Say("悬赏任务完成"),
              Replies("\r\n【操作失败】\r\n您未领取悬赏任务！\r\n迦南内院可以领取悬赏任务哦！"));
  EXPECT_EQ(xiao.Count("传送石"), 5);
}

TEST_F(Quests, ACollectBountyTakesItsMaterials) {
  xiao.With(kHeldBounty, "【收集材料】收集10株[回阳草]*【生骨丹】*10").With("回阳草", 9);
  EXPECT_THAT(xiao.Say("当前任务"), Answers("（9/10）"));
  EXPECT_THAT(xiao.Say("悬赏任务完成"), Replies("\r\n悬赏任务还未完成！"));
  // Only the 10 plants asked for are taken, so 12 leave 2.
  xiao.With("回阳草", 12).Say("悬赏任务完成");
  EXPECT_EQ(xiao.Count("回阳草"), 2);
  EXPECT_EQ(xiao.Count("生骨丹"), 10);
}

TEST_F(Quests, ABountyPaysTheCountThatFollowsItsItem) {
  // The count is the one right behind the first item, 2, and not the 50 at the end of the string.
  xiao.With(kHeldBounty, "【收集材料】收集1株[回阳草]*【生骨丹】*2【传送石】*50").With("回阳草", 1);
  EXPECT_THAT(xiao.Say("悬赏任务完成"), Replies("\r\n【领取奖励】\r\n奖励物品：【生骨丹】*2"));
}

TEST_F(Quests, AnUnknownOrBrokenBountyCanOnlyBeGivenUp) {
  EXPECT_THAT(xiao.With(kHeldBounty, "【护送】送信*【传送石】*5").Say("当前任务"),
              Answers("悬赏任务：【护送】送信\r\n<可用指令>"));
  // In turn: an unknown kind, an item without its opening bracket, a negative count, and a
  // collecting task that names no material. Each must be refused without payment and still be
  // removable, or the player would be stuck with it.
  for (const char* bounty : {"【护送】送信*【传送石】*5", "【彰显实力】*传送石*5",
                             "【彰显实力】*【传送石】*-5", "【收集材料】*【传送石】*5"}) {
    EXPECT_THAT(xiao.With(kHeldBounty, bounty).Say("悬赏任务完成"),
                Replies("\r\n悬赏任务还未完成！"));
    EXPECT_THAT(xiao.Say("悬赏任务放弃"), Replies("\r\n【放弃成功】\r\n悬赏任务冷却时间：3600 S"));
  }
  EXPECT_EQ(xiao.Get(kBountyGiveUpTime), Now());
  EXPECT_THAT(xiao.Say("悬赏任务放弃"), Replies("\r\n【操作失败】\r\n您未领取悬赏任务！"));
}

TEST_F(Quests, AreClosedToAMeditatingOrDeadPlayer) {
  EXPECT_THAT(xiao.With(kLifeState, 2).With(kDeathTime, Now()).Say("当前任务"),
              Answers("复活剩余时间：300"));
  // He is still dead here, so the meditation notice comes before the one about death.
  EXPECT_THAT(xiao.With(kMeditationState, 1).Say("悬赏任务放弃"), Answers("您正处于打坐中"));
}

}  // namespace
}  // namespace xinghe
