/*
 * Checks that Collate puts a before B despite their codes, and b before B when case counts.
 */
#include "platform/collation.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

TEST(WindowsCollation, CaseOnlyBreaksTies) {
  EXPECT_LT(Collate(u"a", u"B", LetterCase::kExact), 0);
  EXPECT_GT(Collate(u"B", u"b", LetterCase::kExact), 0);
  EXPECT_EQ(Collate(u"B", u"b", LetterCase::kIgnored), 0);
}

}  // namespace
}  // namespace xinghe
