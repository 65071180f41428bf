/*
 * Checks the ranking commands against fixed texts and against ReferenceRanking, a second
 * computation of the same reply. The fixed cases settle ties, freed slots and the line format. The
 * random rounds write registries and scores straight into the INI files and compare the two
 * results for each ranking in kReferences. Both read the same saved data, so it must be complete
 * before either is asked.
 */
#include <algorithm>
#include <optional>
#include <random>

#include "game/model/alchemist.h"
#include "store/accounts.h"
#include "store/numbered_list.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using Rankings = GameTest;

// A ranking as a plain walk of the registry computes it: every slot read by its key, and the board
// of eleven places bubbled as each player comes.
struct ReferenceRanking {
  // Both the message that asks for the ranking and the word in its heading.
  std::string_view word;
  Section measure;
  // The stored text is a grade; its rank is the score, and rank 0 keeps a player off the board.
  bool is_by_grade = false;
  std::string_view unit;
  // When set, a line ends with this field instead of the score and unit: 境界排行 sorts by level but
  // prints the realm.
  std::optional<TextField> shows;
  std::string_view remark;

  std::string Text(GameStore& store) const {
    struct Place {
      std::string id;
      Number score;
    };
    // Places 0 to 9 are shown; place 10 is where a newcomer enters, overwriting whoever was pushed
    // out before.
    std::vector<std::optional<Place>> board(11);
    std::size_t count = 0;
    for (Number position = 1;; ++position) {
      const std::string id = store.IniRead(kRegistry, ToText(position));
      // An id under two bytes ends the list, so later slots are not read, whereas a longer value
      // that is no account id is only skipped.
      if (id.size() < 2) break;
      if (!IsAccountId(id)) continue;
      ++count;
      const std::string stored = store.IniRead(measure, id);
      const Number score = is_by_grade ? RankOfGrade(stored) : ToInt64(stored);
      // Comes after the count, so a player without a grade is in 统计人数 though not on the board.
      if (is_by_grade && score == 0) continue;
      board[10] = Place{id, score};
      // The newcomer climbs past empty places and scores no higher than its own, so >= is what
      // puts the later of two equals on top. k is unsigned: after place 0 it wraps, k + 1 becomes
      // 0 and the loop stops before board[k] is read.
      for (std::size_t k = 9; k + 1 > 0 && (!board[k] || board[k + 1]->score >= board[k]->score);
           --k) {
        std::swap(board[k], board[k + 1]);
      }
    }
    std::string text = Join("   ★==", word, "==★\r\n----------------");
    for (std::size_t j = 0; j < 10; ++j) {
      text += Join("\r\n", j + 1, ".");
      // An account id of fewer than five characters is counted and keeps its place, but the place
      // reads 无.
      if (!board[j] || board[j]->id.size() < 5) {
        text += "无";
        continue;
      }
      const std::string& id = board[j]->id;
      text += Join(store.IniRead(kName, id), "\r\n[", id, "]--",
                   shows ? store.IniRead(*shows, id) : Join(board[j]->score, unit));
    }
    return Join(text, "\r\n----------------\r\n统计人数：", count, remark, "\r\n仅显示前十排行");
  }
};

// clang-format off
const ReferenceRanking kReferences[] = {
    {.word = "等级排行", .measure = kLevel, .unit = "级"},
    {.word = "丹品排行", .measure = kAlchemistGrade, .is_by_grade = true, .shows = kAlchemistGrade, .remark = "\r\n仅一品炼药师以上可上榜"},
    {.word = "财富排行", .measure = {kInventoryFile, kGold}, .unit = "金币"},
    {.word = "杀戮排行", .measure = {kInventoryFile, kKillPoints}, .unit = "点"},
    {.word = "境界排行", .measure = kLevel, .shows = kRealm},
};
// clang-format on

// Lines of a section as an owner's editor may leave them: in any order, with comments, and with a
// key repeated further down, which counts for nothing.
std::string HandWritten(std::string_view name, std::vector<std::string> lines,
                        std::mt19937& random) {
  const auto order = random() % 3;
  if (order == 1) std::ranges::shuffle(lines, random);
  if (order == 2) std::ranges::reverse(lines);
  std::string text = Join("[", name, "]\r\n");
  for (const std::string& line : lines) {
    text += Join(line, "\r\n");
    if (random() % 16 == 0) text += "; a note\r\n";
    // The repeat comes after the real line, so a reader must keep the first value of a key.
    if (random() % 16 == 0) text += Join(line.substr(0, line.find('=')), "=99\r\n");
  }
  return text;
}

TEST_F(Rankings, TheLaterOfTwoEqualsStandsHigherAndOnlyTenAreShown) {
  const TestPlayer first = NewPlayer("甲").With(kLevel, 50);
  NewPlayer("已删除").With(kLevel, 99);
  for (Number level = 1; level <= 9; ++level) NewPlayer(Join("路人", level)).With(kLevel, level);
  NewPlayer("乙", "12345").With(kLevel, 50);
  // Slot 2 belongs to 已删除. Freeing it takes the highest level off the board and out of the count,
  // leaving 1 + 9 + 1 = 11 players.
  Store(TextField{kRegistry}, "2", kNone);

  std::string expected =
      "   ★==等级排行==★\r\n----------------\r\n1.乙\r\n[12345]--50级\r\n2.甲\r\n[100001]--50级";
  // Places 1 and 2 are taken, so level 9 stands third and level 2 tenth (12 - level); level 1 is
  // counted but not shown. Ids follow the order of creation, which makes 路人1 100003.
  for (Number level = 9; level >= 2; --level) {
    expected +=
        Join("\r\n", 12 - level, ".路人", level, "\r\n[", 100002 + level, "]--", level, "级");
  }
  EXPECT_THAT(first.With(kMeditationState, 1).Say("等级排行"),
              AnswersExactly(expected + "\r\n----------------\r\n统计人数：11\r\n仅显示前十排行"));
}

TEST_F(Rankings, EachHasItsOwnMeasureAndLine) {
  const TestPlayer xiao =
      NewPlayer("萧炎").With(kGold, 5'000'000'000).With(kAlchemistGrade, "九品炼药师");
  // A negative score sorts below a missing one, which counts as 0, and its sign follows the two
  // dashes: ---5金币.
  NewPlayer("药老").With(kGold, -5).With(kAlchemistGrade, "帝品炼药师").With(kKillPoints, 3);
  NewPlayer("薰儿").With(kLevel, 40).With(kRealm, "一星斗灵");

  EXPECT_THAT(
      xiao.Say("丹品排行"),
      AnswersExactly("   ★==丹品排行==★\r\n----------------\r\n1.药老\r\n[100002]--帝品炼药师"
                     "\r\n2.萧炎\r\n[100001]--九品炼药师\r\n3.无\r\n4.无\r\n5.无\r\n6.无\r\n7.无"
                     "\r\n8.无\r\n9.无\r\n10.无\r\n----------------\r\n统计人数：3"
                     "\r\n仅一品炼药师以上可上榜\r\n仅显示前十排行"));
  EXPECT_THAT(xiao.Say("财富排行"),
              Answers("1.萧炎\r\n[100001]--5000000000金币\r\n2.薰儿"
                      "\r\n[100003]--0金币\r\n3.药老\r\n[100002]---5金币\r\n4.无"));
  EXPECT_THAT(xiao.Say("杀戮排行"), Answers("1.药老\r\n[100002]--3点\r\n"));
  EXPECT_THAT(xiao.Say("境界排行"), Answers("1.薰儿\r\n[100003]--一星斗灵\r\n"));
  EXPECT_THAT(xiao.Say("异火排行"), Answers("\r\n23.玄黄炎 \r\n----------------\r\n<可用指令>"));
  EXPECT_THAT(xiao.Say("等级排行榜"), IsSilent());
}

// Registries full of what saves hold: ids too short to show, freed slots, ids listed twice, ids
// with no record, values that are no number, ties, and players after the end of the list.
TEST_F(Rankings, AnyRegistryRanksAsAPlainWalkOfIt) {
  const TestPlayer viewer = NewPlayer("观众", "999999");
  // The fixed seed repeats the same draws, so a failing round can be reached again.
  std::mt19937 random(31);
  const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> ids = {"12", "1234", "12345", "a=b", ";x", "无", "甲乙"};
    for (int i = 0; i < 30; ++i) {
      std::string id(32, '0');
      for (char& digit : id) digit = "0123456789ABCDEF"[random() % 16];
      ids.push_back(random() % 2 ? id : ToText(100000 + random() % 900000));
    }
    std::vector<std::string> slots, levels, grades, realms, gold, kills;
    const int length = 1 + random() % 40;
    for (int slot = 1; slot <= length + 3; ++slot) {
      // Slot length + 1 ends the walk: it holds a dash, has no value or is left out. The two slots
      // after it hold values that must not be ranked.
      const std::string value = slot == length + 1  ? pick(std::array{"", "-"})
                                : random() % 8 == 0 ? std::string(kNone)
                                                    : pick(ids);
      if (!value.empty() || random() % 2) slots.push_back(Join(slot, "=", value));
    }
    for (const std::string& id : ids) {
      if (!IsAccountId(id)) continue;
      // About one id in four gets no level, and the repeated 7 makes ties likely.
      if (random() % 4)
        levels.push_back(Join(id, "=", pick(std::array{"3", "7", "7", "-2", "x", ""})));
      if (random() % 4) grades.push_back(Join(id, "=", pick(kAlchemistGrades)));
      if (random() % 4) realms.push_back(Join(id, "=", pick(std::array{"斗者", "斗师", ""})));
      if (random() % 4)
        gold.push_back(Join(id, "=", pick(std::array{"5", "5", "-5", "１０", "x"})));
      if (random() % 4) kills.push_back(Join(id, "=", random() % 3));
      if (random() % 3) Store(kName, id, Join("名", random() % 100));
    }
    // The new sections are appended to the files below, so old ones of the same name must go
    // first.
    WithStore([](GameStore& store) {
      for (const Section section : {kRegistry,
                                    Section(kLevel),
                                    Section(kAlchemistGrade),
                                    Section(kRealm),
                                    {kInventoryFile, kGold},
                                    {kInventoryFile, kKillPoints}}) {
        store.DeleteSection(section);
      }
    });
    const Path players = DataFolder() / u"玩家信息.ini", holdings = DataFolder() / u"纳戒.ini";
    WriteWholeFile(players, ReadWholeFile(players) + HandWritten("账号", slots, random) +
                                HandWritten("等级", levels, random) +
                                HandWritten("丹品", grades, random) +
                                HandWritten("境界", realms, random));
    WriteWholeFile(holdings, ReadWholeFile(holdings) + HandWritten(kGold, gold, random) +
                                 HandWritten(kKillPoints, kills, random));
    // Done after the last write, which would change the write time again.
    GiveUniqueWriteTime(players);
    GiveUniqueWriteTime(holdings);

    for (const ReferenceRanking& ranking : kReferences) {
      std::string expected;
      WithStore([&](GameStore& store) { expected = ranking.Text(store); });
      ASSERT_THAT(viewer.Say(ranking.word), AnswersExactly(expected)) << round;
    }
  }
}

// The bench's crowd: 32 hexadecimal characters, and levels that repeat every nine players.
TEST_F(Rankings, ACrowdRanksAsAPlainWalkOfIt) {
  const TestPlayer viewer = NewPlayer("观众", "999999");
  WithStore([](GameStore& store) {
    for (int player = 0; player < 3000; ++player) {
      std::mt19937 random(player);
      std::string id(32, '0');
      for (char& digit : id) digit = "0123456789ABCDEF"[random() % 16];
      // Slot 1 is the viewer's, so the crowd starts at 2.
      NumberedList(store, kRegistry).Put(player + 2, id);
      Record(store, id).Set(kName, Join("道友", player));
      // Levels run 1, 8, 6, 4, 2, 9, 7, 5, 3 and repeat, so hundreds share level 9 and the order
      // of the slots decides who is shown.
      Record(store, id).Set(kLevel, 1 + player * 7 % 9);
      Record(store, id).Set(TextField{kInventoryFile, kGold}, Join(player % 50));
    }
  });
  for (const ReferenceRanking& ranking : kReferences) {
    std::string expected;
    WithStore([&](GameStore& store) { expected = ranking.Text(store); });
    EXPECT_THAT(viewer.Say(ranking.word), AnswersExactly(expected));
  }
}

}  // namespace
}  // namespace xinghe
