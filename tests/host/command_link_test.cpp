/*
 * Checks command links: every byte of the command is percent-encoded as UTF-8, even a plain
 * letter, while the label stays untouched.
 */
#include "host/command_link.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

TEST(CommandLink, EncodesAllOfTheCommandAndNoneOfTheLabel) {
  EXPECT_EQ(
      BuildCommandLink("点]我", "签到 a"),
      "[点]我] (mqqapi://aio/inlinecmd?command=%E7%AD%BE%E5%88%B0+%61&reply=false&enter=false)");
  EXPECT_EQ(BuildCommandLinkEnter("", ""),
            "[] (mqqapi://aio/inlinecmd?command=&reply=false&enter=true)");
}

}  // namespace
}  // namespace xinghe
