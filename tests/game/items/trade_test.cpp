// Players trade at random, with hostile names and amounts. A ledger that knows only the rules says
// after every message what each of them must hold.
#include <map>
#include <optional>
#include <random>

#include "game/items/refusals.h"
#include "game/model/inventory.h"
#include "store/auction_lot.h"

namespace xinghe {
namespace {

// No command here trades points. They are read back all the same, so that a trade touching them by
// mistake would show.
constexpr std::string_view kTraded[] = {kGold, "龙晶", "复活石", kPoints};
const std::vector<std::string> kTraders = {"100001", "100002", "0123456789ABCDEF0123456789ABCDEF"};

// What is typed, and what it means: nothing for a text that must be refused.
template <typename Meaning>
struct Typed {
  std::string text;
  std::optional<Meaning> meaning;
};

// The real ids stand twice, so six picks in ten name a trader. The others must reach nobody, even
// the one with a trader's id after a line break.
const std::vector<Typed<std::string>> kTargets = {
    {kTraders[0], kTraders[0]},
    {kTraders[1], kTraders[1]},
    {kTraders[2], kTraders[2]},
    {kTraders[0], kTraders[0]},
    {kTraders[1], kTraders[1]},
    {kTraders[2], kTraders[2]},
    {"无"},
    {"10000"},
    {"\r\n100001"},
    {"拍卖场"},
};
const std::vector<Typed<std::string>> kGoods = {
    {"龙晶", "龙晶"}, {"复活石", "复活石"}, {"龙晶", "龙晶"}, {"复活石", "复活石"},
    {"龙晶", "龙晶"}, {"复活石", "复活石"}, {" 龙晶"},        {"龙晶]\r\n[金币余额"},
    {"点券余额"},     {"龙\xBE"},
};
// Text after the digits is ignored, so ７个 means 7. 4294967297 is 2^32 + 1 and 18446744073709551617
// is 2^64 + 1; cut to 32 or 64 bits they would both become 1.
const std::vector<Typed<Number>> kAmounts = {
    {"1", 1},
    {"2", 2},
    {"７个", 7},
    {" 12", 12},
    {"+40", 40},
    {"3\r\n[龙晶]", 3},
    {"4294967297", 4294967297},
    {"9223372036854775807", kFullHolding},
    {"0"},
    {"-5"},
    {"18446744073709551617"},
};

struct Ledger {
  struct Lot {
    std::string seller;
    std::string item;
    Number count;
    Number price;
    bool operator==(const Lot&) const = default;
  };

  // Asking for an absent holding creates it as zero. The maps are compared whole, so a key on one
  // side alone fails the test even at zero.
  Number& Of(const std::string& id, std::string_view item) { return holdings[Join(id, item)]; }

  bool Move(const std::string& from, const std::string& to, std::string_view item, Number amount) {
    if (Of(from, item) < amount) return false;
    // Subtracting from the limit avoids the overflow that adding first could cause. A move to
    // oneself needs no room, since the balance ends where it began.
    if (from != to && Of(to, item) > kFullHolding - amount) return false;
    Of(from, item) -= amount;
    Of(to, item) += amount;
    return true;
  }

  bool List(const Lot& lot) {
    if (Of(lot.seller, lot.item) < lot.count) return false;
    Of(lot.seller, lot.item) -= lot.count;
    // Slots 1 to 5 belong to the house. A player's lot takes the lowest free number from 6 on.
    Number slot = 6;
    while (lots.contains(slot)) ++slot;
    lots[slot] = lot;
    return true;
  }

  bool Take(const std::string& id, Number slot, bool pays) {
    if (!lots.contains(slot)) return false;
    const Lot lot = lots[slot];
    // A buyer must hold the price even if the lot is his own; a withdrawal only asks that it is
    // his. The goods need no check for room, because all the traders together hold about
    // 27000000000 龙晶, far below the limit.
    if (pays ? !Move(id, lot.seller, kGold, lot.price) : id != lot.seller) return false;
    Of(id, lot.item) += lot.count;
    lots.erase(slot);
    return true;
  }

  std::map<std::string, Number> holdings;
  std::map<Number, Lot> lots;
};

class Trade : public GameTest {
 protected:
  struct Step {
    std::string word;
    std::string arguments;
    bool succeeds;
  };

  const auto& Pick(const auto& choices) { return choices[random() % choices.size()]; }

  // Makes up a command of `id` and books it.
  Step NextStep(const std::string& id) {
    const auto& [target_text, target] = Pick(kTargets);
    const auto& [item_text, item] = Pick(kGoods);
    const auto& [count_text, count] = Pick(kAmounts);
    const auto& [gold_text, gold] = Pick(kAmounts);
    const char* star = random() % 2 ? "*" : "＊";
    const Number slot = 6 + random() % 5;
    switch (random() % 5) {
      case 0:
        // A wide star followed by a plain one is refused for gifts. The ledger has to come last in
        // the chain, because Move changes it and must not run for a text that will be refused.
        return {"赠送", Join(target_text, star, item_text, "*", count_text),
                *star == '*' && target && item && count && ledger.Move(id, *target, *item, *count)};
      case 1:
        return {"转账", Join(target_text, star, gold_text),
                target && gold && ledger.Move(id, *target, kGold, *gold)};
      case 2:
        return {"拍卖上架", Join(item_text, "*", count_text, "*", gold_text),
                item && count && gold && ledger.List({id, *item, *count, *gold})};
      case 3:
        // The space and the leading zero are harmless, so the ledger expects the plain slot number
        // to work.
        return {"拍卖购买", Join(" 0", slot), ledger.Take(id, slot, true)};
      default:
        return {"拍卖下架", Join(slot, "号"), ledger.Take(id, slot, false)};
    }
  }

  Ledger StoredLedger() {
    Ledger stored;
    WithStore([&](GameStore& store) {
      for (const std::string_view item : kTraded) {
        for (const std::string& id : store.ListIniSectionKeys({kInventoryFile, item})) {
          stored.Of(id, item) = Inventory(store, id).Count(item);
        }
      }
      for (const NumberedList::Entry& slot : AuctionSlots(store).Entries()) {
        const AuctionLot lot = ReadAuctionLot(store, slot.position).value();
        // The ledger knows nothing of the house's lots, so they are left out before the two are
        // compared.
        if (lot.IsHouseLot()) continue;
        stored.lots[slot.position] = {lot.seller, lot.item, lot.count, lot.price};
      }
    });
    return stored;
  }

  // The fixed seed repeats the same messages on every run, so a failure can be reproduced from its
  // step number.
  std::mt19937 random{7};
  Ledger ledger;
};

TEST_F(Trade, NeverMakesOrLosesAnything) {
  for (const std::string& id : kTraders) {
    NewPlayer("商人", id)
        .With(kLocation, "米特尔拍卖场")
        .With("龙晶", 9000000000)
        .With(kPoints, 50);
    // The first trader has room for just 20 more gold, so payments to him often have to be
    // refused.
    TestPlayer(*this, id).With(kGold, id == kTraders[0] ? kFullHolding - 20 : 5000000000);
  }
  // Starting from the store also brings in what new players are given, such as their 复活石.
  ledger = StoredLedger();

  std::map<std::string, int> successes;
  for (int i = 0; i < 1000; ++i) {
    const std::string& id = Pick(kTraders);
    const Step step = NextStep(id);
    SCOPED_TRACE(Join(i, ": ", id, " ", step.word, step.arguments));
    const Response response = Say(id, step.word + step.arguments);
    // A failed save would otherwise look like an ordinary refusal in the next check.
    ASSERT_THAT(response, testing::Not(Answers(kSaveFailed)));
    ASSERT_EQ(Answers("成功").Matches(response), step.succeeds);
    const Ledger stored = StoredLedger();
    ASSERT_EQ(stored.holdings, ledger.holdings);
    ASSERT_EQ(stored.lots, ledger.lots);
    // Adding false still creates the entry, so a command that was tried but never succeeded fails
    // the final count too.
    successes[step.word] += step.succeeds;
  }
  for (const auto& [word, count] : successes) EXPECT_GE(count, 10) << word;
}

}  // namespace
}  // namespace xinghe
