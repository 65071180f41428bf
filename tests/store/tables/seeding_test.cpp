/*
 * Checks what enabling the plugin writes into its data files, at the first start and at later
 * ones. The fixture has already enabled it when a test begins, so Restart is the second start, and
 * what a test stores before it stands for changes made in between.
 */
#include "store/auction_lot.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using Seeding = GameTest;

TEST_F(Seeding, FillsEverySectionInOrder) {
  std::string sections;
  WithStore([&](GameStore& store) {
    for (const char* file : {"基础配置.ini", "BOSS.ini", "拍卖.ini", "任务.ini", "称号.ini",
                             "套装.ini", "面板属性.ini", "会员.ini"}) {
      for (const std::string& name : store.IniSectionNames(file)) {
        // Notes each section with the number of its keys: 境界199 is the section 境界 with 199 keys.
        sections += Join(name, store.ListIniSectionKeys({file, name}).size(), " ");
      }
    }
  });
  EXPECT_EQ(sections,
            "等级前缀9 境界199 东47 西46 南45 北46 斗技28 斗气消耗28 灵魂消耗28 斗技伤害28 "
            "物品价格22 物品30 火能值18 题库31 材料48 材料回收价28 异火30 贡献值77 丹药1 "
            "丹药材料19 火源值30 日期1 BOSS血量5 死亡时间5 米特尔拍卖场5 米特尔拍卖场总价5 "
            "悬赏任务列表60 悬赏任务1 称号7 套装1 复活时间4 基础配置2 ");

  EXPECT_EQ(Stored(kRealmOfLevel, "127"), "一星太乙真仙");
  EXPECT_EQ(Stored(kRealmOfLevel, "199"), "");
  EXPECT_EQ(Stored(kNorthExit, "黄泉石碑"), "蛇人部落");
  EXPECT_EQ(Stored(kQuizQuestion, "15"), "玩家可以发送[回城]回到自己的府邸？*1.是|2.不是#2");
  EXPECT_THAT(Stored(kPillTiers), testing::StartsWith("凝血散*1|筑基灵液*2|"));
  EXPECT_EQ(Stored(kLotListing, "3") + Stored(kLotPriceLine, "3"),
            "[斗技]吹火掌-[拍卖场]总价：5000[数量1]");
}

TEST_F(Seeding, ASecondEnableWritesNothing) {
  // Set only after the first start, whose writes are expected.
  platform.files.before = [](WatchedFiles::Operation operation, const Path& file) {
    EXPECT_NE(operation, WatchedFiles::Operation::kWrite) << file;
  };
  Restart();
}

TEST_F(Seeding, RestoresCataloguesButKeepsStateAndSettings) {
  Store(kShopPrice, "复活石", 1);
  Store(TextField{kObsoleteSecretRealms}, "BOSS领地", "x");
  Store(kBossHealth, "龙神", 7);
  Store(kBountyPool, "2", "edited");
  Store(kPlayerReviveSeconds, 600);
  Store(kExchangeRate, 200);
  // An empty contact counts as not set and gets the default text again, unlike the edited rate
  // above.
  Store(kRechargeContact, "");
  Restart();

  EXPECT_EQ(Stored(kShopPrice, "复活石"), 5000);
  EXPECT_EQ(Stored(TextField{kObsoleteSecretRealms}, "BOSS领地"), "");
  EXPECT_EQ(Stored(kBossHealth, "龙神"), 7);
  EXPECT_EQ(Stored(kBountyPool, "2"), "edited");
  EXPECT_EQ(Stored(kPlayerReviveSeconds), 600);
  EXPECT_EQ(Stored(kExchangeRate), 200);
  EXPECT_EQ(Stored(kRechargeContact), "未设置");

  // 龙神 kept its 7 over the last start. One boss at 0 is enough for the next start to give 龙神 its
  // full health back.
  Store(kBossHealth, "紫晶翼狮王", 0);
  Restart();
  EXPECT_EQ(Stored(kBossHealth, "龙神"), 5000000);
}

TEST_F(Seeding, APlayersLotMakesWayForTheHouse) {
  // The house takes slot 2 back, so the lot there moves to slot 7 with its seller, price and
  // count. The lot in slot 6 is not in the way of the house and stays.
  WithStore([](GameStore& store) {
    WriteAuctionLot(store, 2, {"物品", "复活石", "100001", 70, 3});
    WriteAuctionLot(store, 6, {"物品", "传送石", "100002", 80, 1});
    AuctionSlots(store).Free(1);
    AuctionSlots(store).Free(7);
  });
  Restart();
  EXPECT_EQ(Stored(kLotListing, "2"), "[材料]活气果-[拍卖场]");
  EXPECT_EQ(Stored(kLotListing, "6"), "[物品]传送石-[100002]");
  EXPECT_EQ(Stored(kLotListing, "7") + Stored(kLotPriceLine, "7"),
            "[物品]复活石-[100001]总价：70[数量3]");
}

}  // namespace
}  // namespace xinghe
