/*
 * Sends a message to the handlers of the game through one table of routes. RunKeywordChain walks
 * kRoutes from top to bottom and runs the handler of each route that Matches accepts, so one
 * message may reach several handlers, until a route with `stops` has run. The order of the rows is
 * therefore part of the behaviour: it sets which handler acts first and which rows a stopping
 * route shuts off. A message that fits no row gets no answer from here.
 */
#include "intake/keyword_chain.h"

#include <algorithm>

#include "game/character/handlers.h"
#include "game/combat/handlers.h"
#include "game/items/handlers.h"
#include "game/model/lookup.h"
#include "game/model/short_list.h"
#include "game/social/handlers.h"
#include "game/world/handlers.h"
#include "intake/inline_answers.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

using Words = ShortList<std::string_view, 5>;

// A row matches if any word of its first three lists does.
struct Route {
  // The academy's row fills all 21 places; a longer row needs a larger capacity here.
  ShortList<std::string_view, 21> equals;
  Words begins_with;
  Words contains;
  // Lets a message through to a later row. "开启宗门提醒" contains "宗门", but the exception keeps it from
  // HandleSect, which would stop the chain, and so it reaches HandleReminderSwitch.
  Words except;  // Whole messages that do not match after all.
  Words at;      // If there are any, the player must be at one of these places.
  Handler handler;
  // Without it the chain goes on after the handler: "撕裂空间" runs HandleSecretRealm and later
  // HandleMapMove. With it, a bare "攻击" ends at HandleLocationCombat, and only a longer message
  // such as "攻击萧炎" gets to HandlePlayerAttack, whose row begins with the same words.
  bool stops = false;
};

// clang-format off
constexpr Route kRoutes[] = {
    {.equals = {"撕裂空间", "退出秘境"}, .handler = HandleSecretRealm},
    {.begins_with = {"使用"}, .handler = HandleItemUse},
    {.begins_with = {"改名"}, .handler = HandleRename},
    {.begins_with = {"考核"}, .at = {"炼药师公会"}, .handler = HandleAlchemistExam},
    {.equals = {"查看特权", "充值", "领取礼包"}, .begins_with = {"贵族", "会员"}, .handler = HandleVip},
    {.equals = {"查看情侣副本"}, .contains = {"菜单"}, .handler = HandleMenu},
    {.equals = {"查看境界"}, .contains = {"个人"}, .handler = HandleProfile},
    {.equals = {"打坐", "结束打坐"}, .handler = HandleMeditation},
    {.equals = {"觉醒神通"}, .handler = HandleAwakening},
    {.equals = {"复活"}, .handler = HandleRevive},
    {.equals = {"回城", "地图", "地图东", "地图南", "地图西", "地图北"}, .handler = HandleWorldMap},
    {.equals = {"升级境界", "突破境界", "突破", "升级"}, .handler = HandleLevelUp},
    {.equals = {"主线任务完成", "悬赏任务完成", "悬赏任务放弃", "当前任务"}, .handler = HandleQuest},
    {.equals = {"签到"}, .handler = HandleSignIn},
    {.contains = {"拍卖"}, .at = {"米特尔拍卖场"}, .handler = HandleAuction},
    {.equals = {"炼药"}, .contains = {"丹药", "丹方", "炼制"}, .handler = HandleAlchemy},
    {.equals = {"了解筑基灵液"}, .at = {"府邸"}, .handler = TeachFoundationRecipe, .stops = true},
    {.contains = {"职业选择"}, .handler = HandleCareerChoice},
    {.contains = {"说明"}, .handler = HandleHelpText},
    {.equals = {"查看申请", "我的师父", "我的徒弟", "清空申请"},
     .begins_with = {"接受", "拒绝", "拜师", "收徒", "解除"}, .contains = {"师徒"},
     .handler = HandleRequestInbox},
    {.equals = {"退出副本", "兑换说明", "领取副本奖励"}, .begins_with = {"宗主转任", "宗员踢出"},
     .contains = {"宗门"}, .except = {"开启宗门提醒", "关闭宗门提醒"},
     .handler = HandleSect, .stops = true},
    {.equals = {"激活称号", "我的称号"}, .handler = HandleTitle},
    {.contains = {"情侣"}, .handler = HandleCouple},
    {.equals = {"黄泉领悟"}, .handler = HandleNetherInsight},
    {.contains = {"排行"}, .handler = HandleRanking},
    {.contains = {"纳戒"}, .handler = HandleBagList},
    {.equals = {"查看商品"}, .begins_with = {"购买", "回收"}, .handler = HandleShop},
    {.begins_with = {"转账", "赠送"}, .handler = HandleGift},
    {.begins_with = {"情报搜索"}, .at = {"情报收集处"}, .handler = HandleIntelSearch},
    {.begins_with = {"查看"}, .except = {"查看商品"}, .handler = HandleItemHelp},
    {.equals = {"当前位置", "位置"}, .begins_with = {"传送"}, .handler = HandleLocation},
    {.equals = {"头衔显示徽章", "头衔显示境界"}, .handler = HandleTitleDisplay},
    {.equals = {"异火炉", "查看异火", "异火升级"}, .begins_with = {"装备异火", "淬炼"},
     .handler = HandleAlienFire},
    {.equals = {"攻击", "斗技1", "斗技2", "斗技3", "斗技4"},
     .handler = HandleLocationCombat, .stops = true},
    {.begins_with = {"攻击", "斗技1", "斗技2", "斗技3", "斗技4"}, .handler = HandlePlayerAttack},
    {.begins_with = {"开启", "关闭"}, .handler = HandleReminderSwitch},
    {.equals = {"东", "南", "西", "北", "撕裂空间"}, .handler = HandleMapMove},
    {.equals = {"进入客栈", "点菜1", "点菜2", "点菜3", "点菜4"}, .handler = HandleInn},
    {.equals = {"查看火能", "打坐说明"}, .begins_with = {"选择塔层"}, .handler = HandleTower},
    {.equals = {"进入迦南", "加入迦南", "了解聚气散", "了解绿灵筑血丹", "学习斗技大地罡炎",
                "学习斗技狮虎碎金吟", "炼丹房", "斗技房", "藏书阁", "修炼室", "升级修炼室",
                "观看中州密闻", "观看异火线索", "观看炼药心得", "悬赏令", "火能室", "了解融灵丹",
                "学习斗技三千雷幻身", "出题", "答1", "答2"},
     .begins_with = {"领取任务", "兑换"}, .at = {"迦南外院", "迦南内院"}, .handler = HandleAcademy},
    {.equals = {"进入斗气阁"}, .begins_with = {"装备斗技", "学习斗技", "舍弃斗技"},
     .handler = HandleSkillHall},
    {.equals = {"星河问道", "星河问道说明"}, .handler = DescribeGame},
    {.equals = {"领取新手礼包"}, .handler = GiveNewbieGift, .stops = true},
};
// clang-format on

bool Matches(const Route& route, std::string_view message, std::string_view location) {
  // Place and exceptions are tested before the words and overrule them: "考核" sent from anywhere
  // but "炼药师公会" does not match its row. An empty `at` sets no limit.
  if (!route.at.empty() && !Includes(route.at, location)) return false;
  if (Includes(route.except, message)) return false;
  // One hit in any of the three lists is enough, and a list left empty adds no match. "使用" as a
  // beginning takes in "使用地火莲子" with the item's name, which the handler has to read from the
  // message itself.
  return Includes(route.equals, message) ||
         std::ranges::any_of(route.begins_with,
                             [&](auto word) { return message.starts_with(word); }) ||
         std::ranges::any_of(route.contains, [&](auto word) { return Contains(message, word); });
}

}  // namespace

// The location is fixed for the whole walk. If a handler moves the player, later rows are still
// matched against the place passed in.
void RunKeywordChain(Command& command, std::string_view location) {
  for (const Route& route : kRoutes) {
    if (!Matches(route, command.message(), location)) continue;
    // Done anew for each match, because an earlier handler of the same message may have changed
    // the player.
    command.RefreshHeader();
    route.handler(command);
    if (route.stops) return;
  }
}

}  // namespace xinghe
