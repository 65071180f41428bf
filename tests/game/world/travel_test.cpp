/*
 * Checks every way of moving about: on foot by stored exits, by teleport and back to town. The
 * seeded exits are walked one by one and compared with the pages that show them. Other tests cover
 * level gates, refusals that must change nothing, monsters and bosses healed by coming or going,
 * and the stone that a teleport costs. The player's place is stored, so tests set it anew before
 * most moves.
 */
#include <set>

#include "store/tables/exits.h"
#include "support/game_test.h"
#include "text/gbk.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

using testing::Not;

constexpr char kLevelTooLow[] = "\r\n等级不足，无法进入。";
constexpr char kStone[] = "传送石";

class Travel : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎").With(kLevel, 100);
};

TEST_F(Travel, EverySeededExitLeadsToAPageOnTheMap) {
  std::set<std::string_view> reached;
  for (const PlaceExits& exits : kDefaultExits) {
    for (const auto& [word, place] : {std::pair{"东", exits.east}, std::pair{"西", exits.west},
                                      std::pair{"南", exits.south}, std::pair{"北", exits.north}}) {
      // An empty name means that no road leads that way.
      if (place.empty()) continue;
      SCOPED_TRACE(testing::PrintToString(Join(exits.place, word)));
      // The home is stored as 府邸 but shown under the player's name.
      const std::string_view shown = place == "府邸" ? "萧炎府邸" : place;
      // A page that lacked its scene or its enemy would have an empty line.
      EXPECT_THAT(xiao.With(kLocation, exits.place).Say(word),
                  AllOf(Answers(Join("\r\n当前位置：", shown, "\r\n")), Answers("【地图出口】"),
                        Not(Answers("\r\n\r\n")), Not(Answers("敌人：\r\n"))));
      EXPECT_EQ(xiao.Get(kLocation), place);
      // Several roads may lead to one place. insert reports true only for the first, so the map is
      // asked for once per place.
      if (reached.insert(place).second) {
        EXPECT_THAT(xiao.Say("地图"), Answers("：\r\n"));
      }
    }
  }
  // Counts distinct destinations, so it has to follow when the seeded table gains or loses one.
  EXPECT_EQ(reached.size(), 82u);
  EXPECT_TRUE(reached.contains("蛇人部落") && reached.contains("黄泉石碑"));
}

// Walking follows the stored rows alone, so a page may show no other way. Only a few labels name
// something else: a locked exit's, which ends in the level it needs, and two regions.
class ShownExits : public Travel {
 protected:
  // Each row's section is named by the word that walks it.
  static constexpr TextField kRows[] = {kEastExit, kWestExit, kSouthExit, kNorthExit};

  // Holds the exit lines of a page of `place`, as a player of `level` sees it, against the rows.
  void ExpectAsStored(std::string_view place, Number level, const Response& page) {
    // A silent or refused move has no exit section, so there is nothing to compare.
    if (page.answers.empty() || !testing::Value(page, Answers("【地图出口】"))) return;
    SCOPED_TRACE(testing::PrintToString(Join(place, " at level ", level)));
    std::set<std::string_view> shown;
    const auto lines = SplitAtFirst(page.answers[0], "【地图出口】\r\n").value().after;
    for (const std::string_view line : Split(lines, "\r\n")) {
      const auto [word, label] = SplitAtFirst(line, "：").value();
      // Noted before the label is judged, so locked exits and region labels still count as shown
      // in the last loop.
      shown.insert(word);
      const auto lock = SplitAtLast(label, "LV");
      // For 魔兽山脉(LV11) the part after LV is "11)". At level 7 the exit is locked and its label is
      // not compared; from 11 on the label has to be the plain destination.
      if (lock && level < ToInt64(lock->after)) continue;
      if (kRegionLabels.contains(Join(place, line))) continue;
      const auto row = std::ranges::find(kRows, word, &TextField::name);
      // Guards the dereference below. A failed ASSERT leaves only this helper, and the calling
      // test goes on.
      ASSERT_NE(row, std::end(kRows)) << line;
      const std::string destination = Stored(*row, place);
      EXPECT_EQ(label, destination == "府邸" ? "萧炎府邸" : destination) << line;
    }
    for (const TextField& row : kRows) {
      // Works both ways: a stored exit that the page leaves out fails, and so does a shown one
      // that has no row.
      EXPECT_EQ(shown.contains(row.name), !Stored(row, place).empty()) << row.name;
    }
  }

  // Each key is the place followed directly by the exit line, as the lookup joins them.
  static inline const std::set<std::string> kRegionLabels = {"黑角域外围北：迦南学院",
                                                             "星陨阁东：陨落山脉"};
};

// Each page as a player looks at it, and as one arrives on foot, which two pages tell apart.
TEST_F(ShownExits, AreTheExitsThatWalkingTakes) {
  // Levels at which pages change, with 1 below them all and 72 just short of 73, where 丹塔 stops
  // greeting walkers differently.
  for (const Number level : {1, 7, 11, 20, 28, 60, 72, 73}) {
    xiao.With(kLevel, level);
    for (const PlaceExits& exits : kDefaultExits) {
      ExpectAsStored(exits.place, level, xiao.With(kLocation, exits.place).Say("位置"));
      for (const TextField& row : kRows) {
        const std::string destination = Stored(row, exits.place);
        if (destination.empty()) continue;
        // The walk has moved the player, so the page belongs to the destination and is held
        // against that place's rows. The next round puts the player back first.
        ExpectAsStored(destination, level, xiao.With(kLocation, exits.place).Say(row.name));
      }
    }
  }
}

TEST_F(Travel, WalkingStopsAtAGateAndMeetsAFreshMonster) {
  xiao.With(kLocation, "城西郊外").With(kLevel, 10).With(kMonsterHealth, 5);
  // A snapshot of what is stored: the refusal may write nothing, neither a new place nor a new
  // monster.
  const auto before = Files();
  EXPECT_THAT(xiao.Say("南"), Replies(kLevelTooLow));
  EXPECT_EQ(Files(), before);

  EXPECT_THAT(xiao.With(kLevel, 11).Say("南"), Answers("敌人：穆力"));
  // The 5 left over from before gives way to the new monster's full health.
  EXPECT_EQ(xiao.Get(kMonsterHealth), 1200);

  // A boss's health is shared, so its place leaves the player's own monster alone.
  EXPECT_THAT(xiao.With(kLocation, "魔兽山洞").Say("北"), Answers("【BOSS】"));
  EXPECT_EQ(xiao.Get(kMonsterHealth), 1200);
}

TEST_F(Travel, WalkingFollowsTheStoredExitsButOnlyToPlacesOnARoad) {
  xiao.With(kLocation, "药材店");
  // No exit, names that lead nowhere, and places that do have pages but cannot be walked to even
  // when a row names them.
  for (const char* exit : {"", "魔兽山脉西", "我的府邸", "BOSS领地", "情侣副本", "禁锢圣地"}) {
    Store(kEastExit, "药材店", exit);
    EXPECT_THAT(xiao.Say("东"), IsSilent());
  }
  EXPECT_EQ(xiao.Get(kLocation), "药材店");

  // The rift is an exit row like the four directions, walked with its own word.
  Store(kRiftExit, "药材店", "古城");
  EXPECT_THAT(xiao.Say("撕裂空间"), Answers("当前位置：古城"));
}

TEST_F(Travel, TwoPlacesGreetAWalkerInTheirOwnWords) {
  EXPECT_THAT(xiao.With(kLocation, "云来客栈").Say("北"), Answers("可传送至任意到达位置！"));
  EXPECT_THAT(xiao.With(kLevel, 72).With(kLocation, "冰河谷").Say("东"),
              Replies("\r\n当前位置：丹塔\r\n----------------\r\n中州至尊，丹塔巨头。"
                      "\r\n<可用指令>\r\n查看商品\r\n----------------\r\n【地图出口】"
                      "\r\n东：天冥宗\r\n西：冰河谷\r\n南：兽域外围\r\n北：焚炎谷"));
  // Same place and level as the walk above, but arrival by teleport shows the usual page with its
  // 撕裂空间 command. From level 73 the walker gets it too.
  EXPECT_THAT(xiao.With(kLocation, "冰河谷").With(kVipLevel, 3).Say("传送丹塔"),
              Answers("撕裂空间"));
  EXPECT_THAT(xiao.With(kLevel, 73).With(kLocation, "冰河谷").Say("东"), Answers("撕裂空间"));
}

TEST_F(Travel, TheLastToLeaveABossHealsItWhicheverWayHeGoes) {
  xiao.With(kVipLevel, 3);
  // Both need VIP level 3, or the teleport in the loop would be refused away from the teleport
  // point.
  const TestPlayer xun = NewPlayer("薰儿").With(kLevel, 100).With(kVipLevel, 3);
  for (const char* way : {"西", "传送药材店", "回城"}) {
    Store(kBossHealth, "魂生帝", 5);
    xun.With(kLocation, "魂殿");
    xiao.With(kLocation, "魂殿").Say(way);
    // The first to go leaves the other behind, so the health stays at 5. Only when she goes as
    // well does it return to the full 10,000,000.
    EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 5);
    xun.Say(way);
    EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 10'000'000);
  }

  Store(kBossHealth, "魂生帝", 5);
  // She is gone by now and he is alone with the boss, so the health stays at 5 just because the
  // gate kept him there.
  EXPECT_THAT(xiao.With(kLocation, "魂殿").With(kLevel, 59).Say("西"), Replies(kLevelTooLow));
  EXPECT_EQ(Stored(kBossHealth, "魂生帝"), 5);
}

TEST_F(Travel, NobodyTravelsWhileMeditatingOrDead) {
  // The tests look 120 seconds after the death with 180 left, which makes 300 in all. Only the
  // heading differs between walking and the other commands.
  const auto dead = [](std::string_view heading) {
    return Join("\r\n", heading, "\r\n复活剩余时间：180\r\n发送[复活]消耗复活石直接复活");
  };
  xiao.With(kLocation, "丹塔").With(kVipLevel, 3).With(kLifeState, 2).With(kDeathTime, Now());
  Wait(120);
  EXPECT_THAT(xiao.Say("北"), Replies(dead("【无法攻击】")));
  for (const char* message : {"传送药材店", "回城", "地图", "地图西", "退出秘境"}) {
    EXPECT_THAT(xiao.Say(message), Replies(dead("【无法操作】")));
  }
  // Both the secret realm and walking hear this word.
  EXPECT_THAT(xiao.Say("撕裂空间").answers,
              testing::ElementsAre(xiao.Header() + dead("【无法操作】"),
                                   xiao.Header() + dead("【无法攻击】")));

  // He is still dead, so this also shows that meditation is checked before death.
  xiao.With(kMeditationState, 1);
  for (const char* message : {"北", "传送药材店", "回城", "撕裂空间"}) {
    EXPECT_THAT(xiao.Say(message), AllOf(Answers("您正处于打坐中"), Not(Answers("复活"))));
  }
  EXPECT_EQ(xiao.Get(kLocation), "丹塔");
}

TEST_F(Travel, TeleportingTakesAStoneAtTheTeleportPointAndOnlyOnArrival) {
  // VIP level 2 is one short of free teleporting, and level 59 one short of what 丹塔 asks.
  xiao.With(kVipLevel, 2).With(kLevel, 59);
  EXPECT_THAT(xiao.Say("传送青山镇"), Replies("\r\n传送点才能传送！\r\n至尊VIP享受不限地点随意传送"
                                              "\r\n<可用指令>\r\n贵族1-6\r\n充值\r\n南/北/西/东"));
  // His level is too low as well, but the missing stone is reported first.
  EXPECT_THAT(xiao.With(kLocation, "传送点").Say("传送丹塔"), Replies("\r\n传送石不足！"));

  xiao.With(kStone, 1);
  const auto before = Files();
  EXPECT_THAT(xiao.Say("传送丹塔"), Replies(kLevelTooLow));
  EXPECT_THAT(xiao.Say("传送传送点"), Replies("\r\n您已在该位置！"));
  // Nothing, a stray space, part of a name, another player's home, and places that exist but are
  // no teleport target.
  for (const char* place : {"", " 青山镇", "青山", "薰儿府邸", "天北城", "蛮荒镇", "BOSS领地",
                            "情侣副本", "禁锢圣地"}) {
    EXPECT_THAT(xiao.Say(Join("传送", place)), Replies("\r\n传送地点不存在！"));
  }
  // None of the refusals took the stone or moved him.
  EXPECT_EQ(Files(), before);

  EXPECT_THAT(xiao.Say("传送青山镇"), Answers("当前位置：青山镇"));
  EXPECT_EQ(xiao.Get(kLocation), "青山镇");
  EXPECT_EQ(xiao.Get(kMonsterHealth), 3000);
  EXPECT_EQ(xiao.Count(kStone), 0);
}

TEST_F(Travel, AVipTeleportsHomeForNothingByAnyOfItsNames) {
  xiao.With(kVipLevel, 3).With(kStone, 1);
  for (const char* home : {"府邸", "我的府邸", "萧炎府邸"}) {
    EXPECT_THAT(xiao.With(kLocation, "药材店").Say(Join("传送", home)), Answers("萧炎府邸"));
    EXPECT_EQ(xiao.Get(kLocation), "府邸");
  }
  // Being there already is told by the name 府邸; the alias 我的府邸 arrives anew.
  EXPECT_THAT(xiao.Say("传送府邸"), Replies("\r\n您已在该位置！"));
  EXPECT_THAT(xiao.Say("传送我的府邸"), Answers("药老"));
  EXPECT_EQ(xiao.Count(kStone), 1);
}

TEST_F(Travel, ARealPlaceWinsOverAHomeOfTheSameName) {
  // This player's home would be called 叶家府邸, which is also a place on the map. The stored place
  // and the region 城北 show that the map's place won.
  const TestPlayer ye = NewPlayer("叶家").With(kLevel, 28).With(kVipLevel, 3);
  EXPECT_THAT(ye.Say("传送叶家府邸"), Answers("敌人：叶丛"));
  EXPECT_EQ(ye.Get(kLocation), "叶家府邸");
  EXPECT_THAT(ye.Say("地图"), AnswersExactly("城北：\r\n"));
}

}  // namespace
}  // namespace xinghe
