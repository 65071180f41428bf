// Makes up what a hostile player might send and what a careless owner might do to a file. The same
// seed gives the same mischief.
#pragma once

#include <random>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "text/numbers.h"

namespace xinghe {

class Mischief {
 public:
  Mischief(unsigned seed, std::vector<std::string> ids) : random_(seed), ids_(std::move(ids)) {}

  Number Below(Number limit) { return random_() % limit; }
  bool OneIn(Number chances) { return Below(chances) == 0; }
  const auto& Pick(const std::ranges::random_access_range auto& choices) {
    return choices[Below(std::ranges::ssize(choices))];
  }

  struct Attempt {
    std::string message;
    std::string_view place;  // Where the command works, if not everywhere.
  };
  // A real command with plausible or absurd arguments, which may be mangled on top of that.
  Attempt Command();
  // What one of the last lines of an answer suggests, which leads into dialogues.
  Attempt FollowUp(std::string_view answer);

  std::string_view Place();
  std::string_view Goods();

  std::string Mangle(std::string text);
  std::string DamageFile(std::string text);

 private:
  std::string Argument(char kind);

  std::mt19937_64 random_;
  std::vector<std::string> ids_;
};

}  // namespace xinghe
