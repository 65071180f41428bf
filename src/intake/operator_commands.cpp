#include "intake/operator_commands.h"

#include "game/model/catalogue.h"
#include "game/model/command_fields.h"
#include "game/model/echo.h"
#include "game/model/player_registry.h"
#include "game/model/vip.h"
#include "intake/group_switch.h"
#include "store/accounts.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kNoSuchPlayer = "该账号不存在或未注册游戏";
constexpr std::string_view kHelp =
    "【权限指令】"
    "\r\n1.[充值+QQ*点券数量] 充值点券，并根据充值总额变动VIP等级，如：充值1357924680*2000"
    "\r\n2.[修改VIP+QQ*等级] 修改VIP等级，点券不变动，最高等级为6，如：修改VIP1357924680*6"
    "\r\n3.[开启/关闭群#群号] 开启关闭群运行"
    "\r\n4.[奖励123456*物品名*数量] 奖励注册人员指定物品，可以是材料，物品，异火，火能值，火源值，"
    "如：奖励123456*复活石*5";

// Each command is given what follows its word, and gives its answer.

std::string Recharge(GameStore& store, std::string_view arguments) {
  const auto fields = SplitFields(arguments);
  if (!fields) return "充值格式有误\r\n充值+qq号*点券数量\r\n如：充值123456*300";
  Player player(store, fields->first);
  if (!player.IsRegistered()) return std::string(kNoSuchPlayer);
  const Number points = ToAmount(fields->rest);
  if (points < 1 || !player.inventory().HasRoomFor(kPoints, points) ||
      !CheckedAdd(player.Get(kRechargeTotal), points)) {
    return "充值数量有误";
  }

  player.inventory().Add(kPoints, points);
  player.Set(kVipLevel, VipLevelOfTotal(player.Add(kRechargeTotal, points)));
  const Number rate = ReadSetting(store, kExchangeRate);
  return Join("充值成功！\r\n充值账号：", player.id(), "\r\n充值金额：", rate ? points / rate : 0,
              "元\r\n充值数量：", points, "点券");
}

std::string SetVipLevel(GameStore& store, std::string_view arguments) {
  constexpr char kBadLevel[] = "修改等级有误\r\nVIP等级仅限于0-6";
  const auto fields = SplitFields(arguments);
  if (!fields) return kBadLevel;
  Player player(store, fields->first);
  if (!player.IsRegistered()) return std::string(kNoSuchPlayer);
  const auto level = ParseNumber(fields->rest);
  if (!level || *level < 0 || *level > kHighestVipLevel) return kBadLevel;

  player.Set(kVipLevel, *level);
  return Join("修改成功！\r\n修改账号：", player.id(), "\r\nVIP等级：", *level);
}

std::string ShowHelp(GameStore&, std::string_view arguments) {
  return std::string(arguments.empty() ? kHelp : "");
}

std::string Open(GameStore& store, std::string_view group) {
  if (!OpenGroup(store, TrimBlanks(group))) return std::string(kHelp);
  return Join("已开启运行群【", group, "】");
}

std::string Close(GameStore& store, std::string_view group) {
  if (!CloseGroup(store, TrimBlanks(group))) return std::string(kHelp);
  return Join("已关闭运行群【", group, "】");
}

bool CanBeRewarded(const Catalogue& catalogue, std::string_view item) {
  return catalogue.IsMaterial(item) || catalogue.IsItem(item) || catalogue.IsFire(item) ||
         item == kFireEnergy || item == kFireSource;
}

std::string Reward(GameStore& store, std::string_view arguments) {
  constexpr Number kLargestReward = 10000;
  const auto fields = SplitFields(arguments);
  if (!fields) return "【格式错误】\r\n奖励格式：\r\n奖励123456*物品名*数量";
  const std::string_view id = fields->first;
  if (!PlayerRegistry(store).Contains(id)) return Join("奖励账号", EchoInBrackets(id), "不存在");
  const auto [item, count_text] = SplitAtLast(fields->rest, fields->separator).value_or(Halves{});
  if (!CanBeRewarded(Catalogue(store), item))
    return Join("奖励物品", EchoInBrackets(item), "不存在");
  const Number count = ToAmount(count_text);
  Inventory inventory(store, id);
  if (count < 1 || count > kLargestReward || !inventory.HasRoomFor(item, count)) {
    return Join("奖励数量", count, "无法添加");
  }

  const Number held = inventory.Add(item, count);
  return Join("【奖励成功】\r\n奖励账号：", id, "\r\n奖励物品：", item, "\r\n奖励数量：", count,
              "\r\n纳戒数量：", held);
}

struct OperatorCommand {
  std::string_view word;
  std::string (*run)(GameStore&, std::string_view arguments);
};

constexpr OperatorCommand kOperatorCommands[] = {
    {"充值", Recharge}, {"修改VIP", SetVipLevel}, {"权限指令", ShowHelp},
    {"开启群#", Open},  {"关闭群#", Close},       {"奖励", Reward},
};

}  // namespace

void HandleOperatorCommand(Command& command) {
  for (const OperatorCommand& row : kOperatorCommands) {
    const auto arguments = TextAfterPrefix(command.message(), row.word);
    if (arguments && IsOperator(command.store(), command.sender())) {
      return command.SendReply(row.run(command.store(), *arguments));
    }
  }
}

}  // namespace xinghe
