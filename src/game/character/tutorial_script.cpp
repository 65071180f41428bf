/*
 * Plays the newcomer's tutorial as a table of steps, each with the word that triggers it, a
 * function that acts and returns the answer, and the advice that follows. Fights and walks are
 * staged with fixed texts, but gold, items, experience, place and health are really written to the
 * player. The steps build on each other: the staged win supplies the experience that the level-up
 * takes, and the staged defeat leaves the wound that the pill heals. The caller counts the
 * finished steps and uses that count as the index of the next.
 */
#include "game/character/tutorial_script.h"

#include <algorithm>

#include "game/character/growth.h"
#include "game/character/main_quest.h"
#include "game/character/meditation.h"
#include "game/model/holdings.h"
#include "game/model/place_names.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Marks today's sign-in as used, so the ordinary one cannot be claimed on top. The amount in the
// text is written out, so it has to change together with kTutorialWelcomeGold.
std::string SignIn(Command& command) {
  Player player = command.player();
  player.inventory().Add(kGold, kTutorialWelcomeGold);
  player.Set(kSignInState, kClaimedToday);
  return "\r\n【签到成功】\r\n初次到来奖励你5000金币，可用于购买药材或丹药。"
         "\r\n----------------\r\n获得金币：5000\r\n任务列表 已更新";
}

std::string ShowFirstQuest(Command& command) {
  command.player().Set(kMainQuest, kFirstQuestTitle);
  return Join("\r\n当前任务：\r\n", kFirstQuestTitle, "\r\n\r\n<可用指令>\r\n主线任务完成");
}

std::string LookAround(Command& command) {
  return Join("\r\n当前位置：", command.player().Get(kLocation),
              "\r\n----------------\r\n敌人：一阶蜘蛛精\r\n等级：LV2\r\n攻击：60\r\n防御：50"
              "\r\n血量：100\r\n掉落：凝血草\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
              "\r\n----------------\r\n【地图出口】\r\n东：萧家后山");
}

// No fight is worked out. The rewards are repeated in the text, and the 300 experience is what
// LevelUp takes away again.
std::string WinFight(Command& command) {
  Player player = command.player();
  player.Add(kExperience, 300);
  player.inventory().Add(kGold, 100);
  player.inventory().Add("凝血草");
  return "\r\n普通攻击\r\n----------------\r\n你已击败一阶蜘蛛精！"
         "\r\n奖励：\r\n获得物品[凝血草]\r\n获得经验：300\r\n获得金币：100";
}

std::string LevelUp(Command& command) {
  Player player = command.player();
  // The 300 from WinFight leaves 0 if he had nothing else; with only 100 the difference of -200 is
  // raised to 0.
  player.Set(kExperience, std::max<Number>(CappedSubtract(player.Get(kExperience), 300), 0));
  // This threshold and the realm below are fixed values for level 2, while the level itself is
  // counted up from the stored one.
  player.Set(kNeededExperience, 600);
  const Number level = player.Add(kLevel, 1);
  player.Set(kRealm, "二段斗气");
  const StatGains gains =
      RaiseStats(player, {.attack = 5, .defence = 2, .health = 20, .qi = 3, .soul = 2});
  // The description is built from what RaiseStats returned, not from the figures passed to it.
  return Join("\r\n【升级成功】\r\n恭喜您升到：LV", level, DescribeGains(player, gains));
}

std::string ClaimFirstQuest(Command& command) { return CompleteFirstQuestStage(command.player()); }

std::string ShowMap(Command&) { return "乌坦城："; }

std::string WalkToBackHill(Command& command) {
  command.player().Set(kLocation, "萧家后山");
  return "\r\n当前位置：萧家后山"
         "\r\n----------------\r\n敌人：萧熏儿\r\n等级：LV10\r\n攻击：400\r\n防御：150"
         "\r\n血量：800\r\n掉落：洗骨花|凝血草\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
         "\r\n----------------\r\n【地图出口】\r\n西：山崖之巅\r\n东：萧家大厅";
}

// The health is set outright, not reduced by the 346 in the text, so the 94 must be the same in
// both places.
std::string LoseFight(Command& command) {
  command.player().Set(kHealth, 94);
  return "\r\n普通攻击\r\n----------------"
         "\r\n萧薰儿对您造成：346伤害！\r\n您对萧薰儿造成：0伤害！"
         "\r\n萧薰儿血量：800\r\n您的血量：94"
         "\r\n----------------\r\n<可用指令>\r\n攻击|斗技1/2/3/4";
}

std::string UsePill(Command& command) {
  Player player = command.player();
  player.inventory().Add("凝血散", 9);  // One is used and ten are given.
  const Number full_health = player.Get(kMaxHealth);
  // After the staged defeat this is 94 + 350 = 444, cut to the maximum if that is lower. The
  // answer names 350 either way, but shows the capped health.
  const Number health = std::min(CappedAdd(player.Get(kHealth), 350), full_health);
  player.Set(kHealth, health);
  return Join("\r\n【使用成功】\r\n恢复血量：350\r\n当前血量：", health, "/", full_health,
              "\r\n消耗物品：【凝血散】*1");
}

std::string OpenBag(Command& command) {
  return Join("\r\n----------------\r\n", ListCatalogueHoldings(command.player(), kItemCatalogue),
              "\r\n----------------\r\n<可用指令>\r\n使用+物品名\r\n使用+物品名*数量");
}

// The way east leads to his own home, so its name is put together from his name and the shared
// place name, as in WalkHome.
std::string WalkToHall(Command& command) {
  Player player = command.player();
  player.Set(kLocation, "萧家大厅");
  return Join(
      "\r\n当前位置：萧家大厅"
      "\r\n----------------\r\n萧战：\r\n萧家最幸运的事就是出现了像你这样的天才"
      "\r\n----------------\r\n【地图出口】\r\n南：斗技堂\r\n北：乌坦城大街\r\n西：萧家后山"
      "\r\n东：",
      player.name(), kHomePlace);
}

std::string WalkHome(Command& command) {
  Player player = command.player();
  player.Set(kLocation, kHomePlace);
  return Join("\r\n当前位置：", player.name(), kHomePlace,
              "\r\n----------------\r\n药老：\r\n斗气大陆实力为尊，切莫懈怠！\r\n<可用指令>\r\n打坐"
              "\r\n----------------\r\n【地图出口】\r\n西：萧家大厅");
}

// This meditation is real: it starts now, and Finish does not end it, so it runs on after the
// tutorial.
std::string Meditate(Command& command) {
  command.player().StartMeditating(command.now());
  return AnnounceMeditation({});
}

// Clearing the flag hands his messages back to the ordinary handlers. Without it they would still
// go to the tutorial, which has no step left to answer them. No step follows, so this row carries
// no advice.
std::string Finish(Command& command) {
  command.player().Set(kInTutorial, kFalse);
  return "\r\n在不同的位置会触发不同的指令，忘记了指令可以发送菜单查看所有指令，"
         "除信息查看类和部分指令，其余指令都需要在特定的地点才能使用！"
         "\r\n新手指导已结束！";
}

// clang-format off
constexpr TutorialStep kTutorialSteps[] = {
    {.word = "签到", .play = SignIn,
     .advice = "任务已经更新，查看一下主线任务吧"},
    {.word = "当前任务", .play = ShowFirstQuest,
     .advice = "某些固定位置会有怪物，发送指令查看一下您的所在地点"},
    {.word = "位置", .play = LookAround,
     .advice = "击杀怪物可以获得经验和物品，对方等级较低，击杀它！"},
    {.word = "攻击", .play = WinFight,
     .advice = "经验达到升级要求，可以升级啦！\r\n1-8星为[升级境界]，9级为[突破境界]"},
    {.word = "升级境界", .other_word = "升级", .play = LevelUp,
     .advice = "已经升到2级啦，任务完成，领取奖励吧！"},
    {.word = "主线任务完成", .play = ClaimFirstQuest,
     .advice = "地图上可以查看所有的位置"},
    {.word = "地图", .play = ShowMap,
     .advice = "在地图上可以找到您的位置，发送东/南/西/北可以进行移动", .has_header = false},
    {.word = "东", .play = WalkToBackHill,
     .advice = "对方境界很高，但强者从不畏惧挑战！"},
    {.word = "攻击", .play = LoseFight,
     .advice = "噢嚯！敌人太强大了，君子报仇，十年不晚，等实力足够了再来报仇！"
               "\r\n您受伤了，需要使用丹药回复血量"},
    {.word = "使用凝血散*1", .other_word = "使用凝血散＊1", .play = UsePill,
     .advice = "凝血散可以恢复350血量，更高级的丹药回复的血量更多"
               "\r\n赠送你10个凝血散，打开背包看看吧"},
    {.word = "纳戒道具", .play = OpenBag,
     .advice = "丹药和其他使用物品存放在[纳戒道具]，打怪获得的材料存放在[纳戒材料]，"
               "获得的斗技存放在[纳戒斗技]\r\n去东边看看吧"},
    {.word = "东", .play = WalkToHall,
     .advice = "东边是你的私人府邸，进去看看吧"},
    {.word = "东", .play = WalkHome,
     .advice = "在家中可以打坐获得经验，离线的时间不要忘记打坐噢！"},
    {.word = "打坐", .play = Meditate,
     .advice = "打坐状态下无法进行其他操作，只能查看自己的信息"},
    {.word = "指导结束", .play = Finish},
};
// clang-format on

}  // namespace

// The span views a constant table and stays valid for the whole run. A player's progress is stored
// as a position in it, so inserting or moving rows shifts everyone who is midway, and leaving
// early relies on the first two rows being the welcome gold and the first quest.
std::span<const TutorialStep> TutorialSteps() { return kTutorialSteps; }

}  // namespace xinghe
