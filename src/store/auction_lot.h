// The lots of the auction house. Each takes a numbered slot in two sections:
// [材料]活气果-[拍卖场] in one and 总价：3000[数量10] in the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/numbered_list.h"

namespace xinghe {

inline constexpr std::string_view kAuctionHouseSeller = "拍卖场";
// The listing of a slot whose lot was sold or withdrawn.
inline constexpr std::string_view kFreeAuctionSlot = "物品为空";

struct AuctionLot {
  std::string kind;  // 物品, 材料 or 斗技.
  std::string item;
  std::string seller;  // An account id, or kAuctionHouseSeller.
  Number price = 0;    // Of the whole lot.
  Number count = 0;

  bool IsHouseLot() const { return seller == kAuctionHouseSeller; }
  std::string Listing() const;
  std::string PriceLine() const;
};

// The slots, as a list of listings.
NumberedList AuctionSlots(GameStore& store);

// Nothing for a free slot or one that does not hold a listing.
std::optional<AuctionLot> ReadAuctionLot(GameStore& store, Number slot);
void WriteAuctionLot(GameStore& store, Number slot, const AuctionLot& lot);

}  // namespace xinghe
