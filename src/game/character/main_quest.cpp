/*
 * Moves a player along a fixed table of quest stages and pays him for each. His stored title is
 * the only record of his place: ClaimMainQuest finds the row whose tag the title contains, asks
 * its test, and CompleteStage then stores the next title and grants the rewards. A separate flag
 * marks the end of the line and is checked before the title is used, both when opening the line
 * and when claiming. The tutorial enters at CompleteStage directly, without the test.
 */
#include "game/character/main_quest.h"

#include <algorithm>

#include "game/model/alchemist.h"
#include "game/model/fires.h"
#include "game/model/short_list.h"
#include "game/model/skills.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Holds no tag and is shorter than kShortestQuestTitle, so by itself it would look like a line not
// yet started; the finished flag keeps it from being restarted.
constexpr std::string_view kTitleAfterLastStage = "000";
// In bytes. A shorter stored value is taken to mean that he has no stage yet.
constexpr std::size_t kShortestQuestTitle = 5;

// The goals of the stages.

template <Number kGoal>
bool HasLevel(const Player& player) {
  return player.Get(kLevel) >= kGoal;
}

template <Number kGoal>
bool HasAlchemistRank(const Player& player) {
  return RankOfGrade(player.Get(kAlchemistGrade)) >= kGoal;
}

// Passes for any value but kNone, so it is looser than the career test in IsReadyForMountains.
bool HasChosenCareer(const Player& player) { return player.Get(kCareer) != kNone; }

// The line forks here, so it takes one of the two careers to go on.
bool IsReadyForMountains(const Player& player) {
  return HasLevel<11>(player) && (player.IsCultivator() || player.IsAlchemist());
}

// By the career that he has now, whichever title he was given.
bool IsRenowned(const Player& player) {
  // An alchemist needs rank 3 whatever his level, and everyone else needs level 28 whatever his
  // rank.
  return player.IsAlchemist() ? HasAlchemistRank<3>(player) : HasLevel<28>(player);
}

bool HasJoinedAcademy(const Player& player) { return player.IsAcademyStudent(); }

// The rewards of the stages.

struct QuestReward {
  enum Kind { kExperience, kGold, kPoints, kItem, kRecipe, kSkill, kFire, kEquippedFire };
  Kind kind;
  // Empty for experience, gold and points, which need no name.
  std::string_view name;
  // Left at zero for recipes, skills and fires; Grant does not read it for those.
  Number amount;
};

constexpr QuestReward Experience(Number amount) { return {QuestReward::kExperience, {}, amount}; }
constexpr QuestReward Gold(Number amount) { return {QuestReward::kGold, {}, amount}; }
constexpr QuestReward Points(Number amount) { return {QuestReward::kPoints, {}, amount}; }
constexpr QuestReward Item(const char* item, Number count) {
  return {QuestReward::kItem, item, count};
}
constexpr QuestReward Recipe(const char* pill) { return {QuestReward::kRecipe, pill}; }
constexpr QuestReward Skill(const char* skill) { return {QuestReward::kSkill, skill}; }
constexpr QuestReward Fire(const char* fire) { return {QuestReward::kFire, fire}; }
constexpr QuestReward FireToEquip(const char* fire) { return {QuestReward::kEquippedFire, fire}; }

// The rows form a chain through their titles. After 【魔兽山脉】 an alchemist goes to 【炼药奇才】 and a
// cultivator to 【斗师强者】, and both paths meet again at 【仙侣奇缘】.
struct MainQuestStage {
  // Searched for inside the stored title, so each must be unique among the rows. Changing one
  // strands players whose stored title still has the old tag.
  std::string_view tag;
  // Only reads the player. It is asked when he claims, so progress made before he reached the
  // stage counts too.
  bool (*is_done)(const Player&);
  // At most four, the capacity of the list.
  ShortList<QuestReward, 4> rewards;
  // Stored as his new title. It must contain the tag of another row, or be kTitleAfterLastStage;
  // otherwise his next claim finds no stage and gets no answer.
  std::string_view next;
  std::string_view next_for_alchemist;  // Where it differs.
};

// clang-format off
constexpr MainQuestStage kMainQuestStages[] = {
    {.tag = "【星河新秀】", .is_done = HasLevel<2>,
     .rewards = {Experience(2000), Gold(2000), Item("凝血散", 5)},
     .next = "【明确道路】晋升至斗之气四段开启职业选择，选择自己的职业"},
    {.tag = "【明确道路】", .is_done = HasChosenCareer,
     .rewards = {Experience(3000), Gold(3000)},
     .next = "【提升实力】晋升至斗之气七段"},
    {.tag = "【提升实力】", .is_done = HasLevel<7>,
     .rewards = {Experience(5000), Gold(5000), Item("筑基灵液", 1)},
     .next = "【魔兽山脉】晋升至11级开启魔兽山脉之旅"},
    {.tag = "【魔兽山脉】", .is_done = IsReadyForMountains,
     .rewards = {Experience(10'000), Gold(2000)},
     .next = "【斗师强者】晋升斗师",
     .next_for_alchemist = "【炼药奇才】晋升二品炼药师"},
    {.tag = "【斗师强者】", .is_done = HasLevel<19>,
     .rewards = {Experience(20'000), Gold(10'000), Item("回气丹", 5)},
     .next = "【仙侣奇缘】开启情侣系统"},
    {.tag = "【炼药奇才】", .is_done = HasAlchemistRank<2>,
     .rewards = {Experience(20'000), Gold(10'000), Recipe("回阳丹")},
     .next = "【仙侣奇缘】达到25级，开启情侣系统"},
    {.tag = "【仙侣奇缘】", .is_done = HasLevel<25>,
     .rewards = {Experience(70'000), Gold(40'000), Item("三纹清灵丹", 1), Skill("焰分噬浪尺")},
     .next = "【远近闻名】晋升大斗师境界，迈入强者行列",
     .next_for_alchemist = "【远近闻名】前往炼药师公会成功考核三品炼药师徽章"},
    {.tag = "【远近闻名】", .is_done = IsRenowned,
     .rewards = {Experience(100'000), Gold(50'000), Fire("玄黄炎")},
     .next = "【人生导师】达到30级，拥有收徒的能力"},
    {.tag = "【人生导师】", .is_done = HasLevel<30>,
     .rewards = {Experience(150'000), Skill("三千雷动"), Item("地火莲子", 2)},
     .next = "【迦南弟子】开启城北之旅，进入黑角域加入迦南学院"},
    {.tag = "【迦南弟子】", .is_done = HasJoinedAcademy,
     .rewards = {Experience(200'000), Points(200), Item("紫心破障丹", 1)},
     .next = "【中州疆域】达到斗宗实力，开启中州之路"},
    {.tag = "【中州疆域】", .is_done = HasLevel<64>,
     .rewards = {Experience(1'000'000), Gold(200'000), Item("伴生紫晶源", 2)},
     .next = "【虚无空间】达到斗尊层次，撕裂空间"},
    {.tag = "【虚无空间】", .is_done = HasLevel<73>,
     .rewards = {Experience(2'000'000), Gold(500'000), Fire("骨灵冷火")},
     .next = "【妖火降世】收复异火净莲妖火"},
    {.tag = "【妖火降世】", .is_done = HasLevel<64>,
     .rewards = {Experience(2'000'000), Gold(500'000), FireToEquip("骨灵冷火")},
     .next = kTitleAfterLastStage},
};
// clang-format on

// Gives the reward's line of the answer.
std::string Grant(Player player, const QuestReward& reward) {
  const auto& [kind, name, amount] = reward;
  // Experience goes to the player's own record, while gold, points, items and unequipped fires go
  // to the inventory.
  switch (kind) {
    case QuestReward::kExperience:
      player.Add(kExperience, amount);
      return Join("获得经验：", amount);
    case QuestReward::kGold:
      player.inventory().Add(kGold, amount);
      return Join("获得金币：", amount);
    case QuestReward::kPoints:
      player.inventory().Add(kPoints, amount);
      return Join("获得点券：", amount);
    case QuestReward::kItem:
      player.inventory().Add(name, amount);
      return Join("获得物品：【", name, "】*", amount);
    case QuestReward::kRecipe:
      LearnRecipe(player, name);
      return Join("获得物品：【", name, "丹方】");
    case QuestReward::kSkill:
      AppendSkillBook(player, name);
      return Join("获得斗技：【", name, "】");
    // Both kinds of fire leave the switch for the shared line below it. They differ in where the
    // fire goes: into the inventory here, into the equipped place in the next case.
    case QuestReward::kFire:
      player.inventory().Add(name);
      break;
    case QuestReward::kEquippedFire:
      ReplaceEquippedFire(player, name);
      break;
  }
  return Join("获得异火：【", name, "】");
}

// Does not check the goal or the finished flag; that is up to the caller.
std::string CompleteStage(Player player, const MainQuestStage& stage) {
  // Decided by the career at the moment of claiming. An empty alternative means that both careers
  // share the next stage.
  const bool forks = player.IsAlchemist() && !stage.next_for_alchemist.empty();
  player.Set(kMainQuest, forks ? stage.next_for_alchemist : stage.next);
  // Looks at the common title, so the last row must not have an alternative for alchemists: it
  // would be stored while the line was marked as finished.
  if (stage.next == kTitleAfterLastStage) player.Set(kMainQuestFinished, "1");

  std::string answer = "\r\n【任务完成】";
  for (const QuestReward& reward : stage.rewards) answer += Join("\r\n", Grant(player, reward));
  return answer + "\r\n----------------\r\n主线任务 已更新\r\n发送[当前任务]可查看";
}

// The line is played once, whatever title is stored afterwards.
bool HasFinishedMainQuest(const Player& player) { return player.Get(kMainQuestFinished) == "1"; }

}  // namespace

// Not a pure read: for a player with no usable title it stores the first one, so that a later
// claim can find its stage.
std::string OpenMainQuest(Player player) {
  if (HasFinishedMainQuest(player)) return std::string(kNone);
  // A title of full length is kept even if no row knows its tag.
  if (player.Get(kMainQuest).size() < kShortestQuestTitle) player.Set(kMainQuest, kFirstQuestTitle);
  return player.Get(kMainQuest);
}

void ClaimMainQuest(Command& command) {
  const Player player = command.player();
  // Silent, as is a title without a known tag below; only a known stage whose goal is unmet gets a
  // refusal.
  if (HasFinishedMainQuest(player)) return;
  const std::string title = player.Get(kMainQuest);
  // Compares tags only, so the wording after the tag may differ from the table, as the two titles
  // for 【仙侣奇缘】 do.
  const auto* stage = std::ranges::find_if(
      kMainQuestStages, [&](const MainQuestStage& row) { return Contains(title, row.tag); });
  if (stage == std::end(kMainQuestStages)) return;
  if (!stage->is_done(player)) {
    return command.Reply(Join("\r\n您的任务还没有完成哦！\r\n主线任务：", title));
  }
  command.Reply(CompleteStage(player, *stage));
}

// Relies on the first row being the stage of kFirstQuestTitle. It sets the title to the second
// stage whatever was stored before, so calling it again would pay again and move him back.
std::string CompleteFirstQuestStage(Player player) {
  return CompleteStage(player, kMainQuestStages[0]);
}

}  // namespace xinghe
