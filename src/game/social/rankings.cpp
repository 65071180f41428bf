// The top ten of all players by one measure or another, and the fixed ranking of the alien fires.
#include <algorithm>
#include <optional>
#include <vector>

#include "game/model/alchemist.h"
#include "game/model/lookup.h"
#include "game/model/player_registry.h"
#include "game/social/full_id.h"
#include "game/social/handlers.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::size_t kPlaces = 10;

// How the stored text of a measure scores. Nothing keeps a player off the board.
using Score = std::optional<Number>;

Score NumberScore(std::string_view stored) { return ToInt64(stored); }

Score GradeScore(std::string_view stored) {
  const Number rank = RankOfGrade(stored);
  return rank > 0 ? Score(rank) : std::nullopt;
}

struct Ranking {
  std::string_view word;
  Section measure;  // Keyed by id.
  Score (*score)(std::string_view stored) = NumberScore;
  std::string_view unit;           // Follows the score, unless there is
  std::optional<TextField> shows;  // a field to show in its place.
  std::string_view remark;
};

// clang-format off
constexpr Ranking kRankings[] = {
    {.word = "等级排行", .measure = kLevel, .unit = "级"},
    {.word = "丹品排行", .measure = kAlchemistGrade, .score = GradeScore, .shows = kAlchemistGrade, .remark = "\r\n仅一品炼药师以上可上榜"},
    {.word = "财富排行", .measure = {kInventoryFile, kGold}, .unit = "金币"},
    {.word = "杀戮排行", .measure = {kInventoryFile, kKillPoints}, .unit = "点"},
    {.word = "境界排行", .measure = kLevel, .shows = kRealm},
};
// clang-format on

constexpr std::string_view kFireRanking =
    "   ★==异火排行==★\r\n----------------"
    "\r\n1.帝焱\r\n2.虚无吞炎\r\n3.净莲妖火\r\n4.金帝焚天炎"
    "\r\n5.生灵之焱 \r\n6.八荒破灭焱\r\n7.九幽金祖火 \r\n8.红莲业火 "
    "\r\n9.三千焱炎火\r\n10.九幽风炎\r\n11.骨灵冷火 \r\n12.九龙雷罡火 "
    "\r\n13.龟灵地火 \r\n14.陨落心炎 \r\n15.海心焰\r\n16.火云水焱 "
    "\r\n17.火山石焱 \r\n18.风雷怒炎 \r\n19.青莲地心火\r\n20.龙凤焱 "
    "\r\n21.六道轮回炎 \r\n22.万兽灵火 \r\n23.玄黄炎 "
    "\r\n----------------\r\n<可用指令>\r\n查看+异火名";

template <typename Id>
struct Placing {
  Id id;
  Number score;
};

struct Board {
  std::vector<Placing<std::string>> places;  // The best first.
  std::size_t players = 0;
};

// Walks the registry once, reading each player's measure as it goes, and keeps no more than the
// best ten. Of two equal scores, the one later in the registry stands higher.
Board BestOf(GameStore& store, const Ranking& ranking) {
  IniSectionView measures = store.ViewIniSection(ranking.measure);
  std::vector<Placing<std::string_view>> best;  // Views into the registry, valid during the walk.
  best.reserve(kPlaces + 1);
  Board board;
  PlayerRegistry(store).ReadEachId([&](std::string_view id) {
    ++board.players;
    const Score score = ranking.score(measures.Read(id));
    if (!score) return;
    best.insert(
        std::ranges::lower_bound(best, *score, std::greater(), &Placing<std::string_view>::score),
        {id, *score});
    if (best.size() > kPlaces) best.pop_back();
  });
  for (const auto& [id, score] : best) board.places.push_back({std::string(id), score});
  return board;
}

std::string Describe(GameStore& store, const Placing<std::string>& placing,
                     const Ranking& ranking) {
  if (!IsFullId(placing.id)) return std::string(kNone);
  const Player player(store, placing.id);
  return Join(player.name(), "\r\n[", player.id(), "]--",
              ranking.shows ? player.Get(*ranking.shows) : Join(placing.score, ranking.unit));
}

std::string RankingText(GameStore& store, const Ranking& ranking) {
  const Board board = BestOf(store, ranking);
  std::string text = Join("   ★==", ranking.word, "==★\r\n----------------");
  for (std::size_t place = 0; place < kPlaces; ++place) {
    text += Join("\r\n", place + 1, ".",
                 place < board.places.size() ? Describe(store, board.places[place], ranking)
                                             : std::string(kNone));
  }
  return Join(text, "\r\n----------------\r\n统计人数：", board.players, ranking.remark,
              "\r\n仅显示前十排行");
}

}  // namespace

void HandleRanking(Command& command) {
  if (command.message() == "异火排行") return command.SendReply(kFireRanking);
  if (const Ranking* ranking = FindRow(kRankings, &Ranking::word, command.message())) {
    command.SendReply(RankingText(command.store(), *ranking));
  }
}

}  // namespace xinghe
