/*
 * Covers the health bonus of titles and the switch that decides what stands beside the name in the
 * header. A bonus can be activated once per player whatever title he wears later, so the table of
 * bonuses makes a new player for each row. The header switch works on the badge field alone.
 */
#include "support/game_test.h"

namespace xinghe {
namespace {

using Titles = GameTest;

TEST_F(Titles, TheOneActivationWaitsForARealTitle) {
  auto xiao = NewPlayer("萧炎");
  EXPECT_THAT(xiao.Say("我的称号"), Replies("\r\n称号：无\r\n最大生命值增加：0"));
  EXPECT_THAT(xiao.Say("激活称号"), Replies("\r\n您还没有称号！"));
  xiao.With(kTitle, "");
  EXPECT_THAT(xiao.Say("我的称号"), Replies("\r\n您还没有称号！"));
  EXPECT_THAT(xiao.Say("激活称号"), Replies("\r\n您还没有称号！"));

  EXPECT_THAT(xiao.With(kTitle, "GM专属").With(kMaxHealth, 5'000'000'000).Say("激活称号"),
              Replies("\r\n【激活成功】\r\n您已激活称号【GM专属】！\r\n最大生命值↑9999999"));
  // A different title is refused too: one activation uses up the right for good.
  EXPECT_THAT(xiao.With(kTitle, "氪金神豪").Say("激活称号"),
              Replies("\r\n您已经激活过此称号了！\r\n不要重复激活一个称号哦！"));
  EXPECT_EQ(xiao.Get(kMaxHealth), 5'009'999'999);
  // Only the maximum rises; current health stays at 400.
  EXPECT_EQ(xiao.Get(kHealth), 400);
  EXPECT_THAT(xiao.With(kMeditationState, 1).Say("我的称号"), Answers("您正处于打坐中"));
}

TEST_F(Titles, TheBonusDependsOnTheTitle) {
  Store(kTitleBonus, "咸鱼玩家", 77);
  // A bonus stored for a title outside the known ones is ignored, so this 88 must appear nowhere.
  Store(kTitleBonus, "自封称号", 88);
  // A level below zero is an edit of the file; it pays nothing rather than taking health away.
  const struct {
    const char* title;
    Number level, shown, paid;
  } cases[] = {{"普通玩家", 12, 300, 3600},
               {"普通玩家", -5, 300, 0},
               {"咸鱼玩家", -5, 77, 77},
               {"自封称号", 12, 0, 0}};
  for (const auto& [title, level, shown, paid] : cases) {
    auto player = NewPlayer(title).With(kTitle, title).With(kLevel, level);
    EXPECT_THAT(player.Say("我的称号"),
                Replies(Join("\r\n称号：", title, "\r\n最大生命值增加：", shown)));
    EXPECT_THAT(player.Say("激活称号"), Answers(Join("】！\r\n最大生命值↑", paid)));
    EXPECT_EQ(player.Get(kMaxHealth), 400 + paid);
    EXPECT_EQ(player.Get(kActivatedTitle), title);
  }
}

TEST_F(Titles, TheHeaderSwitchesBetweenBadgeAndRealmAtOnce) {
  const struct {
    const char *before, *word, *answer, *after;
  } cases[] = {
      {"", "徽章", "一段斗气]\r\n您还未获得炼药师徽章，无法更换！", ""},
      {"", "境界", "一段斗气]\r\n头衔已显示境界，无需更换！", ""},
      {"三品炼药师*2", "徽章", "三品炼药师]\r\n头衔已显示炼药师徽章，更换成功！", "三品炼药师*1"},
      {"三品炼药师*1", "徽章", "三品炼药师]\r\n头衔已显示炼药师徽章，无需更换！", "三品炼药师*1"},
      {"三品炼药师*1", "境界", "一段斗气]\r\n头衔已显示境界，更换成功！", "三品炼药师*2"},
      {"三品炼药师*2", "境界", "一段斗气]\r\n头衔已显示境界，无需更换！", "三品炼药师*2"},
  };
  auto xiao = NewPlayer("萧炎").With(kMeditationState, 1);
  for (const auto& [before, word, answer, after] : cases) {
    EXPECT_THAT(xiao.With(kBadge, before).Say(Join("头衔显示", word)),
                AnswersExactly(Join("To：萧炎[", answer)));
    EXPECT_EQ(xiao.Get(kBadge), after);
  }
}

}  // namespace
}  // namespace xinghe
