/*
 * Parse turns the stored text of a bounty into its parts. The first "*" divides title from reward,
 * the brackets inside each half give the names, and the title's opening words decide the kind and
 * with it the unit that marks the count.
 */
#include "game/model/bounty.h"

#include "text/gbk.h"

namespace xinghe {
namespace {

// The whole run of digits that ends at the first `unit`.
Number CountBefore(std::string_view title, std::string_view unit) {
  // For 收集3株 the text before 株 ends in 3, so digits elsewhere in the title do not matter.
  return ToAmount(TrailingDigits(TextBeforeSeparator(title, unit)));
}

}  // namespace

std::optional<Bounty> Bounty::Parse(std::string_view text) {
  const auto halves = SplitAtFirst(text, "*");
  if (!halves) return std::nullopt;
  const auto [title, reward] = *halves;
  // The reward has a "*" of its own: 【生骨丹】*10 gives 10.
  const std::string_view reward_count = SplitAtFirst(reward, "*").value_or(Halves{}).after;

  Bounty bounty{.title = std::string(title),
                .reward = std::string(reward),
                .target = std::string(TextBetween(title, "[", "]")),
                .reward_item = std::string(TextBetween(reward, "【", "】")),
                .reward_count = ToAmount(reward_count)};
  if (title.starts_with("【彰显实力")) {
    bounty.kind = Kind::kKill;
    bounty.count = CountBefore(title, "次");
  } else if (title.starts_with("【收集材料")) {
    bounty.kind = Kind::kCollect;
    bounty.count = CountBefore(title, Contains(title, "株") ? "株" : "个");
  }
  return bounty;
}

}  // namespace xinghe
