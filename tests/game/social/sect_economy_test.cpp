/*
 * Checks how members turn goods into contribution and back through the sect's warehouse, buy from
 * its shop, and how leaders raise its level. Donating adds to the member's balance and to the
 * sect's total, while an exchange lowers only the balance. The level rises at thresholds of that
 * total and decides which goods the shop sells.
 */
#include "social_test.h"

namespace xinghe {
namespace {

using SectEconomy = SectTest;
INSTANTIATE_TEST_SUITE_P(Ids, SectEconomy, testing::Values(IdForm::kHexadecimal), IdFormName);

constexpr NumberField kStoneStock{kWarehouseFile, "复活石"};

TEST_P(SectEconomy, GoodsGoInAtSeventyPercentAndComeOutAtFullValue) {
  // Each stone is worth 10 and earns 7, so three give 21.
  EXPECT_THAT(member.Say("宗门捐献复活石*3"),
              Replies("\r\n【捐献成功】\r\n捐献物品：复活石\r\n捐献数量：3"
                      "\r\n获得贡献：21\r\n剩余贡献：21"));
  // Each unit is rounded down by itself.
  EXPECT_THAT(member.With("洗骨花", 100).Say("宗门捐献洗骨花＊100"), Answers("获得贡献：300\r\n"));
  EXPECT_THAT(member.Say("宗门兑换复活石*2"),
              Replies("\r\n【兑换成功】\r\n兑换物品：复活石\r\n兑换数量：2"
                      "\r\n消耗贡献：20\r\n剩余贡献：301"));
  // 10 at the start, less 3 donated, plus 2 exchanged.
  EXPECT_EQ(member.Count("复活石"), 9);
  EXPECT_EQ(member.Count("洗骨花"), 0);
  // 21 + 300 from the donations; the 20 spent on the exchange does not lower the total.
  EXPECT_EQ(Stored(kSectContribution, kSect), 321);

  member.With("黑铁片", 1).Say("宗门捐献黑铁片*1");
  EXPECT_THAT(
      vice.Say("宗门仓库"),
      Replies("\r\n    宗门仓库\r\n----------------\r\n1.[复活石]*1\r\n2.[黑铁片]*1"
              "\r\n3.[洗骨花]*100\r\n4.[黑铁片]*1\r\n----------------\r\n<可用指令>\r\n兑换说明"
              "\r\n宗门捐献+物品*数量（物品，材料）\r\n宗门兑换+物品*数量（物品，材料）"));
  const Response values = vice.Say("兑换说明");
  EXPECT_THAT(values, Answers("\r\n      兑换说明\r\n----------------\r\n1.复活石--10贡献\r\n2."));
  EXPECT_THAT(values,
              Answers("\r\n78.龙凰血精--7000贡献\r\n----------------\r\n捐献按兑换数量的70%计算"));
}

TEST_P(SectEconomy, ARefusedTradeChangesNothing) {
  constexpr char kBadDonation[] = "\r\n捐献数量为1-100之间噢！";
  Store(kStoneStock, kSect, 3);
  member.With(kContribution, 29);
  // The member holds 10 stones, the warehouse 3 and the balance is 29, so asking for 11, 4 and 3
  // goes just beyond each limit. 18446744073709551617 is 2^64 + 1 and would pass as 1 if it
  // wrapped.
  ExpectRefusals({
      {member, "宗门捐献 复活石*1", "\r\n该物品【 复活石】无法捐献！"},
      {member, "宗门捐献金币余额*1", "\r\n该物品【金币余额】无法捐献！"},
      {member, "宗门捐献复活石*0", kBadDonation},
      {member, "宗门捐献复活石*101", kBadDonation},
      {member, "宗门捐献复活石*18446744073709551617", kBadDonation},
      {member, "宗门捐献复活石*11", "\r\n捐献数量不足！"},
      {member, "宗门兑换*1", "\r\n该物品【】无法兑换！"},
      {member, "宗门兑换复活石*-1", "\r\n兑换数量为1-100之间！"},
      {member, "宗门兑换复活石*4", "\r\n宗门仓库[复活石]库存数量不足！"},
      {member, "宗门兑换复活石*3", "\r\n兑换贡献值不足！\r\n兑换该物品需30贡献\r\n剩余贡献：29"},
      {member, "宗门购买凝血散*1", "\r\n该物品凝血散无法购买！"},
      {member, "宗门购买复活石*多", "\r\n购买数量为1-100之间哦"},
      {member, "宗门购买复灵紫丹*1", "\r\n宗门等级过低，无法购买该物品！"},
      {member, "宗门购买复活石*3", "\r\n贡献值不足！\r\n需要贡献：30\r\n剩余贡献：29"},
  });

  Store(kContributionValue, "复活石", INT64_MAX);
  // Two units at the largest value would overflow, and the vice's holding has no room for one
  // more; all are refused as wrong counts.
  ExpectRefusals({
      {member, "宗门捐献复活石*2", kBadDonation},
      {member, "宗门兑换复活石*2", "\r\n兑换数量为1-100之间！"},
      {vice.With("复活石", INT64_MAX).With(kContribution, 10), "宗门购买复活石*1",
       "\r\n购买数量为1-100之间哦"},
  });
  // A negative value earns 0 and does not reduce the balance of 29.
  Store(kContributionValue, "复活石", -100);
  EXPECT_THAT(member.Say("宗门捐献复活石*1"), Answers("获得贡献：0\r\n剩余贡献：29"));
}

TEST_P(SectEconomy, TheShopGrowsWithTheLevel) {
  Store(kSectLevel, kSect, 2);
  EXPECT_THAT(member.Say("宗门商店"),
              Replies("\r\n----------------\r\n   ☆宗门商店☆\r\n宗门等级：LV2\r\n可购买："
                      "\r\n[复活石]--10贡献\r\n[转职卡]--2000贡献\r\n[紫心破障丹]--160贡献"
                      "\r\n[复灵紫丹]--320贡献\r\n----------------\r\n宗门购买+物品名*数量"));
  EXPECT_THAT(
      member.With(kContribution, 640).Say("宗门购买复灵紫丹*2"),
      Replies("\r\n【购买成功】\r\n购买物品：[复灵紫丹]*2\r\n消耗贡献：640\r\n剩余贡献：0"));
  EXPECT_EQ(member.Count("复灵紫丹"), 2);

  Store(kSectLevel, kSect, 0);
  EXPECT_THAT(member.Say("宗门商店"), Answers("可购买：\r\n\r\n---"));
}

TEST_P(SectEconomy, ALeaderUpgradesAtEachThreshold) {
  ExpectRefusals({{member, "宗门升级", "\r\n仅宗主或副宗主才能升级宗门！"}});
  // The total needed for the next level and the capacity that level brings, starting from level 1;
  // the third step keeps 25.
  const std::pair<Number, Number> steps[] = {
      {10'000, 20}, {50'000, 25}, {500'000, 25}, {6'000'000, 30}};
  Number level = 1;
  for (const auto& [total, capacity] : steps) {
    Store(kSectContribution, kSect, total - 1);
    ExpectRefusals({{vice, "宗门升级", "\r\n宗门经验不足，无法升级！"}});
    Store(kSectContribution, kSect, total);
    EXPECT_THAT(vice.Say("宗门升级"),
                Replies(Join("\r\n【宗门升级】\r\n宗门名称：云岚宗\r\n宗门等级：LV", ++level,
                             "\r\n宗门特效：+5%刷怪经验")));
    EXPECT_EQ(Stored(kSectCapacity, kSect), capacity);
    // Reaching the threshold is enough, and the total is not spent.
    EXPECT_EQ(Stored(kSectContribution, kSect), total);
  }
  ExpectRefusals({{master, "宗门升级", "\r\n宗门等级已经升到最高了哦！"}});

  // A stored level outside 1..5 is moved to the nearer end and saved, in place of an upgrade.
  for (const auto& [damaged, repaired] : {std::pair{7, 5}, {0, 1}}) {
    Store(kSectLevel, kSect, damaged);
    EXPECT_THAT(master.Say("宗门升级"), Replies("\r\n数据错误，已自动修正！"));
    EXPECT_EQ(Stored(kSectLevel, kSect), repaired);
  }
}

}  // namespace
}  // namespace xinghe
