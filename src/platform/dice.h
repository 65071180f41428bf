// The source of every roll in the game.
#pragma once

#include <cstdint>

#include "text/numbers.h"

namespace xinghe {

class Dice {
 public:
  virtual ~Dice() = default;

  // Called before the first roll of a command.
  virtual void SeedRandom() = 0;
  // `low` plus a 15-bit number modulo the size of the range. Both ends are included, but a roll
  // never passes low + 32767 however wide the range is. An empty range gives `low`.
  virtual Number RandomInt(Number low, Number high) = 0;
};

class SystemDice final : public Dice {
 public:
  void SeedRandom() override;
  Number RandomInt(Number low, Number high) override;

 private:
  std::uint64_t offset_ = 0;  // Keeps two commands within one clock tick apart.
  std::uint64_t state_ = 0;
};

}  // namespace xinghe
