// 升级 and 突破. Levels come in runs of nine stars; the way on from the ninth is a breakthrough,
// which can fail.
#include "game/character/careers.h"
#include "game/character/growth.h"
#include "game/character/handlers.h"
#include "game/character/titles.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/rounding.h"
#include "store/tables/realms.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Taken from the table of realm prefixes, so the spacing of breakthroughs follows its length.
constexpr Number kStarsInRealm = std::size(kRealmPrefixes);

// Chances are in tenths.
constexpr Number kChanceAfterBreakthrough = 3;
// Up to this level a failed breakthrough adds a tenth to the next chance; above it the chance
// stays as it was.
constexpr Number kLastLevelToLearnFromFailure = 36;

// What it takes to leave a level, besides experience.
struct LevelPill {
  // The level he is leaving, so the pill is looked up before GainLevel runs.
  Number level;
  std::string_view pill;
  bool assures_breakthrough = false;
};

// Levels 6 to 8 are left by LevelUp and level 9 by BreakThrough, which is where the assured chance
// matters. A level without a row needs no pill.
constexpr LevelPill kLevelPills[] = {
    {.level = 6, .pill = "筑基灵液"},
    {.level = 7, .pill = "筑基灵液"},
    {.level = 8, .pill = "筑基灵液"},
    {.level = 9, .pill = "聚气散", .assures_breakthrough = true},
};

// What a player is told on reaching a level, as a rule in place of his gains.
struct Milestone {
  // The level just reached, unlike the one in LevelPill.
  Number level;
  std::string_view news;  // {careers} and {name} are filled in.
  bool lists_gains = false;
};

constexpr Milestone kMilestones[] = {
    {.level = 4,
     .news = "\r\n开启职业选择：\r\n{careers}\r\n\r\n<注>仅选择一个"
             "\r\n<可用指令>\r\n职业选择修炼者\r\n职业选择炼药师"},
    {.level = 6,
     .news = "\r\n斗之气六段啦，可以去城西郊外挑战更强的魔兽，获得更多经验哦！"
             "\r\n----------------\r\n如需移动发送位置  发送北，南，西，东"},
    {.level = 7,
     .news = "\r\n斗之气七段啦，可以去斗气阁学习斗技了哦！"
             "\r\n----------------\r\n斗气阁已开启！\r\n如需移动发送位置  发送北，南，西，东"},
    {.level = 8,
     .news = "\r\n----------------\r\n萧宁：\r\n{name}，敢来斗技堂一战吗！"
             "\r\n----------------\r\n如需移动发送位置  发送北，南，西，东"},
    {.level = 11,
     .news = "\r\n开启地图新版块：\r\n青山镇-魔兽山脉\r\n位于乌坦城西部\r\n<可用指令>\r\n回城"},
    {.level = 19,
     .news = "\r\n开启宗门：\r\n一个好的宗门可以提供更好的修炼资源，助你早日登上强者之位！。"
             "\r\n<可用指令>\r\n宗门列表"},
    {.level = 20,
     .news = "\r\n开启地图新版块：\r\n黑岩城-塔戈尔沙漠\r\n位于乌坦城东部\r\n<可用指令>\r\n回城"},
    {.level = 25,
     .news = "\r\n----------------\r\n情侣系统已开启！\r\n发送 情侣菜单",
     .lists_gains = true},
};

// True at 9 and 18, false at 10. Zero is excluded by hand because 0 % 9 is also 0. The final realm
// level counts whether or not it is a multiple, and levels above it do not.
bool NeedsBreakthrough(Number level) {
  return level == kFinalRealmLevel ||
         (level > 0 && level < kFinalRealmLevel && level % kStarsInRealm == 0);
}

bool HasEnoughExperience(const Player& player) {
  return player.Get(kExperience) >= player.Get(kNeededExperience);
}

// False, with an answer, if his level calls for a pill that he lacks.
bool SwallowLevelPill(Command& command) {
  Player player = command.player();
  const LevelPill* row = FindRow(kLevelPills, &LevelPill::level, player.Get(kLevel));
  if (!row) return true;
  // Spends the pill at once, so this must be the last check before the level is gained or the roll
  // is made; an earlier call would cost a pill on a refusal.
  if (!player.inventory().Spend(row->pill)) {
    command.Reply(
        Join("\r\n该等级提升至下一等级需要一枚【", row->pill, "】\r\n<注>该丹药可在汇客交易购买"));
    return false;
  }
  // Stored before BreakThrough reads the chance for its roll, so that roll cannot fail.
  if (row->assures_breakthrough) player.Set(kBreakthroughChance, kCertainBreakthrough);
  return true;
}

// Call it after GainLevel, as it looks up the milestone by the stored level. Level 19 shows its
// news without the gains; level 25 shows both.
std::string DescribeNewLevel(const Player& player, std::string_view gain_list) {
  const Number level = player.Get(kLevel);
  std::string text = Join("\r\n恭喜您升到：LV", level);
  const Milestone* milestone = FindRow(kMilestones, &Milestone::level, level);
  if (!milestone || milestone->lists_gains) text += gain_list;
  if (milestone) {
    text += ReplaceTextPairs(milestone->news,
                             {{"{careers}", kCareerIntroduction}, {"{name}", player.name()}});
  }
  return text;
}

void LevelUp(Command& command) {
  const Player player = command.player();
  if (!HasEnoughExperience(player)) return command.Reply("\r\n【升级失败】\r\n升级经验不足");
  if (NeedsBreakthrough(player.Get(kLevel))) {
    return command.Reply("\r\n【升级失败】\r\n已晋升至九星！\r\n请发送[突破境界]提升境界");
  }
  if (!SwallowLevelPill(command)) return;

  const StatGains gains = GainLevel(player);
  command.Reply(Join("\r\n【升级成功】", DescribeNewLevel(player, DescribeGains(player, gains))));
}

void SufferBacklash(Command& command) {
  Player player = command.player();
  // A quarter of the price of the level: at 18 * 1000 = 18,000 he loses 4500. BreakThrough has
  // checked that he holds the full price, so the experience cannot drop below zero.
  const Number loss = ScaleDown(player.Get(kNeededExperience), 0.25);
  player.Add(kExperience, -loss);
  // The chance cannot pass certainty here: the roll was at most kCertainBreakthrough and higher
  // than the chance, so there was room for one more.
  const std::string outlook =
      player.Get(kLevel) <= kLastLevelToLearnFromFailure
          ? Join("\r\n突破概率提升一成！\r\n当前成功概率：", player.Add(kBreakthroughChance, 1))
          : Join("\r\n当前突破成功概率：", player.Get(kBreakthroughChance));
  command.Reply(Join("\r\n【突破失败】\r\n突破反噬：\r\n损失经验：", loss, outlook, "成！"));
}

void BreakThrough(Command& command) {
  Player player = command.player();
  if (!HasEnoughExperience(player)) return command.Reply("\r\n【突破失败】\r\n升级经验不足");
  if (!NeedsBreakthrough(player.Get(kLevel))) {
    return command.Reply("\r\n【突破失败】\r\n未晋升至九星！\r\n请发送[升级境界]提升境界");
  }
  if (!SwallowLevelPill(command)) return;
  // Succeeds when the roll is no higher than the chance: with a chance of 3, rolls 1, 2 and 3
  // pass.
  if (command.RandomInt(1, kCertainBreakthrough) > player.Get(kBreakthroughChance)) {
    return SufferBacklash(command);
  }

  const StatGains gains = GainLevel(player);
  // Whatever failures, pills or meditation had built up is used by the success, and the next realm
  // starts from this chance again.
  player.Set(kBreakthroughChance, kChanceAfterBreakthrough);
  const std::string gain_list = DescribeGains(player, gains, ShownTitleBonus(player));
  command.Reply(Join("\r\n【突破成功】", DescribeNewLevel(player, gain_list)));
}

}  // namespace

void HandleLevelUp(Command& command) {
  // Runs before the wording is looked at, so it covers both ways to gain a level.
  if (RefuseIfMeditatingOrDead(command)) return;
  const std::string& word = command.message();
  if (word == "升级" || word == "升级境界") return LevelUp(command);
  if (word == "突破" || word == "突破境界") return BreakThrough(command);
}

}  // namespace xinghe
