/*
 * Plays the tutorial from registration to its end and then tests its edges. A table holds each
 * expected message with its full answer, and the player's step counter is the index of the row due
 * next. Each answer ends by naming the message of the following row, so the rows can only be
 * played in order and state carries over from one to the next. Tests of a single step skip the
 * walk and set the counter directly.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

// One step: what the player must send, and the reply to it without the header.
struct Exchange {
  std::string_view message;
  std::string_view answer;
};

// The rows depend on each other's numbers. The second fight takes 346 of 440 health and leaves 94;
// the powder then heals 350 but stops at 440. The bag shows 14 powders: 5 from the quest, less 1
// used, plus 10 given.
constexpr Exchange kWalkthrough[] = {
    {"签到",
     "\r\n【签到成功】\r\n初次到来奖励你5000金币，可用于购买药材或丹药。\r\n----------------"
     "\r\n获得金币：5000\r\n任务列表 已更新\r\n----------------\r\n<新手指导>"
     "\r\n任务已经更新，查看一下主线任务吧\r\n发送 当前任务"},
    {"当前任务",
     "\r\n当前任务：\r\n【星河新秀】提升境界至斗之气二段\r\n\r\n<可用指令>\r\n主线任务完成"
     "\r\n----------------\r\n<新手指导>\r\n某些固定位置会有怪物，发送指令查看一下您的所在地点"
     "\r\n发送 位置"},
    {"位置",
     "\r\n当前位置：山崖之巅\r\n----------------\r\n敌人：一阶蜘蛛精\r\n等级：LV2\r\n攻击：60"
     "\r\n防御：50\r\n血量：100\r\n掉落：凝血草\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
     "\r\n----------------\r\n【地图出口】\r\n东：萧家后山\r\n----------------\r\n<新手指导>"
     "\r\n击杀怪物可以获得经验和物品，对方等级较低，击杀它！\r\n发送 攻击"},
    {"攻击",
     "\r\n普通攻击\r\n----------------\r\n你已击败一阶蜘蛛精！\r\n奖励：\r\n获得物品[凝血草]"
     "\r\n获得经验：300\r\n获得金币：100\r\n----------------\r\n<新手指导>"
     "\r\n经验达到升级要求，可以升级啦！\r\n1-8星为[升级境界]，9级为[突破境界]"
     "\r\n发送 升级境界"},
    {"升级境界",
     "\r\n【升级成功】\r\n恭喜您升到：LV2\r\n攻击↑10\r\n防御↑4\r\n血量↑40\r\n斗气↑6\r\n灵魂↑4"
     "\r\n境界↑二段斗气\r\n经验值：0/600\r\n----------------\r\n<新手指导>"
     "\r\n已经升到2级啦，任务完成，领取奖励吧！\r\n发送 主线任务完成"},
    {"主线任务完成",
     "\r\n【任务完成】\r\n获得经验：2000\r\n获得金币：2000\r\n获得物品：【凝血散】*5"
     "\r\n----------------\r\n主线任务 已更新\r\n发送[当前任务]可查看\r\n----------------"
     "\r\n<新手指导>\r\n地图上可以查看所有的位置\r\n发送 地图"},
    {"地图",
     "乌坦城：\r\n----------------\r\n<新手指导>"
     "\r\n在地图上可以找到您的位置，发送东/南/西/北可以进行移动\r\n发送 东"},
    {"东",
     "\r\n当前位置：萧家后山\r\n----------------\r\n敌人：萧熏儿\r\n等级：LV10\r\n攻击：400"
     "\r\n防御：150\r\n血量：800\r\n掉落：洗骨花|凝血草\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
     "\r\n----------------\r\n【地图出口】\r\n西：山崖之巅\r\n东：萧家大厅\r\n----------------"
     "\r\n<新手指导>\r\n对方境界很高，但强者从不畏惧挑战！\r\n发送 攻击"},
    {"攻击",
     "\r\n普通攻击\r\n----------------\r\n萧薰儿对您造成：346伤害！\r\n您对萧薰儿造成：0伤害！"
     "\r\n萧薰儿血量：800\r\n您的血量：94\r\n----------------\r\n<可用指令>"
     "\r\n攻击|斗技1/2/3/4\r\n----------------\r\n<新手指导>"
     "\r\n噢嚯！敌人太强大了，君子报仇，十年不晚，等实力足够了再来报仇！"
     "\r\n您受伤了，需要使用丹药回复血量\r\n发送 使用凝血散*1"},
    {"使用凝血散*1",
     "\r\n【使用成功】\r\n恢复血量：350\r\n当前血量：440/440\r\n消耗物品：【凝血散】*1"
     "\r\n----------------\r\n<新手指导>\r\n凝血散可以恢复350血量，更高级的丹药回复的血量更多"
     "\r\n赠送你10个凝血散，打开背包看看吧\r\n发送 纳戒道具"},
    {"纳戒道具",
     "\r\n----------------\r\n1.[复活石]*10\r\n2.[凝血散]*14\r\n----------------\r\n<可用指令>"
     "\r\n使用+物品名\r\n使用+物品名*数量\r\n----------------\r\n<新手指导>"
     "\r\n丹药和其他使用物品存放在[纳戒道具]，打怪获得的材料存放在[纳戒材料]，"
     "获得的斗技存放在[纳戒斗技]\r\n去东边看看吧\r\n发送 东"},
    {"东",
     "\r\n当前位置：萧家大厅\r\n----------------\r\n萧战："
     "\r\n萧家最幸运的事就是出现了像你这样的天才\r\n----------------\r\n【地图出口】"
     "\r\n南：斗技堂\r\n北：乌坦城大街\r\n西：萧家后山\r\n东：萧炎府邸\r\n----------------"
     "\r\n<新手指导>\r\n东边是你的私人府邸，进去看看吧\r\n发送 东"},
    {"东",
     "\r\n当前位置：萧炎府邸\r\n----------------\r\n药老：\r\n斗气大陆实力为尊，切莫懈怠！"
     "\r\n<可用指令>\r\n打坐\r\n----------------\r\n【地图出口】\r\n西：萧家大厅"
     "\r\n----------------\r\n<新手指导>\r\n在家中可以打坐获得经验，离线的时间不要忘记打坐噢！"
     "\r\n发送 打坐"},
    {"打坐",
     "\r\n【已开始打坐】\r\n----------------\r\n打坐：\r\n每分钟获得（等级*3）经验值"
     "\r\n每分钟恢复（等级*3）生命值\r\n每分钟恢复（等级*1）斗气值"
     "\r\n每分钟恢复（等级*1）灵魂力\r\n----------------\r\n最长打坐时间为24小时"
     "\r\n打坐完毕发送[结束打坐]即可\r\n----------------\r\n<新手指导>"
     "\r\n打坐状态下无法进行其他操作，只能查看自己的信息\r\n发送 指导结束"},
    {"指导结束",
     "\r\n在不同的位置会触发不同的指令，忘记了指令可以发送菜单查看所有指令，"
     "除信息查看类和部分指令，其余指令都需要在特定的地点才能使用！\r\n新手指导已结束！"},
};

class Tutorial : public GameTest {
 protected:
  // Sets the counter only. Whatever the earlier steps would have given, such as gold, the quest or
  // powders, is absent from this player.
  TestPlayer AfterStep(Number step) {
    return NewPlayer("萧炎").With(kInTutorial, kTrue).With(kTutorialStep, step);
  }
};

TEST_F(Tutorial, ANewcomerPlaysItThroughAndGoesOnToLevelUp) {
  const TestPlayer xiao = Stranger();
  xiao.Say("注册萧炎男");
  for (const auto& [message, answer] : kWalkthrough) {
    // A command out of turn repeats the hint for the current step and must not advance it, or the
    // expected message below would no longer fit.
    EXPECT_THAT(xiao.Say("突破"),
                Replies(Join("\r\n<新手指导>\r\n若要退出新手指导，请发送：退出指导"
                             "\r\n请根据提示发送内容，熟悉游戏操作！\r\n发送 ",
                             message)));
    // The map is the one answer that comes without the player's header.
    ASSERT_THAT(xiao.Say(message), message == "地图" ? AnswersExactly(answer) : Replies(answer));
  }
  EXPECT_EQ(xiao.Get(kTutorialStep), 15);
  // 5000 for signing in, 100 from the spider and 2000 from the quest.
  EXPECT_EQ(xiao.Count(kGold), 7100);
  EXPECT_EQ(xiao.Count("凝血草"), 1);
  // The tutorial's sign-in used up the real one for the day.
  EXPECT_THAT(xiao.Say("签到"), Answers("【签到失败】"));

  Wait(600);
  // Ten minutes at level 2 with three points per level and minute give 60.
  EXPECT_THAT(xiao.Say("结束打坐"), Answers("获得经验：60\r\n"));
  EXPECT_THAT(xiao.Say("当前任务"), Answers("【明确道路】"));
  // He holds the quest's 2000 and these 60; the level costs 600 and leaves 1460. Unlike the
  // tutorial's own level-up, the surplus is kept.
  EXPECT_THAT(xiao.Say("升级"), Answers("境界↑三段斗气\r\n经验值：1460/900"));
  EXPECT_EQ(xiao.Get(kAttack), 125);
}

TEST_F(Tutorial, OutOfTurnACommandEarnsAHintAndChatNothing) {
  const TestPlayer xiao = AfterStep(2);
  const auto before = Files();
  for (const char* message : {"攻击", "签到", "装备异火帝焱", "我的宗门呢", "当前位置"}) {
    EXPECT_THAT(xiao.Say(message), Answers("熟悉游戏操作！\r\n发送 位置")) << message;
  }
  for (const char* message : {"菜单", "个人信息", "地图", "攻击他", "去拍卖", ""}) {
    EXPECT_THAT(xiao.Say(message), IsSilent()) << message;
  }
  EXPECT_EQ(Files(), before);
  // Valid steps are 0 to 14, the rows of the table. Counters outside it must be met with silence
  // and not used as an index.
  for (const Number damaged_step : {Number{-1}, Number{15}, INT64_MAX}) {
    EXPECT_THAT(xiao.With(kTutorialStep, damaged_step).Say("签到"), IsSilent());
  }
}

TEST_F(Tutorial, StepsTakeTheirOtherSpellingsAndStayWithinBounds) {
  // This step sets experience to 0 whatever he had, so 250 leaves no remainder.
  EXPECT_THAT(AfterStep(4).With(kExperience, 250).Say("升级"), Answers("经验值：0/600"));
  // A level below zero, which only an edit makes, raises nothing and takes nothing away.
  EXPECT_THAT(AfterStep(4).With(kLevel, -5).Say("升级境界"),
              Answers("LV-4\r\n攻击↑0\r\n防御↑0\r\n血量↑0\r\n斗气↑0\r\n灵魂↑0"));
  // The full-width star is accepted, and with a higher maximum the same healing gives 94 + 350 =
  // 444.
  EXPECT_THAT(AfterStep(9).With(kHealth, 94).With(kMaxHealth, 500).Say("使用凝血散＊1"),
              Answers("当前血量：444/500"));
  // A negative count is not listed, and as the ten powders belong to the step before, the bag is
  // empty.
  EXPECT_THAT(AfterStep(10).With("复活石", -1).Say("纳戒道具"),
              Answers("----------------\r\n\r\n----------------"));
}

TEST_F(Tutorial, LeavingGivesWhatTheFirstTwoStepsStillOwed) {
  // Leaving at 0 owes both the gold and the quest, at 1 only the quest, and at 2 nothing. The
  // quest is empty in the last case because the counter was set without playing the steps.
  for (const Number steps_done : {0, 1, 2}) {
    const TestPlayer xiao = AfterStep(steps_done);
    EXPECT_THAT(xiao.Say("退出指导"), Replies("\r\n您已跳过新手指导！\r\n尽情游戏吧！"));
    EXPECT_THAT(xiao.Say("退出指导"), AnswersExactly("已退出教学指导"));
    EXPECT_EQ(xiao.Count(kGold), steps_done == 0 ? 5000 : 0);
    EXPECT_EQ(xiao.Get(kMainQuest), steps_done < 2 ? "【星河新秀】提升境界至斗之气二段" : "");
    EXPECT_EQ(xiao.Get(kTutorialStep), steps_done);
  }
}

}  // namespace
}  // namespace xinghe
