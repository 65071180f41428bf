// Giving items and materials (赠送) or gold (转账) to another player. Both are free, and open to a
// player who is meditating or dead.
#include "game/items/handlers.h"
#include "game/items/handover.h"
#include "game/model/catalogue.h"
#include "game/model/command_fields.h"
#include "game/model/echo.h"
#include "game/model/notices.h"
#include "game/model/player_registry.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kNoSuchPlayer = "请检查账号是否有误，或该账号未注册游戏！";

// Each of the two gives its answer.

std::string Give(Command& command, const CommandFields& fields) {
  constexpr char kBadCount[] = "赠送数量最小为1！";
  const Player receiver = command.PlayerOf(RemoveSpaces(fields.first));
  if (!PlayerRegistry(command.store()).Contains(receiver.id())) return std::string(kNoSuchPlayer);
  const auto [item, count_text] = SplitAtFirst(fields.rest, fields.separator).value_or(Halves{});
  const Catalogue catalogue(command.store());
  if (!catalogue.IsItem(item) && !catalogue.IsMaterial(item)) {
    return Join("该物品", EchoInBrackets(item), "无法赠送，请检查是否正确！");
  }
  const Number count = ToAmount(count_text);
  if (count < 1) return kBadCount;
  const Player giver = command.player();
  if (giver.inventory().Count(item) < count) {
    return Join("该物品【", item, "】数量不足，无法赠送！");
  }
  if (!HandOver(giver, receiver, item, count)) return kBadCount;

  const std::string goods = Join("\r\n赠送物品：【", item, "】*", count);
  Notify(command, kGiftNotice, receiver,
         Join(NameHeader(receiver), "\r\n【收到物品】\r\n赠送账号：", giver.id(), goods));
  return Join("赠送成功！\r\n赠送账号：", receiver.id(), goods);
}

std::string Transfer(Command& command, const CommandFields& fields) {
  constexpr char kBadAmount[] = "转账数量最少为1金币！";
  const Player receiver = command.PlayerOf(fields.first);
  if (!PlayerRegistry(command.store()).Contains(receiver.id())) return std::string(kNoSuchPlayer);
  const Number amount = ToAmount(fields.rest);
  if (amount < 1) return kBadAmount;
  const Player payer = command.player();
  if (const Number gold = payer.inventory().Count(kGold); gold < amount) {
    return Join("转账金币余额不足！\r\n金币余额：", gold);
  }
  if (!HandOver(payer, receiver, kGold, amount)) return kBadAmount;

  const std::string sum = Join("\r\n转账数量：", amount, "金币");
  Notify(command, kTransferNotice, receiver,
         Join(NameHeader(receiver), "\r\n【收到转账】\r\n转账账号：", payer.id(), sum));
  return Join("转账成功！\r\n转账账号：", receiver.id(), sum);
}

struct GiftCommand {
  std::string_view word;
  std::string (*run)(Command&, const CommandFields&);
};

constexpr GiftCommand kGiftCommands[] = {{"赠送", Give}, {"转账", Transfer}};

}  // namespace

void HandleGift(Command& command) {
  for (const GiftCommand& row : kGiftCommands) {
    const auto fields = SplitFields(TextAfterPrefix(command.message(), row.word).value_or(""));
    if (fields) return command.Reply(Join("\r\n----------------\r\n", row.run(command, *fields)));
  }
}

}  // namespace xinghe
