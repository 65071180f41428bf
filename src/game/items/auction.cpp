// The auction house: players list goods at a price of their own, and buy one another's lots and the
// house's. A player's lot holds his goods until it is sold or withdrawn; a house lot never runs
// out.
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "game/items/handlers.h"
#include "game/items/handover.h"
#include "game/model/catalogue.h"
#include "game/model/command_table.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/notices.h"
#include "game/model/skills.h"
#include "store/accounts.h"
#include "store/auction_lot.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Runs the auction commands: browsing, searching, buying, listing and withdrawing. Lots live in
// numbered slots of the shared store, and the number shown in a list is the one that buying and
// withdrawing expect. Listing moves goods from the bag into a slot; a purchase or a withdrawal
// moves them out again and frees the slot. House lots and the auctioned skills are sold without
// freeing theirs. Reading goes through LotOnSale, so an unsound lot is neither shown nor sold.
constexpr std::string_view kAuctionedSkills[] = {"吹火掌", "风卷诀"};

constexpr std::string_view kBadCount = "\r\n【上架失败】\r\n该物品背包内上架数量不足或数量错误！";
constexpr std::string_view kFarewell = "客官，欢迎您下次再来哦！";
constexpr std::string_view kBrowsingHint = "\r\n\r\n<可用指令>\r\n查看拍卖+页数\r\n拍卖搜索+道具名";

std::string AuctioneerSays(const auto&... pieces) {
  return Join("\r\n----------------\r\n雅妃：\r\n", pieces...);
}

// Also nothing for a lot that a hand edit has made impossible to pay for or to deliver.
std::optional<AuctionLot> LotOnSale(GameStore& store, Number slot) {
  auto lot = ReadAuctionLot(store, slot);
  const bool is_sound = lot && lot->price >= 0 && lot->count >= 1 &&
                        IsStorableSectionName(lot->item) && IsAccountId(lot->seller);
  return is_sound ? lot : std::nullopt;
}

// Kept apart from LotOnSale so that a freed slot can be answered as sold, while an unsound lot is
// not.
bool IsGone(GameStore& store, Number slot) {
  return AuctionSlots(store).At(slot) == kFreeAuctionSlot;
}

// A lot's kind is the name of the first catalogue that has its item.
std::optional<std::string_view> KindOf(GameStore& store, std::string_view item) {
  // Items come before materials, so a name found in both counts as an item.
  for (const Section catalogue : {kItemCatalogue, kMaterialCatalogue}) {
    if (Catalogue(store).Has(catalogue, item)) return catalogue.name;
  }
  return std::nullopt;
}

// The lots as a list shows them, in slot order.
std::vector<std::string> ListLots(GameStore& store, std::optional<std::string_view> only_item) {
  std::vector<std::string> entries;
  for (const NumberedList::Entry& slot : AuctionSlots(store).Entries()) {
    const auto lot = LotOnSale(store, slot.position);
    if (!lot || (only_item && lot->item != *only_item)) continue;
    // The slot number is printed, not a running count, so gaps appear where slots are free or lots
    // were skipped.
    entries.push_back(Join(slot.position, ".", lot->Listing(), "\r\n", lot->PriceLine()));
  }
  return entries;
}

std::string FrameLots(std::span<const std::string> entries) {
  return Join(
      "\r\n----------------\r\n☆米特尔拍卖场☆\r\n编号.[种类]物品名-[出售方]"
      "\r\n----------------\r\n",
      JoinWith("\r\n", entries), "\r\n----------------\r\n发送 拍卖购买+物品编号");
}

// The first two pages have five lots and the later ones six. The last takes all that is left, which
// can be seven.
Number LotsBeforePage(Number page) { return page <= 2 ? 5 * (page - 1) : 10 + 6 * (page - 3); }

void ShowPage(Command& command, Number page) {
  const std::vector<std::string> entries = ListLots(command.store(), std::nullopt);
  // Five lots make 1 page and 6 make 2, the second holding one. With 17 there are 3 pages, and the
  // last starts after 10 lots and shows 7; an 18th opens page 4, which starts after 16. The last
  // page therefore has at least one lot, except when there are none at all. The page must be 1 or
  // more, which both callers ensure.
  const Number pages = 1 + std::ssize(entries) / 6;
  if (page > pages) return command.Reply("\r\n【指令错误】\r\n没有该页面");

  const auto first = entries.begin() + LotsBeforePage(page);
  const auto last = page == pages ? entries.end() : entries.begin() + LotsBeforePage(page + 1);
  command.Reply(Join(FrameLots({first, last}), "\r\n查看拍卖+页数\r\n当前第", page,
                     page == 1 ? "页" : "", "|共", pages, "页"));
}

void Enter(Command& command) { ShowPage(command, 1); }

// The first page is shown on entering, and only then.
void TurnPage(Command& command, std::string_view page_text) {
  if (const Number page = ToAmount(page_text); page > 1) ShowPage(command, page);
}

void Search(Command& command, std::string_view item) {
  constexpr std::size_t kMostResults = 8;
  // KindOf serves only to tell a known name from a mistyped one; a known item with no lots gets an
  // empty list.
  if (!KindOf(command.store(), item)) {
    return command.Reply("\r\n【指令错误】\r\n请检查物品名称是否正确！");
  }

  std::vector<std::string> entries = ListLots(command.store(), item);
  // Keeps the lots with the lowest slot numbers. The minimum stops resize from padding a shorter
  // list with blank entries.
  entries.resize(std::min(entries.size(), kMostResults));
  command.Reply(FrameLots(entries));
}

void RefusePayment(Command& command) {
  command.Reply(AuctioneerSays("客官，您的金币不足了哦！\r\n\r\n金币余额：",
                               command.player().inventory().Count(kGold)));
}

void ConfirmPurchase(Command& command, std::string_view goods) {
  command.Reply(Join("\r\n【购买成功】\r\n获得物品：", goods, "\r\n金币余额：",
                     command.player().inventory().Count(kGold), AuctioneerSays(kFarewell)));
}

// Sells one copy per player. The slot is not freed and no seller is credited, so the lot stays for
// the next buyer. Buy has already checked that the gold covers the price.
void BuySkillBook(Command& command, const AuctionLot& lot) {
  const Player buyer = command.player();
  if (OwnsSkill(buyer, lot.item)) {
    return command.Reply("\r\n您已购买过该商品了哦，不需要重复购买。");
  }

  AddSkillBook(buyer, lot.item);
  buyer.inventory().Add(kGold, -lot.price);
  ConfirmPurchase(command, Join("斗技[", lot.item, "]\r\n斗技已放入纳戒中，可发送[纳戒斗技]查看"));
}

// Must run after the gold has moved, since the notice quotes the seller's new balance. A seller
// who is not registered gets no notice, but the sale stands.
void TellSeller(Command& command, const Player& seller, const AuctionLot& lot) {
  if (!seller.IsRegistered()) return;
  Notify(command, kAuctionNotice, seller,
         Join(NameHeader(seller),
              "\r\n【出售成功】\r\n雅菲：\r\n客观，已经顺利为您出售物品了，欢迎您下次再来哦！"
              "\r\n出售物品：[",
              lot.item, "]*", lot.count, "\r\n出售金币：", lot.price, "\r\n金币余额：",
              seller.inventory().Count(kGold)));
}

void BuyGoods(Command& command, Number slot, const AuctionLot& lot) {
  const Player buyer = command.player();
  // Room is checked before gold moves, so nobody pays for goods the bag cannot take.
  if (!buyer.inventory().HasRoomFor(lot.item, lot.count)) return RefusePayment(command);

  if (lot.IsHouseLot()) {
    buyer.inventory().Add(kGold, -lot.price);
  } else {
    const Player seller = command.PlayerOf(lot.seller);
    // The slot is freed only after the payment has gone through, so a refused handover leaves the
    // lot on sale. The lot is Buy's own copy, so its item and count can still be read after Free.
    if (!HandOver(buyer, seller, kGold, lot.price)) return RefusePayment(command);
    AuctionSlots(command.store()).Free(slot);
    TellSeller(command, seller, lot);
  }
  buyer.inventory().Add(lot.item, lot.count);
  ConfirmPurchase(command, Join("[", lot.item, "]*", lot.count));
}

void Buy(Command& command, std::string_view slot_text) {
  const Number slot = ToAmount(slot_text);
  if (slot < 1) return;
  if (IsGone(command.store(), slot)) {
    return command.Reply(
        AuctioneerSays("不好意思呢客人，该物品已被人买走了哦，再看看其他商品吧！", kBrowsingHint));
  }
  const auto lot = LotOnSale(command.store(), slot);
  if (!lot) return;
  // The price is for the whole lot: ten pieces listed at 500 cost 500 together, not 5000.
  if (command.player().inventory().Count(kGold) < lot->price) return RefusePayment(command);

  // Skills are recognised by name and go to the skill books instead of the inventory.
  if (Includes(kAuctionedSkills, lot->item)) return BuySkillBook(command, *lot);
  BuyGoods(command, slot, *lot);
}

void PutUpForSale(Command& command, const CommandFields& fields) {
  const auto kind = KindOf(command.store(), fields.first);
  if (!kind) {
    return command.Reply("\r\n【指令错误】\r\n请检查物品名称是否正确！若正确则该物品无法上架！");
  }
  // The rest holds count and then price, divided by the same separator that ended the item name.
  // If it is absent, both are left as empty text.
  const auto [count, price] = SplitAtFirst(fields.rest, fields.separator).value_or(Halves{});
  const AuctionLot lot{.kind = std::string(*kind),
                       .item = std::string(fields.first),
                       .seller = command.sender(),
                       .price = ToAmount(price),
                       .count = ToAmount(count)};
  Inventory inventory = command.player().inventory();
  if (lot.count < 1 || lot.count > inventory.Count(lot.item)) return command.Reply(kBadCount);
  if (lot.price < 1) return command.Reply("\r\n【上架失败】\r\n上架物品拍卖价格设置有误！");

  // The goods leave the bag here and exist only in the lot until it is sold or withdrawn, so the
  // write below must follow.
  inventory.Add(lot.item, -lot.count);
  const Number slot = AuctionSlots(command.store()).FirstFreePosition();
  WriteAuctionLot(command.store(), slot, lot);
  command.Reply(Join("\r\n【上架成功】\r\n上架物品：", lot.item, "\r\n上架编号：", slot,
                     "\r\n上架数量：", lot.count, "\r\n上架价格：", lot.price));
}

// Slots below 5 get no reply at all. An unsound lot is answered like one that belongs to somebody
// else.
void Withdraw(Command& command, std::string_view slot_text) {
  constexpr Number kLowestAnsweredSlot = 5;
  const Number slot = ToAmount(slot_text);
  if (slot < kLowestAnsweredSlot) return;
  if (IsGone(command.store(), slot)) {
    return command.Reply(AuctioneerSays("不好意思呢客人，该物品已被人买走了哦！", kBrowsingHint));
  }
  const auto lot = LotOnSale(command.store(), slot);
  if (!lot || lot->seller != command.sender()) {
    return command.Reply("\r\n该物品不是您上架的物品哦！");
  }
  Inventory inventory = command.player().inventory();
  // Checked while the lot is still intact, so a bag without room leaves the goods in the auction.
  if (!inventory.HasRoomFor(lot->item, lot->count)) return command.Reply(kBadCount);

  inventory.Add(lot->item, lot->count);
  AuctionSlots(command.store()).Free(slot);
  command.Reply("\r\n【下架成功】\r\n物品已放入纳戒。");
}

constexpr CommandRow kAuctionCommands[] = {
    {.word = "进入拍卖场", .alone = Enter},      {.word = "查看拍卖", .with_text = TurnPage},
    {.word = "拍卖购买", .with_text = Buy},      {.word = "拍卖上架", .with_fields = PutUpForSale},
    {.word = "拍卖下架", .with_text = Withdraw}, {.word = "拍卖搜索", .with_text = Search},
};

}  // namespace

void HandleAuction(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kAuctionCommands);
}

}  // namespace xinghe
