/*
 * Keeps the state of a sect's dungeon in a record keyed by the sect, and takes the boss's fixed
 * values from a table by the stored level. Open() resets the whole record for a new round, fights
 * lower the health and add participants, and KillBoss() closes the round. The participants outlast
 * the kill, since they are the players who may still claim a reward.
 */
#include "game/model/sect_dungeon.h"

#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// clang-format off
constexpr SectDungeonBoss kSectDungeonBosses[] = {
    {.level = 1, .name = "紫晶翼狮王", .attack = 5000, .defence = 5000, .full_health = 500'000, .drop = "伴生紫晶源"},
    {.level = 2, .name = "七彩吞天蟒", .attack = 20'000, .defence = 20'000, .full_health = 1'000'000, .drop = "陨落心炎"},
    {.level = 3, .name = "天毒蝎龙兽", .attack = 100'000, .defence = 100'000, .full_health = 5'000'000, .drop = "菩提丹"},
    {.level = 4, .name = "天妖凰", .attack = 300'000, .defence = 500'000, .full_health = 10'000'000, .drop = "红莲业火"},
    {.level = 5, .name = "虚空古龙", .attack = 1'000'000, .defence = 1'000'000, .full_health = 50'000'000, .drop = "生灵之焱"},
};
// clang-format on

}  // namespace

const SectDungeonBoss* FindSectDungeonBoss(Number level) {
  return FindRow(kSectDungeonBosses, &SectDungeonBoss::level, level);
}

bool SectDungeon::HasTimedOut(Datetime now) const {
  return DatetimeDifference(opening_time(), now, TimeUnit::kMinutes) > 120;
}

std::string SectDungeon::Page() const {
  // Before the first opening there is no boss, so a blank one with zero values keeps the page
  // printable.
  const SectDungeonBoss shown = boss() ? *boss() : SectDungeonBoss{};
  const bool is_killed = IsBossKilled();
  return Join("\r\n位置：", kSectDungeonPlace, "\r\n----------------\r\nBOSS：", shown.name,
              is_killed ? "（已击杀）" : "", "\r\n攻击：", shown.attack, "\r\n防御：",
              shown.defence, "\r\n血量：", boss_health(), "\r\n----------------\r\n<可用指令>",
              is_killed ? "\r\n领取副本奖励" : "\r\n攻击\r\n斗技1/2/3/4", "\r\n退出副本");
}

void SectDungeon::Open(const SectDungeonBoss& boss, Datetime now) {
  record_.Set(kDungeonOpen, kTrue);
  record_.Set(kDungeonOpeningTime, now);
  record_.Set(kDungeonLevel, boss.level);
  SetBossHealth(boss.full_health);
  // Emptying the list drops rewards left unclaimed from the last round, so that nobody carries a
  // claim over to this boss.
  SetParticipants({});
  record_.Set(kDungeonBossKilled, kFalse);
}

// The level and the participants stay as they are: the page can still name the dead boss, and
// those who struck him remain listed until they are removed.
void SectDungeon::KillBoss() {
  SetBossHealth(0);
  record_.Set(kDungeonBossKilled, kTrue);
  record_.Set(kDungeonOpen, kFalse);
}

// They are stored as [id][id]...
std::vector<std::string> SectDungeon::Participants() const {
  const std::string text = record_.Get(kDungeonParticipants);
  std::vector<std::string> ids;
  for (const std::string_view entry : Split(text, "[")) {
    const std::string_view id = TextBeforeSeparator(entry, "]");
    // Empty pieces and repeated ids are dropped, so "[111][222][111]" yields 111 and 222 in that
    // order.
    if (!id.empty() && !Includes(ids, id)) ids.emplace_back(id);
  }
  return ids;
}

void SectDungeon::AddParticipant(std::string_view id) {
  std::vector<std::string> ids = Participants();
  // A second blow by the same player writes nothing and keeps his place in the list.
  if (Includes(ids, id)) return;
  ids.emplace_back(id);
  SetParticipants(ids);
}

void SectDungeon::RemoveParticipant(std::string_view id) {
  std::vector<std::string> ids = Participants();
  // The list is written back only if the id was in it.
  if (std::erase(ids, id) > 0) SetParticipants(ids);
}

void SectDungeon::SetParticipants(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += Join("[", id, "]");
  record_.Set(kDungeonParticipants, text);
}

}  // namespace xinghe
