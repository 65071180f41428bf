/*
 * Makes the random input for the hostile tests. Command picks a pattern and fills its placeholders
 * through Argument, while FollowUp answers the game's last text. Mangle damages a message at the
 * level of bytes, and may splice in a further Command, which may be mangled in turn. DamageFile
 * does the same to a data file line by line, mostly leaving its structure recognizable so that
 * reading gets past the first line.
 */
#include "plugin/mischief.h"

#include "store/tables/alchemy.h"
#include "store/tables/exits.h"
#include "store/tables/goods.h"
#include "store/tables/skills.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Commands are parted by spaces. In them, %a is an account, %g goods, %p a pill, %f a fire,
// %k a skill, %w a place, %s a sect, %n an amount and %d a small number.
struct CommandGroup {
  // Where the commands work, or empty if they are not tied to a place.
  std::string_view place;
  // Adjacent literals are joined, so each one that is continued must end in a space, or two
  // commands would merge. A letter must follow every percent sign, since Command reads it
  // unchecked.
  std::string_view commands;
};

constexpr CommandGroup kCommandGroups[] = {
    {"",
     "注册%s男 注册 退出指导 指导结束 改名%s 个人信息 个人属性 查看境界 复活 签到 菜单 %g菜单 "
     "地图菜单 宗门菜单 %g说明 使用说明 兑换说明 打坐说明 星河问道 领取新手礼包 获取ID"},
    {"",
     "升级 升级境界 突破 突破境界 职业选择 职业选择修炼者 职业选择炼药师 当前任务 主线任务完成 "
     "悬赏任务完成 悬赏任务放弃 激活称号 我的称号 头衔显示徽章 头衔显示境界 觉醒神通 结束打坐"},
    {"", "东 南 西 北 位置 回城 地图 地图东 地图南 传送%w 传送%s府邸 撕裂空间 退出秘境"},
    {"", "攻击 斗技%d 攻击*%a 斗技%d*%a 攻击[CQ:at,qq=%a] 装备斗技%k 舍弃斗技%d 攻击丹方"},
    {"", "使用%g 使用%g*%n 使用%p*%n 使用%p 纳戒道具 纳戒材料 纳戒斗技 查看%g 查看%k 查看%f"},
    {"", "转账%a*%n 赠送%a*%g*%n 贵族%d 会员商店 会员购买%g*%n 查看特权 充值 领取礼包"},
    {"", "炼药 炼制%p %p丹方 异火炉 查看异火 异火升级 装备异火%f 淬炼%f*%n"},
    {"",
     "创建宗门*%s 加入宗门*%s 接受宗门%d 拒绝宗门%d 退出宗门 宗门列表 宗门信息 宗门人员 "
     "宗门任职*%a 宗门卸职*%a 宗主转任*%a 宗员踢出*%a 宗门解散 确认宗门解散"},
    {"",
     "宗门捐献%g*%n 宗门兑换%g*%n 宗门购买%g*%n 宗门商店 宗门仓库 宗门升级 开启宗门副本%d "
     "加入宗门副本 领取副本奖励 退出副本"},
    {"",
     "拜师*%a 收徒*%a 情侣邀请*%a 接受师父%d 接受徒弟%d 接受情侣%d 拒绝收徒%d 拒绝拜师%d "
     "拒绝情侣%d 查看申请 清空申请 我的师父 我的徒弟 我的情侣 解除师父关系 解除徒弟关系 情侣分手 "
     "进入情侣副本 退出情侣副本"},
    {"",
     "等级排行 丹品排行 财富排行 杀戮排行 境界排行 异火排行 关闭转账提醒 开启宗门提醒 "
     "充值%a*%n 修改VIP%a*%n 奖励%a*%g*%n 权限指令 关闭群#%s"},
    {"米特尔拍卖场", "进入拍卖场 查看拍卖%d 拍卖上架%g*%n*%n 拍卖购买%d 拍卖下架%d 拍卖搜索%g"},
    {"药材店", "回收价格 查看商品 购买%g*%n 回收%g*%n"},
    {"萧家坊市", "查看商品 购买%g*%n 回收%g*%n"},
    {"汇客交易", "查看商品 购买%p*%n 回收%g*%n"},
    {"迦南外院",
     "进入迦南 加入迦南 炼丹房 斗技房 藏书阁 修炼室 升级修炼室 了解%p 学习斗技%k "
     "观看中州密闻 观看异火线索 观看炼药心得"},
    {"迦南内院",
     "进入迦南 悬赏令 领取任务%d 火能室 出题 答%d 兑换%g*%n 兑换条件 了解%p 学习斗技%k"},
    {"云来客栈", "进入客栈 点菜%d"},
    {"炼药师公会", "考核一品炼药师 考核三品炼药师 考核九品炼药师 考核%s 考核炼制%p"},
    {"情报收集处", "情报搜索%g 情报搜索*%a"},
    {"斗气阁", "进入斗气阁 学习斗技碎石掌 学习斗技%k"},
    {"焚天炼气塔", "查看火能 选择塔层%n 打坐 结束打坐"},
    {"府邸", "打坐 结束打坐 了解筑基灵液"},
    {"黄泉石碑", "黄泉领悟"},
    {"天山血潭", "打坐 结束打坐"},
    {"魂殿", "攻击 斗技%d 攻击*%a 位置"},
    {"禁锢圣地", "攻击 斗技%d 位置 领取副本奖励"},
};

// Values at and just past the limits of 32 and 64 bits. 4294967297 and 18446744073709551617 wrap
// to 1, 9007199254740993 is 2^53 + 1, which a double cannot hold, and 4611686018427387904 is 2^62,
// which overflows when doubled.
constexpr std::string_view kAbsurdNumbers[] = {
    "0",
    "-1",
    "-5000",
    "2147483647",
    "2147483648",
    "4294967297",
    "9007199254740993",
    "4611686018427387904",
    "9223372036854775807",
    "-9223372036854775808",
    "9223372036854775808",
    "18446744073709551617",
    "１２",
    " 3",
    "1e9",
};

// Separators, line ends and INI syntax, whole or in part. "\x81" and "\xD1" are first bytes
// without a second, while "\x81]" and "\x81|" are single GBK characters whose second byte looks
// like syntax.
constexpr std::string_view kSplinters[] = {
    "*",
    "＊",
    "**",
    "+",
    " ",
    "　",
    "\t",
    "\r\n",
    "\n",
    "\r",
    "=",
    "[",
    "]",
    ";",
    "|",
    "#",
    "-[",
    "/",
    "\x81",
    "\xD1",
    "\xFF",
    "\x80",
    "\x81]",
    "\x81|",
    "【",
    "】",
    "无",
    "金币余额",
    "纳戒斗技",
    "%@#bee#@%",
    "#bee#",
    "\r\n[等级]\r\n",
    "999999999999",
    "拍卖场",
    "物品为空",
};

// The last two would read as a header and a key line if they were stored at the start of a line.
constexpr std::string_view kNames[] = {"云岚宗", "魂殿", "天", "10", "叶家", "无", "[等级]", "a=b"};

}  // namespace

Mischief::Attempt Mischief::Command() {
  const CommandGroup& group = Pick(kCommandGroups);
  const std::vector<std::string_view> patterns = Split(group.commands, " ");
  std::string_view pattern = Pick(patterns);
  std::string message;
  // For "转账%a*%n" the first pass adds "转账" and an id and leaves "*%n". Arguments go straight to
  // the message, so a percent sign in one is not expanded.
  while (const auto halves = SplitAtFirst(pattern, "%")) {
    message += Join(halves->before, Argument(halves->after[0]));
    pattern = halves->after.substr(1);
  }
  message += pattern;
  return {OneIn(3) ? Mangle(message) : message, group.place};
}

Mischief::Attempt Mischief::FollowUp(std::string_view answer) {
  const std::vector<std::string_view> lines = Split(answer, "\r\n");
  // Half the time the last line, otherwise one of the last four, where an answer tends to name the
  // next command.
  const std::string_view line =
      lines.rbegin()[OneIn(2) ? 0 : Below(std::min(std::ssize(lines), std::ptrdiff_t{4}))];
  return {std::string(TextAfterPrefix(line, "发送 ").value_or(line))};
}

std::string_view Mischief::Place() { return Pick(kDefaultExits).place; }

std::string_view Mischief::Goods() {
  return OneIn(2) ? Pick(kDefaultItems) : Pick(kDefaultMaterials);
}

std::string Mischief::Argument(char kind) {
  if (OneIn(20)) return std::string(Pick(kSplinters));
  switch (kind) {
    case 'a':
      return Pick(ids_);
    case 'g':
      return std::string(Goods());
    case 'p':
      return std::string(Pick(kDefaultPills).name);
    case 'f':
      return std::string(Pick(kDefaultFires).name);
    case 'k':
      return std::string(Pick(kDefaultSkills).name);
    case 'w':
      return std::string(Place());
    case 's':
      return std::string(Pick(kNames));
    default:
      // Amounts are absurd one time in three, small numbers one time in ten. The rest are 1 to 9,
      // with 1 and 2 favoured because short lists have those entries.
      if (OneIn(kind == 'n' ? 3 : 10)) return std::string(Pick(kAbsurdNumbers));
      return ToText(1 + Below(OneIn(2) ? 2 : 9));
  }
}

// It works on bytes, so it cuts characters in half.
std::string Mischief::Mangle(std::string text) {
  do {
    // An offset equal to the size is valid: inserting there appends, and erasing removes nothing.
    const std::size_t offset = OneIn(3) ? text.size() : Below(text.size() + 1);
    if (OneIn(5)) {
      text.erase(offset, Below(8));
    } else if (OneIn(5)) {
      // The recursion dies out: a pass gets here 16 times in 100, there are two passes on average,
      // and a third of commands are mangled, which makes about 0.11 further calls for each.
      text.insert(offset, Command().message);
    } else {
      const std::string_view piece = OneIn(5) ? Pick(kAbsurdNumbers) : Pick(kSplinters);
      text.insert(offset, JoinWith("", std::vector(OneIn(100) ? 5000 : 1, piece)));
    }
  } while (OneIn(2));
  return text;
}

std::string Mischief::DamageFile(std::string text) {
  if (OneIn(20)) return text.substr(0, Below(text.size() + 1));
  std::string damaged;
  for (const std::string_view line : Split(text, "\r\n")) {
    const auto key_and_value = SplitAtFirst(line, "=");
    // Of the key lines, 1/24 get an absurd number, 1/36 a mangled value, and 1/72 are emptied down
    // to their line end. Headers can be hit by the rare Mangle alone.
    if (!key_and_value || !OneIn(12)) {
      damaged += OneIn(100) ? Mangle(std::string(line)) : line;
    } else if (OneIn(2)) {
      damaged += Join(key_and_value->before, "=", Pick(kAbsurdNumbers));
    } else if (!OneIn(3)) {
      damaged += Join(key_and_value->before, "=", Mangle(std::string(key_and_value->after)));
    }
    // The empty piece after a final CR LF gets an end as well, so such a file gains a blank line.
    damaged += "\r\n";
  }
  return damaged;
}

}  // namespace xinghe
