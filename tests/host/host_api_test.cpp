/*
 * Checks the requests that HostApi hands to the host, field by field, against a fake host that
 * records them and plays back prepared replies. The context text given to HostApi supplies fields
 * such as p1 and e7.
 */
#include "host/host_api.h"

#include <gmock/gmock.h>

#include "support/fake_host.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

TEST(HostApi, MessagesCarryTheirFieldsAndTheTail) {
  FakeHost host;
  // Replies are keyed by the request's first field; the private message, sent as 60, has none and
  // returns empty text.
  host.replies["33"] = "sent";
  const HostApi api(FakeHost::Context());
  EXPECT_EQ(api.SendGroupMessage("10001", "你好"), "sent");
  EXPECT_EQ(api.SendPrivateMessage("10002", "", {.extra = "x", .flag = true, .active = true}), "");
  api.SendGroupKeyboard("10001", "keys");
  EXPECT_TRUE(api.MentionsBot("a<@!BOT>"));

  EXPECT_THAT(
      host.TakeRequests(),
      ElementsAre(ElementsAre("33", "p1", "10001", "你好", "", "0", "m9", "e7", ""),
                  ElementsAre("60", "p1", "10002", "", "x", "1", "", "e7", ""),
                  ElementsAre("65", "p1", "10001", "keys", "m9", "e7", ""), ElementsAre("31")));
}

TEST(HostApi, NoTextAddsOrShiftsAField) {
  FakeHost host;
  // Each #bee# gets full-width signs, from left to right. In #bee#bee# the first match uses up the
  // middle sign, so the last one stays. The lone lead byte at the end is dropped.
  HostApi(FakeHost::Context()).SendGroupMessage("\xD1%@#bee#@%", "%@#bee#bee#@%萧\xD1");
  EXPECT_THAT(host.TakeRequests(),
              ElementsAre(ElementsAre("33", "p1", "\xD1%@＃bee＃@%", "%@＃bee＃bee#@%萧", "", "0",
                                      "m9", "e7", "")));
}

TEST(HostApi, WithoutAUsableContextNothingIsSent) {
  FakeHost host;
  const std::string whole = FakeHost::Context();
  // No context, one without the needed fields, and one cut short by a character.
  for (const std::string& context :
       {std::string(), std::string(R"({"api":"none"})"), whole.substr(0, whole.size() - 1)}) {
    EXPECT_EQ(HostApi(context).GetBotUserId(), "");
  }
  EXPECT_THAT(host.TakeRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace xinghe
