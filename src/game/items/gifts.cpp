// Giving items and materials (赠送) or gold (转账) to another player. Both are free, and open to a
// player who is meditating or dead.
#include "game/items/handlers.h"
#include "game/items/handover.h"
#include "game/model/catalogue.h"
#include "game/model/command_table.h"
#include "game/model/echo.h"
#include "game/model/notices.h"
#include "game/model/player_registry.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Moves goods or gold from the sender to another registered player. Both commands check the
// receiver, then what is sent and how much, then the sender's balance, and leave the move itself
// to HandOver. Only after it succeeds is the receiver notified and the sender answered.
constexpr std::string_view kNoSuchPlayer = "请检查账号是否有误，或该账号未注册游戏！";

void Answer(Command& command, const auto&... pieces) {
  command.Reply(Join("\r\n----------------\r\n", pieces...));
}

void Give(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadCount = "赠送数量最小为1！";
  const Player receiver = command.PlayerOf(RemoveSpaces(fields.first));
  if (!PlayerRegistry(command.store()).Contains(receiver.id())) {
    return Answer(command, kNoSuchPlayer);
  }
  // The text after the account is item and then count, divided by the separator that followed the
  // account.
  const auto [item, count_text] = SplitAtFirst(fields.rest, fields.separator).value_or(Halves{});
  const Catalogue catalogue(command.store());
  // Only names in the item or material catalogue can be given.
  if (!catalogue.IsItem(item) && !catalogue.IsMaterial(item)) {
    return Answer(command, "该物品", EchoInBrackets(item), "无法赠送，请检查是否正确！");
  }
  const Number count = ToAmount(count_text);
  if (count < 1) return Answer(command, kBadCount);
  const Player giver = command.player();
  if (giver.inventory().Count(item) < count) {
    return Answer(command, "该物品【", item, "】数量不足，无法赠送！");
  }
  // HandOver can still refuse although the giver has enough, so its result is tested before anyone
  // is told of a gift.
  if (!HandOver(giver, receiver, item, count)) return Answer(command, kBadCount);

  const std::string goods = Join("\r\n赠送物品：【", item, "】*", count);
  // The same goods text serves both sides, but the notice names the giver and the reply names the
  // receiver.
  Notify(command, kGiftNotice, receiver,
         Join(NameHeader(receiver), "\r\n【收到物品】\r\n赠送账号：", giver.id(), goods));
  Answer(command, "赠送成功！\r\n赠送账号：", receiver.id(), goods);
}

// Follows the same steps as Give, but the rest of the fields is the amount alone and the thing
// moved is fixed as gold.
void Transfer(Command& command, const CommandFields& fields) {
  constexpr std::string_view kBadAmount = "转账数量最少为1金币！";
  const Player receiver = command.PlayerOf(fields.first);
  if (!PlayerRegistry(command.store()).Contains(receiver.id())) {
    return Answer(command, kNoSuchPlayer);
  }
  const Number amount = ToAmount(fields.rest);
  if (amount < 1) return Answer(command, kBadAmount);
  const Player payer = command.player();
  // Sending the whole balance is allowed; a refusal quotes the gold he has.
  if (const Number gold = payer.inventory().Count(kGold); gold < amount) {
    return Answer(command, "转账金币余额不足！\r\n金币余额：", gold);
  }
  if (!HandOver(payer, receiver, kGold, amount)) return Answer(command, kBadAmount);

  const std::string sum = Join("\r\n转账数量：", amount, "金币");
  Notify(command, kTransferNotice, receiver,
         Join(NameHeader(receiver), "\r\n【收到转账】\r\n转账账号：", payer.id(), sum));
  Answer(command, "转账成功！\r\n转账账号：", receiver.id(), sum);
}

constexpr CommandRow kGiftCommands[] = {
    {.word = "赠送", .with_fields = Give},
    {.word = "转账", .with_fields = Transfer},
};

}  // namespace

void HandleGift(Command& command) { RunCommandTable(command, kGiftCommands); }

}  // namespace xinghe
