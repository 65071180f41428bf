#include "platform/dice.h"

#include <chrono>

namespace xinghe {
namespace {

// One step of SplitMix64. It scrambles even neighbouring seeds, so timing a message gains nothing.
std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace

void SystemDice::SeedRandom() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  state_ = static_cast<std::uint64_t>(ticks) + NextRandom(offset_);
}

Number SystemDice::RandomInt(Number low, Number high) {
  if (high < low) return low;
  const auto fifteen_bits = static_cast<Number>(NextRandom(state_) >> 49);
  return low + fifteen_bits % CappedAdd(CappedSubtract(high, low), 1);
}

}  // namespace xinghe
