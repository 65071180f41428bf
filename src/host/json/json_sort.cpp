#include "host/json/json_sort.h"

#include <utility>
#include <vector>

namespace xinghe {
namespace {

using Position = std::ptrdiff_t;

// Splits `low` to `high` around the median of its ends and its middle, and says where that went.
Position Partition(JsonNode& node, Position low, Position high, const auto& compare) {
  const auto at = [&](Position position) -> JsonNode& { return *node.children()[position]; };
  const Position middle = low + (high - low) / 2;
  for (const auto& [first, second] : {std::pair{low, high}, {middle, high}, {middle, low}}) {
    if (compare(at(first), at(second)) > 0) node.SwapChildren(first, second);
  }

  JsonNode& pivot = at(low);
  while (low < high) {
    while (low < high && compare(at(high), pivot) >= 0) --high;
    if (low < high) node.SwapChildren(low++, high);
    while (low < high && compare(at(low), pivot) <= 0) ++low;
    if (low < high) node.SwapChildren(low, high--);
  }
  return low;
}

}  // namespace

void SortJsonChildren(JsonNode& node, const std::function<int(JsonNode&, JsonNode&)>& compare) {
  std::vector<std::pair<Position, Position>> ranges = {{0, std::ssize(node.children()) - 1}};
  while (!ranges.empty()) {
    const auto [low, high] = ranges.back();
    ranges.pop_back();
    if (low >= high) continue;
    const Position pivot = Partition(node, low, high, compare);
    ranges.emplace_back(pivot + 1, high);
    ranges.emplace_back(low, pivot - 1);
  }
}

}  // namespace xinghe
