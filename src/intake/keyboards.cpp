/*
 * Finds the template id of the keyboard for a message in one of two ways: by exact word in a fixed
 * table, or by prefix among the section names of kButtonFile. Both give nothing if no entry fits,
 * and neither sends anything.
 */
#include "intake/keyboards.h"

#include "game/model/lookup.h"
#include "game/model/short_list.h"
#include "store/schema.h"

namespace xinghe {
namespace {

struct Keyboard {
  std::string_view template_id;
  // The list for the bag and the map fills all 25 places, so one more word there needs a larger
  // capacity.
  ShortList<std::string_view, 25> words;
};

constexpr Keyboard kBuiltInKeyboards[] = {
    // The character.
    {.template_id = "987650321_1727621933",
     .words = {"菜单", "注册", "升级境界", "突破境界", "打坐", "结束打坐", "退出指导", "改名",
               "签到", "个人属性", "个人信息"}},
    // Fights, fighting skills and quests.
    {.template_id = "987650321_1727622109",
     .words = {"下一页2", "攻击", "斗技1", "斗技2", "斗技3", "斗技4", "查看", "学习斗技",
               "装备斗技", "舍弃斗技", "斗技菜单", "当前任务", "主线任务完成", "领取任务",
               "悬赏任务完成", "悬赏任务放弃"}},
    // The bag, the auction house and shops, places and the map.
    {.template_id = "987650321_1727622259",
     .words = {"下一页3",  "纳戒道具", "纳戒斗技", "纳戒材料", "使用",   "进入拍卖场", "查看拍卖",
               "拍卖上架", "拍卖下架", "拍卖购买", "查看商品", "购买",   "位置",       "回城",
               "传送",     "地图",     "地图东",   "地图南",   "地图西", "地图北",     "东",
               "南",       "西",       "北",       "地图菜单"}},
    // VIP privileges and packs.
    {.template_id = "987650321_1727621768",
     .words = {"下一页4", "领取礼包", "查看特权", "贵族1", "贵族2", "贵族3", "贵族4", "贵族5",
               "贵族6", "贵族菜单"}},
};

}  // namespace

std::optional<std::string> FindBuiltInKeyboard(std::string_view message) {
  for (const Keyboard& keyboard : kBuiltInKeyboards) {
    // No word stands in two lists, so the order of the keyboards does not matter. "注册" finds one,
    // "注册萧炎男" does not.
    if (Includes(keyboard.words, message)) return std::string(keyboard.template_id);
  }
  return std::nullopt;
}

std::optional<std::string> FindTriggeredKeyboard(GameStore& store, std::string_view message) {
  for (const std::string& trigger : store.IniSectionNames(kButtonFile)) {
    // The first fitting section wins, not the longest: if "签" is listed before "签到", the message
    // "签到" gets the keyboard of "签".
    if (message.starts_with(trigger)) return store.IniRead({kButtonFile, trigger}, kGroupButtonKey);
  }
  return std::nullopt;
}

}  // namespace xinghe
