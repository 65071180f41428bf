#include "store/auction_lot.h"

#include "store/schema.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

std::string AuctionLot::Listing() const { return Join("[", kind, "]", item, "-[", seller, "]"); }

std::string AuctionLot::PriceLine() const { return Join("总价：", price, "[数量", count, "]"); }

NumberedList AuctionSlots(GameStore& store) {
  return NumberedList(store, kLotListing, {.free_mark = kFreeAuctionSlot, .shortest_value = 2});
}

std::optional<AuctionLot> ReadAuctionLot(GameStore& store, Number slot) {
  const Record record(store, ToText(slot));
  const std::string listing = record.Get(kLotListing);
  const auto goods_and_seller = SplitAtFirst(listing, "-[");
  if (!goods_and_seller) return std::nullopt;
  const auto kind_and_item = SplitAtFirst(goods_and_seller->before, "]");
  const auto seller = SplitAtLast(goods_and_seller->after, "]");
  if (!kind_and_item || !seller || !listing.starts_with('[')) return std::nullopt;

  const std::string price_line = record.Get(kLotPriceLine);
  return AuctionLot{.kind = std::string(kind_and_item->before.substr(1)),
                    .item = std::string(kind_and_item->after),
                    .seller = std::string(seller->before),
                    .price = ToAmount(TextBetween(price_line, "：", "[数量")),
                    .count = ToAmount(TextBetween(price_line, "[数量", "]"))};
}

void WriteAuctionLot(GameStore& store, Number slot, const AuctionLot& lot) {
  Record record(store, ToText(slot));
  record.Set(kLotListing, lot.Listing());
  record.Set(kLotPriceLine, lot.PriceLine());
}

}  // namespace xinghe
