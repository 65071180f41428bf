/*
 * Parses stored roster texts, some of them damaged, and compares what is written back.
 */
#include "game/social/sect_roster.h"

#include <gtest/gtest.h>

namespace xinghe {
namespace {

TEST(SectRosterText, KeepsAWellFormedTextAndMakesTheBestOfAnyOther) {
  // An entry left open is dropped when the next begins: 22222, 44444 and 66666 vanish in the fifth
  // case. Surplus leaders become plain members, as 22222 and 55555 do in the seventh.
  const std::pair<std::string, std::string> cases[] = {
      {"[11111]【】【33333】+44444|+55555|", "[11111]【】【33333】+44444|+55555|"},
      {"", ""},
      {"]|】+++[【", ""},
      {"+44444|[11111]", "[11111]【】【】+44444|"},
      {"[11111]【22222【33333】+44444+55555|+66666", "[11111]【33333】【】+55555|"},
      {"[11111]【】【】+|+无|+a=b|+44444|+44444|+11111|", "[11111]【】【】+44444|"},
      {"[11111][22222]【33333】【44444】【55555】", "[11111]【33333】【44444】+22222|+55555|"},
      // The second bytes of these characters are "]" and "|".
      {"[11\x81]11]【】【】+44\x81|44|", "[11\x81]11]【】【】+44\x81|44|"},
  };
  for (const auto& [stored, written] : cases) {
    EXPECT_EQ(SectRoster::Parse(stored).Text(), written) << stored;
  }
}

}  // namespace
}  // namespace xinghe
