/*
 * Pins the text a player gets when asking to see a place: scene, commands, enemy figures and
 * exits, and how these shift with level, career, weekday, boss timers and sect state. The
 * fixture's LookAt stores the place on the player and then sends the message, so each test first
 * sets up player, boss or sect values and looks afterwards. Replies is given whole pages, Answers
 * a telling fragment of one.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::Not;

constexpr Number kDay = 24 * 3600;

class LocationPages : public GameTest {
 protected:
  // With changes the stored player itself, not a copy, so the place set here stays in force after
  // the call, as do values set before it.
  Response LookAt(std::string_view place) { return xiao.With(kLocation, place).Say("位置"); }

  TestPlayer xiao = NewPlayer("萧炎").With(kLevel, 100);
};

TEST_F(LocationPages, APeacefulPlaceShowsItsSceneCommandsAndExits) {
  EXPECT_THAT(
      LookAt("传送点"),
      Replies("\r\n当前位置：传送点\r\n----------------"
              "\r\n黑衣人：\r\n在此处使用传送石可传送至任意位置！\r\n<可用指令>\r\n传送+地点名"
              "\r\n----------------\r\n【地图出口】\r\n南：云来客栈"));
  EXPECT_THAT(xiao.With(kLocation, "萧家大厅").Say("当前位置"),
              Replies("\r\n当前位置：萧家大厅\r\n----------------"
                      "\r\n萧战：\r\n萧家最幸运的事就是出现了像你这样的天才\r\n----------------"
                      "\r\n【地图出口】\r\n南：斗技堂\r\n北：乌坦城大街\r\n西：萧家后山"
                      "\r\n东：萧炎府邸"));
}

TEST_F(LocationPages, HomeBearsThePlayersNameAndOffersAnAlchemistMore) {
  const std::string top =
      "\r\n当前位置：萧炎府邸\r\n----------------\r\n药老：\r\n斗气大陆实力为尊，切莫懈怠！"
      "\r\n<可用指令>\r\n打坐";
  const std::string bottom = "\r\n----------------\r\n【地图出口】\r\n西：萧家大厅";
  EXPECT_THAT(LookAt("府邸"), Replies(top + bottom));
  // The career adds one command line after 打坐 and leaves the rest of the page as it was.
  xiao.With(kCareer, kAlchemist);
  EXPECT_THAT(LookAt("府邸"), Replies(top + "\r\n了解筑基灵液" + bottom));
}

TEST_F(LocationPages, AMonstersCardShowsFullHealthAndLookingLeavesTheFightAlone) {
  // 17 differs from the 800 that the card must show, so the page cannot pass by printing the
  // player's own fight, and a look that reset the fight would fail the last check.
  xiao.With(kMonsterHealth, 17);
  EXPECT_THAT(LookAt("萧家后山"),
              Replies("\r\n当前位置：萧家后山\r\n----------------\r\n敌人：萧熏儿\r\n等级：LV10"
                      "\r\n攻击：400\r\n防御：150\r\n血量：800\r\n掉落：洗骨花|凝血草"
                      "\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
                      "\r\n----------------\r\n【地图出口】\r\n西：山崖之巅\r\n东：萧家大厅"));
  EXPECT_THAT(LookAt("斗技堂"),
              Replies("\r\n当前位置：斗技堂\r\n----------------\r\n敌人：萧宁\r\n等级：LV8"
                      "\r\n攻击力：250\r\n防御力：100\r\n生命值：400\r\n掉  落：活气果"
                      "\r\n<可用指令>\r\n攻击1/2/3/4"
                      "\r\n----------------\r\n【地图出口】\r\n南：斗气阁\r\n北：萧家大厅"));
  EXPECT_EQ(xiao.Get(kMonsterHealth), 17);
}

TEST_F(LocationPages, ChangeAtExactlyTheirLevel) {
  const struct {
    const char* place;
    Number level;
    const char* below;
    // The fragment due at the level itself. That of 斗技堂 runs on to the line end, since 南：斗气阁 alone
    // would also match the locked label.
    const char* from;
  } cases[] = {
      {"斗技堂", 7, "南：斗气阁（LV7）\r\n北：萧家大厅", "南：斗气阁\r\n"},
      {"城西郊外", 11, "南：魔兽山脉(LV11)", "南：魔兽山脉东"},
      {"城东郊外", 20, "东：黑岩城[LV20]", "东：黑岩城西门"},
      {"城北郊外", 28, "北：黑角域[LV28]", "北：盐城南门"},
      {"城北郊外", 28, "沙漠中似乎有异火的存在！", "强者总是有更多的话语权！"},
      {"城南郊外", 60, "南：中州[LV60]", "南：天北城"},
      {"古城", 73, "之中！\r\n---", "之中！\r\n<可用指令>\r\n撕裂空间\r\n---"},
      {"斗气阁", 7, "]\r\n等级不足，无法进入。", "进入斗气阁"},
      {"丹塔", 60, "]\r\n等级不足，无法进入。", "撕裂空间"},
      {"BOSS领地", 15, "]\r\n等级不足，无法进入。", "龙神"},
  };
  // Each row is read on both sides of its threshold: 斗技堂 at level 6 still shows （LV7）, and at 7
  // the plain exit.
  for (const auto& row : cases) {
    xiao.With(kLevel, row.level - 1);
    EXPECT_THAT(LookAt(row.place), Answers(row.below));
    xiao.With(kLevel, row.level);
    EXPECT_THAT(LookAt(row.place), Answers(row.from));
  }
}

TEST_F(LocationPages, TheBloodPoolOpensOnWednesdayAndSaturday) {
  // From Friday on.
  for (const bool is_open : {false, true, false, false, false, true, false}) {
    // Counted from zero, entry 1 is Saturday and entry 5 is Wednesday.
    EXPECT_THAT(LookAt("天山血潭"),
                Answers(is_open ? "天山血潭已开启！" : "天山血潭仅周三，周六开启！"));
    Wait(kDay);
  }
}

TEST_F(LocationPages, AnyoneMayLookButAnUnknownPlaceHasNoPage) {
  // Meditating, dead and below the lowest level all at once, and still none of it blocks a look.
  xiao.With(kMeditationState, 1).With(kLifeState, 2).With(kDeathTime, Now()).With(kLevel, -1);
  EXPECT_THAT(LookAt("药材店"), Answers("当前位置：药材店"));
  // Names must match in full: 药材 is only the start of 药材店.
  for (const char* place : {"", "药材", "我的府邸"}) EXPECT_THAT(LookAt(place), IsSilent());
}

TEST_F(LocationPages, ARegionsBossShowsFullHealthWhileItIsAway) {
  const auto page = [](std::string_view countdown, Number health) {
    return Join("\r\n当前位置：魔兽山脉禁地\r\n----------------\r\n敌人：【BOSS】紫晶翼狮王",
                countdown, "\r\n等级：LV55\r\n攻击：80000\r\n防御：80000\r\n血量：", health,
                "\r\n掉落：未知\r\n<可用指令>\r\n攻击|斗技1/2/3/4"
                "\r\n----------------\r\n【地图出口】\r\n南：魔兽山洞");
  };
  // The stored 123 is far from the full 1000000, so the page tells which of the two it took.
  Store(kBossHealth, "紫晶翼狮王", 123);
  Store(kBossDeathTime, "紫晶翼狮王", Now());
  Store(kReviveSeconds, "紫晶翼狮王", 90);
  // 90 - 89 leaves one second of countdown. One second later the countdown goes and the stored
  // health shows.
  Wait(89);
  EXPECT_THAT(LookAt("魔兽山脉禁地"), Replies(page("[复活倒计时：1S]", 1000000)));
  Wait(1);
  EXPECT_THAT(LookAt("魔兽山脉禁地"), Replies(page("", 123)));
}

TEST_F(LocationPages, TheOtherBossesKeepTheirOwnTimesAndShowTheStoredHealth) {
  // More than 32 bits can hold, so the health has to pass through as a wide number.
  Store(kBossHealth, "龙神", 5'000'000'000);
  Store(kBossDeathTime, "龙神", Now());
  Store(kBossDeathTime, "单身狗", Now());
  // No revive time is stored here: 1199 + 2401 makes 3600 seconds for 龙神, and 1199 + 1 makes 1200
  // for 单身狗.
  Wait(1199);
  EXPECT_THAT(LookAt("BOSS领地"),
              Replies("\r\n当前位置：BOSS领地\r\n----------------"
                      "\r\n敌人：【BOSS】龙神[复活倒计时：2401S]\r\n等级：LV15\r\n攻击：30000"
                      "\r\n防御：10000\r\n血量：5000000000\r\n掉落：未知"
                      "\r\n<可用指令>\r\n攻击|斗技1/2/3/4\r\n----------------\r\n【退出秘境】"));
  EXPECT_THAT(LookAt("情侣副本"), Answers("单身狗[复活倒计时：1S]"));
  Wait(1);
  EXPECT_THAT(LookAt("情侣副本"), AllOf(Not(Answers("倒计时")), Answers("【退出情侣副本】")));
}

TEST_F(LocationPages, TheSectDungeonShowsTheBossThatWasOpened) {
  const std::string top = "\r\n位置：禁锢圣地\r\n----------------\r\nBOSS：";
  const std::string fight = "\r\n----------------\r\n<可用指令>\r\n攻击\r\n斗技1/2/3/4\r\n退出副本";
  // Without a sect the page still comes, with no boss name and zeros for figures.
  EXPECT_THAT(LookAt("禁锢圣地"), Replies(top + "\r\n攻击：0\r\n防御：0\r\n血量：0" + fight));

  xiao.With(kOwnSect, "炎盟");
  Store(kSectLevel, "炎盟", 5);
  Store(kDungeonLevel, "炎盟", 4);
  Store(kDungeonBossHealth, "炎盟", 77);
  const std::string figures = "\r\n攻击：300000\r\n防御：500000\r\n血量：77";
  EXPECT_THAT(LookAt("禁锢圣地"), Replies(top + "天妖凰" + figures + fight));

  // The kill marks the name and swaps the fight commands for the reward, while the stored 77 stays
  // on show.
  Store(kDungeonBossKilled, "炎盟", kTrue);
  EXPECT_THAT(LookAt("禁锢圣地"),
              Replies(top + "天妖凰（已击杀）" + figures +
                      "\r\n----------------\r\n<可用指令>\r\n领取副本奖励\r\n退出副本"));
}

}  // namespace
}  // namespace xinghe
