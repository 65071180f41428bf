/*
 * Draws a weighted aptitude through BandOf() and builds random text from a pool of permitted
 * characters, taking all chance from the command's RandomInt().
 */
#include "game/model/rolls.h"

namespace xinghe {
namespace {

struct AptitudeBand {
  Number up_to;
  std::string_view aptitude;
};

constexpr AptitudeBand kAptitudeBands[] = {
    {.up_to = 400, .aptitude = "废材"}, {.up_to = 700, .aptitude = "普通"},
    {.up_to = 900, .aptitude = "中等"}, {.up_to = 998, .aptitude = "高级"},
    {.up_to = 999, .aptitude = "顶级"},
};

}  // namespace

// The 1000 equally wide steps run from 0 to 999 and each band includes its upper end: 0 to 400
// gives the first aptitude, 901 to 998 the fourth, and 999 alone the last.
std::string_view RollAptitude(Command& command) {
  return BandOf(kAptitudeBands, command.RandomInt(0, 999)).aptitude;
}

std::string MakeRandomText(Command& command, int length, int classes) {
  // Flags that name no letters or punctuation fall back to digits, so the pool is never empty.
  if (!(classes & (kLowerCase | kUpperCase | kPunctuation))) classes = kDigits;
  std::string pool;
  if (classes & kDigits) pool += "0123456789";
  if (classes & kLowerCase) pool += "abcdefghijklmnopqrstuvwxyz";
  if (classes & kUpperCase) pool += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (classes & kPunctuation) pool += " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

  std::string text;
  for (int i = 0; i < length; ++i) text += pool[command.RandomInt(0, std::ssize(pool) - 1)];
  return text;
}

}  // namespace xinghe
