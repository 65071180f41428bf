// Which handlers a message reaches, told by their answers.
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ChainCase {
  std::string_view message;
  std::vector<std::string_view> answers;  // A piece of each, in order; there are no others.
  std::string_view at = "乌坦城大街";
};

class KeywordChain : public GameTest {
 protected:
  // Each case has a new player, so that none depends on another.
  void ExpectAnswers(std::initializer_list<ChainCase> cases) {
    for (const auto& [message, pieces, at] : cases) {
      SCOPED_TRACE(testing::PrintToString(Join(message, " at ", at)));
      std::vector<testing::Matcher<std::string>> answers;
      for (const auto piece : pieces) answers.push_back(HasSubstr(std::string(piece)));
      EXPECT_THAT(NewPlayer("萧炎").With(kLocation, at).Say(message).answers,
                  testing::ElementsAreArray(answers));
    }
  }

  TestPlayer DeadPlayer() { return NewPlayer("薰儿").With(kLifeState, 2).With(kDeathTime, Now()); }
};

// In the chain's order.
TEST_F(KeywordChain, EveryRowReachesItsHandler) {
  ExpectAnswers({
      {"退出秘境", {"您当前并不在秘境"}},
      {"使用黑铁片", {"物品数量不足"}},
      {"改名药尘", {"改名卡数量不足"}},
      {"考核一品炼药师", {"仅炼药师参与考核"}, "炼药师公会"},
      {"贵族1", {"【vip1特权】"}},
      {"菜单", {"退出指导"}},
      {"个人信息", {"★==个人信息==★"}},
      {"打坐", {"【已开始打坐】"}, "府邸"},
      {"觉醒神通", {"您不是顶级资质"}},
      {"复活", {"角色未死亡"}},
      {"地图西", {"等级不足，无法查看"}},
      {"升级", {"【升级失败】"}},
      {"当前任务", {"【星河新秀】"}},
      {"签到", {"【签到成功】"}},
      {"进入拍卖场", {"☆米特尔拍卖场☆"}, "米特尔拍卖场"},
      {"炼药", {"您不是炼药师"}},
      {"职业选择", {"4级开启职业选择"}},
      {"材料说明", {"材料说明："}},
      {"我的师父", {"您还没有师父"}},
      {"宗门列表", {"宗门列表："}},
      {"我的称号", {"称号：无"}},
      {"我的情侣", {"您还没有情侣"}},
      {"黄泉领悟", {"灵魂力不足"}, "黄泉石碑"},
      {"等级排行", {"★==等级排行==★"}},
      {"纳戒道具", {"复活石"}},
      {"回收价格", {"☆==回收价格==☆"}},
      {"转账100001*1", {"转账金币余额不足"}},
      {"情报搜索凝血草", {"金币不足"}, "情报收集处"},
      {"查看凝血散", {"凝血散：一品丹药"}},
      {"位置", {"当前位置：乌坦城大街"}},
      {"头衔显示境界", {"头衔已显示境界"}},
      {"异火炉", {"★异 火 炉★"}},
      {"攻击", {"一阶蜘蛛精"}, "山崖之巅"},
      {"攻击*900009", {"该账号【900009】未注册游戏"}},
      {"关闭对战提醒", {"已关闭对战提醒"}},
      {"北", {"当前位置：药材店"}},
      {"进入客栈", {"☆云来客栈☆"}, "云来客栈"},
      {"查看火能", {"剩余火能"}, "焚天炼气塔"},
      {"进入迦南", {"您还不是迦南弟子"}, "迦南内院"},
      {"进入斗气阁", {"学习斗技碎石掌"}, "斗气阁"},
      {"星河问道", {"开始游戏发送  注册"}},
      {"领取新手礼包", {"【已领取】"}},
  });

  // The one row that answers only an alchemist.
  const auto yao = NewPlayer("药老").With(kCareer, kAlchemist);
  EXPECT_THAT(yao.Say("了解筑基灵液"), IsSilent());
  EXPECT_THAT(yao.With(kLocation, "府邸").Say("了解筑基灵液"), Answers("【获得丹方】"));
}

TEST_F(KeywordChain, AMessageReachesEveryMatchingRowInOrder) {
  Store(kReviewMode, kFalse);
  Store(kRiftExit, "乌坦城大街", "药材店");
  ExpectAnswers({
      {"撕裂空间", {"并不在空间薄弱之地", "当前位置：药材店"}},
      {"查看情侣副本", {"☆情侣副本☆"}},
      {"打坐说明", {"塔层越高"}, "焚天炼气塔"},
      {"星河问道说明", {"开始游戏发送  注册"}},
      {"开启师徒提醒", {"已开启师徒提醒"}},
      {"查看凝血散丹方", {"【指令错误】", "凝血散：一品丹药"}},
  });

  // The skill hall has nothing to say about the academy's skill, except to the dead.
  EXPECT_THAT(DeadPlayer().With(kLocation, "迦南外院").Say("学习斗技大地罡炎").answers,
              ElementsAre(HasSubstr("您还不是迦南弟子"), HasSubstr("复活")));
}

TEST_F(KeywordChain, StopsAndExceptionsKeepLaterRowsOut) {
  ExpectAnswers({
      {"兑换说明", {"您还未加入宗门"}, "迦南内院"},
      {"兑换条件", {"您还不是迦南弟子"}, "迦南内院"},
      {"攻击*宗门", {}},
      {"开启宗门提醒", {"已开启宗门提醒"}},
      {"关闭宗门提醒", {"已关闭宗门提醒"}},
      {"查看商品", {"☆==商品购买==☆"}, "药材店"},
  });

  // Only the row after the fight row would tell a dead player a second time.
  for (const auto word : {"攻击", "斗技3"}) EXPECT_EQ(DeadPlayer().Say(word).answers.size(), 1u);
}

TEST_F(KeywordChain, ARowWithAPlaceIsSkippedElsewhere) {
  ExpectAnswers({
      {"考核一品炼药师", {}},
      {"进入拍卖场", {}},
      {"查看拍卖9", {"没有该页面"}, "米特尔拍卖场"},
      {"查看拍卖9", {}},
      {"情报搜索凝血草", {}},
      {"进入迦南", {}},
      {"学习斗技大地罡炎", {}, "斗气阁"},
  });
}

}  // namespace
}  // namespace xinghe
