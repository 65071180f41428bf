/*
 * Uses up pills, stones, shards and cards, and checks what the player gains and what is left in
 * the bag. Values are set straight in the store and random results are fixed in advance with
 * WillRoll, so the figures in the replies can be worked out by hand. Some items take a count and
 * others are used one at a time without it. Most tests carry the player's state from one use to
 * the next.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

constexpr char kBadCount[] =
    "\r\n【使用数量错误】\r\n该物品使用指令：\r\n使用+物品名*数量\r\n如：使用凝血散*1";

class ItemUse : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(ItemUse, RecoveryStopsAtTheMaximumAndSpendsEveryPill) {
  // Two pills could restore 700 at 350 each, but only 300 are missing. The reply gives the real
  // gain, and both pills are spent.
  xiao.With(kHealth, 100).With("凝血散", 3);
  EXPECT_THAT(xiao.Say("使用凝血散＊2"),
              Replies("\r\n【使用成功】\r\n恢复血量：300"
                      "\r\n当前血量：400/400\r\n消耗物品：【凝血散】*2"));
  EXPECT_EQ(xiao.Get(kHealth), 400);
  EXPECT_EQ(xiao.Count("凝血散"), 1);

  xiao.With(kMaxQi, 1000).With("回气丹", 2).With(kSoul, 1).With("融灵丹", kFullHolding);
  // The new player's 40 qi and 300 from each of two pills make 640.
  EXPECT_THAT(xiao.Say("使用回气丹*2"), Answers("恢复斗气：600\r\n当前斗气：640/1000"));
  // Even the largest possible count must not overflow: the gain stops at the 99 points missing
  // from 100.
  EXPECT_THAT(xiao.Say(Join("使用融灵丹*", kFullHolding)),
              Answers("恢复灵魂：99\r\n当前灵魂：100/100"));
}

TEST_F(ItemUse, ARefusalSpendsNothing) {
  constexpr char kUnknown[] = "\r\n指令错误！\r\n使用名称错误或指令格式错误！\r\n请参考 使用说明";
  // More qi than a new player has still counts as full, and level 80 is one short of what 菩提丹
  // needs.
  xiao.With(kQi, 41).With(kLevel, 80).With("地火莲子", kFullHolding);
  for (const char* item :
       {"凝血散", "凝血散末", "回气丹", "融灵丹", "净化源石", "菩提丹", "转职卡"}) {
    xiao.With(item, 1);
  }
  // The bag holds kFullHolding 地火莲子, so using them all is refused for the count and not for a
  // shortage. 凝血散末 is held too but is not taken for 凝血散. Items used one at a time, such as 转职卡, do
  // not accept a count even if it is 1.
  ExpectRefusals(*this, xiao,
                 {{"使用凝血散", ""},
                  {"使用凝血散*0", kBadCount},
                  {"使用凝血散*18446744073709551617", kBadCount},
                  {Join("使用地火莲子*", kFullHolding), kBadCount},
                  {"使用凝血散*2", "\r\n物品名称错误或数量不足！"},
                  {"使用凝血散末*1", "\r\n物品名称错误或数量不足！"},
                  {"使用凝血散*1", "\r\n生命值已满，不需要使用凝血散哦！"},
                  {"使用回气丹*1", "\r\n斗气值已满，不需要使用回气丹哦！"},
                  {"使用融灵丹*1", "\r\n灵魂力已满，不需要使用融灵丹哦！"},
                  {"使用净化源石*1", "\r\n杀戮值较低，不需要使用净化原石噢！"},
                  {"使用菩提丹", "\r\n不符合丹药使用等级！\r\n详情请发送 丹药名"},
                  {"使用龙力丹", "\r\n物品数量不足！"},
                  {"使用黑铁片", "\r\n物品数量不足！"},
                  {"使用夺天丹", "\r\n您的纳戒里没有夺天丹哦！"},
                  {"使用转职卡", "\r\n职业未选择，无法转职！"},
                  {"使用聚气散*1", "\r\n晋级类必备物品，无法使用！"},
                  {"使用菩提丹*1", kUnknown},
                  {"使用转职卡*1", kUnknown},
                  {"使用", kUnknown}});
  EXPECT_THAT(xiao.Say("使用说明"), Answers("如：使用凝血散*2\r\n突破概率提升物品"));
}

TEST_F(ItemUse, ARealmPillGivesOneLevelOfExperienceWithinItsRealm) {
  constexpr char kRefusal[] =
      "\r\n【帝王丹】仅斗圣强者使用，经验值不得超过升级经验，使用后经验值不得超过升级经验的两倍。";
  xiao.With("帝王丹", 9);
  // These levels lie just outside the realm on either side; level 82 below is accepted.
  for (const Number level : {81, 91}) {
    ExpectRefusals(*this, xiao.With(kLevel, level), {{"使用帝王丹*1", kRefusal}});
  }
  // Nine pills are held, so it is not a shortage that refuses two at once.
  ExpectRefusals(*this, xiao.With(kLevel, 90), {{"使用帝王丹*2", kRefusal}});

  // With 99 of 100 experience one pill is still allowed and leads to 199, within twice the 100
  // needed. At 199 the next is refused, because the experience is already above 100.
  xiao.With(kLevel, 82).With(kExperience, 99);
  EXPECT_THAT(xiao.Say("使用帝王丹*1"), Replies("\r\n【使用成功】\r\n增加经验：100"
                                                "\r\n当前经验：199/100\r\n消耗物品：【帝王丹】*1"));
  ExpectRefusals(*this, xiao, {{"使用帝王丹*1", kRefusal}});

  // Each of the 30000 gives 100000 experience. The total of 3000000199 does not fit a signed
  // 32-bit number, and the level stays at 82 however much is gained.
  xiao.With("伴生紫晶源", 30000).Say("使用伴生紫晶源*30000");
  EXPECT_EQ(xiao.Get(kExperience), 3000000199);
  EXPECT_EQ(xiao.Get(kLevel), 82);
}

TEST_F(ItemUse, ThePurificationStoneWorksUnderEachOfItsNames) {
  xiao.With(kKillPoints, 23).With("净化原石", 2).With("净化源石", 3).With("净化神石", 4);
  EXPECT_THAT(xiao.Say("使用净化原石*2"), Answers("消除杀戮：10\r\n当前杀戮：13"));
  EXPECT_THAT(xiao.Say("使用净化源石*2"), Answers("消除杀戮：10\r\n当前杀戮：3"));
  // Only 3 points are left, so the total stops at zero, but the reply still names the full 10 that
  // two stones are worth.
  EXPECT_THAT(xiao.Say("使用净化神石*2"), Replies("\r\n【使用成功】\r\n消除杀戮：10\r\n当前杀戮：0"
                                                  "\r\n消耗物品：【净化神石】*2"));
  // Each name is paid for from its own stock: 2, 3 and 4 stones less two each leave 0, 1 and 2.
  EXPECT_EQ(xiao.Count("净化原石"), 0);
  EXPECT_EQ(xiao.Count("净化源石"), 1);
  EXPECT_EQ(xiao.Count("净化神石"), 2);
}

TEST_F(ItemUse, BreakthroughPillsRaiseTheChanceUpToCertainty) {
  xiao.With(kLevel, 81).With(kBreakthroughChance, 6).With("菩提丹", 2);
  // Each pill adds 3: 6 becomes 9, and then 10 instead of 12.
  EXPECT_THAT(xiao.Say("使用菩提丹"),
              Replies("\r\n【使用成功】\r\n突破概率：9成！\r\n消耗物品：【菩提丹】*1"));
  EXPECT_THAT(xiao.Say("使用菩提丹"), Answers("突破概率：10成！"));
  EXPECT_EQ(xiao.Count("菩提丹"), 0);

  xiao.With(kLevel, 27).With(kBreakthroughChance, 1).With("三纹清灵丹", 1).Say("使用三纹清灵丹");
  EXPECT_EQ(xiao.Get(kBreakthroughChance), 10);
}

TEST_F(ItemUse, AnAttributePillIsSpentWhetherOrNotItWorks) {
  xiao.With(kLevel, 7).With("天魂融血丹", 2);
  // The roll of 5 fails and ends the first use. The 4 succeeds, and 15000 is the size of the
  // second pill's gain.
  WillRoll({5, 4, 15000});
  EXPECT_THAT(xiao.Say("使用天魂融血丹"), Replies("\r\n【使用成功】\r\n很遗憾，未获得属性加成！"
                                                  "\r\n消耗物品：【天魂融血丹】*1"));
  // Level 7 adds 700 to the 15000 rolled, and the old maximum of 100 brings it to 15800. The
  // current soul stays at 100.
  EXPECT_THAT(xiao.Say("使用天魂融血丹"),
              Replies("\r\n【使用成功】\r\n恭喜获得【最大灵魂力】加成"
                      "\r\n增长最大灵魂力：15700/15800\r\n消耗物品：【天魂融血丹】*1"));
  EXPECT_EQ(xiao.Get(kMaxSoul), 15800);
  EXPECT_EQ(xiao.Get(kSoul), 100);
  EXPECT_EQ(xiao.Count("天魂融血丹"), 0);

  // A level below zero, which only an edit makes, adds nothing to the roll.
  xiao.With(kLevel, -7).With("天魂融血丹", 1);
  WillRoll({4, 15000});
  // The gain is the bare 15000, which raises the maximum from 15800 to 30800.
  EXPECT_THAT(xiao.Say("使用天魂融血丹"), Answers("增长最大灵魂力：15000/30800"));
}

TEST_F(ItemUse, OneAptitudePillServesOnceAMinute) {
  xiao.With("夺天丹", 1);
  // 999 gives the first use 顶级 and 400 gives the next 废材. The refused attempt in between must not
  // use up a roll.
  WillRoll({999, 400});
  EXPECT_THAT(xiao.Say("使用夺天丹"),
              Replies("\r\n使用夺天丹成功！\r\n您夺取了天地之气运，您的资质重铸为：顶级"));
  // After 59 seconds one is still missing; the next Wait completes the minute.
  Wait(59);
  ExpectRefusals(*this, xiao, {{"使用夺天丹", "\r\n不要使用过度哦！\r\n再次使用剩余时间：1S"}});
  Wait(1);
  xiao.Say("使用夺天丹");
  EXPECT_EQ(xiao.Get(kAptitude), "废材");
  // The pill is still there after two uses.
  EXPECT_EQ(xiao.Count("夺天丹"), 1);
}

TEST_F(ItemUse, AnIronShardGivesASkillOrElseGold) {
  xiao.With("黑铁片", 4);
  // One roll for each shard: 2 gives 吸掌, 1000 gives 50 gold, and the first 1 gives 六合游身尺. The
  // second 1 would give that book again, so it pays 50 gold instead.
  WillRoll({2, 1000, 1, 1});
  EXPECT_THAT(xiao.Say("使用黑铁片"),
              Replies("\r\n【使用成功】\r\n获得斗技：吸掌\r\n消耗物品：[黑铁片]*1"
                      "\r\n\r\n<可用指令>\r\n装备斗技吸掌"));
  EXPECT_THAT(xiao.Say("使用黑铁片"),
              Replies("\r\n【使用成功】\r\n获得金币：50金币\r\n消耗物品：[黑铁片]*1"));
  xiao.Say("使用黑铁片");
  xiao.Say("使用黑铁片");
  EXPECT_EQ(xiao.Get(kSkillBooks), "吸掌|六合游身尺|");
  EXPECT_EQ(xiao.Count(kGold), 100);
  EXPECT_EQ(xiao.Count("黑铁片"), 0);
}

TEST_F(ItemUse, ACareerCardEquipsANewAlchemist) {
  xiao.With(kCareer, kCultivator).With("转职卡", 3);
  EXPECT_THAT(xiao.Say("使用转职卡"),
              Replies("\r\n【转职成功】\r\n当前职业：炼药师\r\n消耗物品：【转职卡】*1"));
  // With no fire equipped the new alchemist gets 斗气火焰, along with a starting cauldron and the
  // recipe for 凝血散.
  EXPECT_THAT(xiao.Say("炼药"), Answers("火    焰：斗气火焰\r\n药    鼎：新手药鼎"
                                        "\r\n----------------\r\n已拥有丹方：\r\n凝血散\r\n"));
  EXPECT_THAT(xiao.Say("使用转职卡"), Answers("当前职业：修炼者"));
  // The second card made him a cultivator again, so this third one makes him an alchemist anew.
  // This time the equipped fire becomes his flame.
  xiao.With(kEquippedFire, "紫火").Say("使用转职卡");
  EXPECT_EQ(xiao.Get(kFlame), "紫火");
  ExpectRefusals(*this, xiao, {{"使用转职卡", "\r\n转职卡数量不足！"}});
}

}  // namespace
}  // namespace xinghe
