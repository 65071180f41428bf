/*
 * Takes one player through equipping, refining and levelling fires by chat message, and checks
 * both the replies and what is stored afterwards. Within a test the bag, the equipped fire and the
 * fire level carry over from one message to the next, so the order of the steps matters. Commands
 * that must be turned down go through ExpectRefusals, which also compares the files before and
 * after.
 */
#include "game/items/refusals.h"

namespace xinghe {
namespace {

class AlienFire : public GameTest {
 protected:
  TestPlayer xiao = NewPlayer("萧炎");
};

TEST_F(AlienFire, EquippingSwapsFiresWithTheBag) {
  xiao.With("玄黄炎", 1).With("帝焱", 2).With(kFireLevel, 10);
  EXPECT_THAT(xiao.Say("装备异火玄黄炎"), Replies("\r\n【装备成功】\r\n您已装备火焰【玄黄炎】！"));
  // The flame follows the equipped fire once the player is an alchemist. He has no career yet, so
  // it is still empty.
  EXPECT_EQ(xiao.Get(kFlame), "");
  ExpectRefusals(*this, xiao, {{"装备异火玄黄炎", "\r\n您已装备该火焰！"}});

  xiao.With(kCareer, kAlchemist).Say("装备异火帝焱");
  EXPECT_EQ(xiao.Get(kFlame), "帝焱");
  EXPECT_THAT(xiao.Say("查看异火"), Replies("\r\n异火名称：帝焱\r\n异火等级：LV10"
                                            "\r\n加成效果：90%\r\n升级要求：55000火源"));

  Store(TextField{kButtonFile, "异火炉"}, kGroupButtonKey, "as-sent");
  const Response furnace = xiao.Say("异火炉");
  // Two 帝焱 less the one now equipped leave one, and the 玄黄炎 it replaced is back in the bag.
  EXPECT_THAT(furnace,
              Replies("\r\n      ★异 火 炉★\r\n【帝焱】*1\r\n【玄黄炎】*1\r\n----------------"
                      "\r\n<可用指令>\r\n装备异火+异火名\r\n淬炼+异火名*数量"));
  EXPECT_THAT(furnace.keyboards, testing::ElementsAre("as-sent"));

  EXPECT_THAT(xiao.With(kEquippedFire, "帝]焱").Say("装备异火玄黄炎"), Answers("【装备成功】"));
}

TEST_F(AlienFire, RefinedFiresPayForLevels) {
  xiao.With(kEquippedFire, "火山石焱").With("仙灵之火", 6);
  // Five fires at 30000 each give 150000. The wide star counts like the plain one.
  EXPECT_THAT(xiao.Say("淬炼仙灵之火＊5"), Replies("\r\n【淬炼成功】\r\n淬炼火焰：【仙灵之火】*5"
                                                   "\r\n获得火源：150000\r\n剩余火源：150000"));
  EXPECT_EQ(xiao.Count("仙灵之火"), 1);
  // The price is 5000 times the next level: 10000 for LV2 here, 500000 for LV100 below.
  EXPECT_THAT(xiao.Say("异火升级"),
              Replies("\r\n【升级成功】\r\n装备异火：火山石焱\r\n异火等级：LV2"
                      "\r\n剩余火源：140000火源\r\n<可用指令>\r\n查看异火"));
  EXPECT_THAT(xiao.Say("查看异火"), Answers("LV2\r\n加成效果：20%"));

  ExpectRefusals(
      *this, xiao.With(kFireLevel, 99),
      {{"异火升级", "\r\n【火源不足】\r\n升级要求：500000火源\r\n剩余火源：140000火源"}});
  EXPECT_THAT(xiao.With(kFireSource, 500000).Say("异火升级"), Answers("LV100\r\n剩余火源：0"));
  ExpectRefusals(*this, xiao, {{"异火升级", "\r\n异火等级已满！"}});
  // A stored level beyond 100 is shown as LV100, and the bonus and price are worked out from 100
  // as well.
  EXPECT_THAT(xiao.With(kFireLevel, kFullHolding).Say("查看异火"),
              Answers("LV100\r\n加成效果：216%\r\n升级要求：505000火源"));
}

TEST_F(AlienFire, ARefusalChangesNothing) {
  constexpr char kBadCount[] = "\r\n淬炼数量有误，最小值为1！";
  // The name is checked before the count, so 复活石*0 is refused for its name. The bag holds
  // kFullHolding 帝焱, so refining them all fails on the size of the count and not for want of
  // fires.
  ExpectRefusals(*this, xiao.With("帝焱", kFullHolding),
                 {{"异火升级", "\r\n您未装备异火"},
                  {"查看异火", "\r\n您未装备异火"},
                  {"淬炼帝焱", ""},
                  {"淬炼复活石*0", "\r\n该火焰【复活石】无法淬炼！"},
                  {"淬炼 帝焱*1", "\r\n该火焰【 帝焱】无法淬炼！"},
                  {"淬炼帝焱*0", kBadCount},
                  {Join("淬炼帝焱*", kFullHolding), kBadCount},
                  {"淬炼紫火*1", "\r\n淬炼数量不足！"},
                  {"装备异火复活石", "\r\n该火焰【复活石】名称错误或未获得该异火！"},
                  {"装备异火紫火", "\r\n该火焰【紫火】名称错误或未获得该异火！"}});
}

}  // namespace
}  // namespace xinghe
