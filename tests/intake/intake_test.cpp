/*
 * Drives the plugin's exported entry points for group, channel, private and letter messages and
 * for events, then checks what reaches the host. Each helper sends one message as the same player
 * and returns the requests it caused. The later tests make a write fail and let the host call
 * back, to check that game data is saved before an answer goes out.
 */
#include "plugin/exports.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAbout[] =
    "星河问道：\r\n开始游戏发送  注册\r\n不会玩请注册后发送  菜单\r\n可以查看所有指令";

class Entries : public GameTest {
 protected:
  // Each gives the messages and keyboards that were sent, as "request target text".
  std::vector<std::string> InGroup(const char* group, const char* message) {
    BeeGroupMessage(context.c_str(), group, "100001", message, nullptr);
    return Sent();
  }
  std::vector<std::string> InChannel(const char* message) {
    BeeChannelMessage(context.c_str(), nullptr, "2001", "100001", message, nullptr);
    return Sent();
  }
  std::vector<std::string> InPrivate(const char* message) {
    BeePrivateMessage(context.c_str(), "100001", message, nullptr);
    return Sent();
  }
  std::vector<std::string> InLetter(const char* message) {
    BeeChannelLetter(context.c_str(), "3001", nullptr, "100001", message, nullptr);
    return Sent();
  }

  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const FakeHost::Fields& request : host.TakeRequests()) {
      // Field 0 is the request number, 2 the target and 3 the text. Shorter requests, which have
      // no text field, are left out.
      if (request.size() > 3) sent.push_back(Join(request[0], " ", request[2], " ", request[3]));
    }
    return sent;
  }

  // The id has to match the sender that the helpers pass, or the messages would come from a
  // stranger.
  TestPlayer xiao = NewPlayer("萧炎", "100001");
  std::string context = FakeHost::Context();
};

TEST_F(Entries, InitializingReportsThePlugin) {
  EXPECT_STREQ(BeeInitialize(nullptr),
               "{\"name\":\"星河问道\",\"author\":\"风过竹林听雨\",\"ver\":\"1.0\","
               "\"text\":\"看不懂\r\n欢迎使用\"}");
}

TEST_F(Entries, EachChatIsCleanedAndAnsweredInItsOwnWay) {
  EXPECT_THAT(InGroup("G", "查看/a/星河问道"), ElementsAre(Join("33 G ", kAbout)));
  EXPECT_THAT(InPrivate("/星河问道"), ElementsAre(Join("60 100001 ", kAbout)));
  EXPECT_THAT(InLetter("/星河问道"), ElementsAre(Join("60 3001 ", kAbout)));
  EXPECT_THAT(InChannel("星河问道"), ElementsAre(Join("33 2001 ", kAbout)));
  // Mentions of the bot are removed at both ends and in either letter case, whereas a message that
  // mentions someone else gets no answer.
  EXPECT_THAT(InChannel(" <@!BOT> /星河问道 <@!bot>"), ElementsAre(Join("33 2001 ", kAbout)));
  EXPECT_THAT(InChannel("<@!OTHER> /星河问道"), IsEmpty());
}

TEST_F(Entries, IdQueriesEndTheMessage) {
  // This keyboard would also match the id queries below. Their single answer shows that the
  // message ends there, while the private 获取群聊ID is no id query and does get the keyboard.
  Store(TextField{kButtonFile, "获取"}, kGroupButtonKey, "keys");
  EXPECT_THAT(InGroup("G", "获取id"), ElementsAre("33 G 你的个人ID为：\r\n100001"));
  EXPECT_THAT(InChannel("获取群聊ID"), ElementsAre("33 2001 群聊ID为：\r\n2001"));
  EXPECT_THAT(InPrivate("获取ID"), ElementsAre("52 100001 你的个人ID为：\r\n100001"));
  EXPECT_THAT(InLetter("获取ID"), ElementsAre("3 3001 你的个人ID为：\r\n100001"));
  EXPECT_THAT(InPrivate("获取群聊ID"), ElementsAre("66 100001 keys"));
}

TEST_F(Entries, APrivateContextIsKeptOnOneLine) {
  context.insert(1, "\r\n");
  EXPECT_THAT(InPrivate("星河问道"), ElementsAre(Join("60 100001 ", kAbout)));
  // The \r and the \n each become a space, so the brace is followed by two.
  EXPECT_EQ(xiao.Get(kLastContext), "{  " + FakeHost::Context().substr(1));
}

TEST_F(Entries, KeyboardsAreBuiltInOnlyForOurOwnBotAndNeverInChannels) {
  Store(TextField{kButtonFile, "下一页"}, kGroupButtonKey, "first");
  Store(TextField{kButtonFile, "下一页2"}, kGroupButtonKey, "second");
  // Both stored keys occur in the message, and the first one wins even though the second fits
  // exactly.
  EXPECT_THAT(InGroup("G", "下一页2"), ElementsAre("65 G first"));
  EXPECT_THAT(InGroup("G", "下"), IsEmpty());

  // The reply to request 48 makes the bot count as our own, and built-in keyboards then take
  // precedence in groups and private chats.
  host.replies["48"] = "987650321";
  EXPECT_THAT(InGroup("G", "下一页2"), ElementsAre("65 G 987650321_1727622109"));
  EXPECT_THAT(InPrivate("下一页4"), ElementsAre("66 100001 987650321_1727621768"));
  // There is no built-in keyboard for this page, and the stored 下一页, though contained in the
  // message, is not used instead.
  EXPECT_THAT(InGroup("G", "下一页9"), IsEmpty());
  EXPECT_THAT(InChannel("下一页2"), ElementsAre("65 2001 first"));
  EXPECT_THAT(InLetter("下一页2"), IsEmpty());
}

TEST_F(Entries, OnlyOneEventInvites) {
  // Three types through two entries make six calls but one invitation, so neither the other types
  // nor the other entry may trigger it.
  for (const char* type : {"FRIEND_ADD", "c2c_msg_receive", "C2C_MSG_RECEIVE"}) {
    BeeGeneralEvent(context.c_str(), "", "100007", "", type, "");
    BeeChannelEvent(context.c_str(), "", "100007", "", "", type, "");
  }
  EXPECT_THAT(Sent(), ElementsAre("60 100007 请发送【注册】开始游戏吧！"));
}

TEST_F(Entries, AFailedSaveDropsTheAnswersAndSaysSo) {
  const auto before = Files();
  platform.files.before = [](WatchedFiles::Operation operation, const Path& file) {
    // stem() drops the last extension, so this matches a name with a further extension after
    // 纳戒.ini, not 纳戒.ini itself.
    if (operation == WatchedFiles::Operation::kWrite && file.stem() == u"纳戒.ini") {
      throw FileError("disk full");
    }
  };
  EXPECT_THAT(xiao.Say("领取新手礼包"), AnswersExactly(kSaveFailed));
  EXPECT_THAT(InLetter("领取新手礼包"), ElementsAre(Join("60 3001 ", kSaveFailed)));
  // One failed write must leave all files as they were, or the gift could be marked as claimed
  // without being received.
  EXPECT_EQ(Files(), before);

  platform.files.before = nullptr;
  EXPECT_THAT(xiao.Say("领取新手礼包"), Answers("【已领取】"));
  // The retry pays once, so neither failed attempt left gold behind.
  EXPECT_EQ(xiao.Count(kGold), 10000);
}

TEST_F(Entries, TheHostIsCalledAfterTheSaveAndMayCallBack) {
  bool called_back = false;
  host.on_request = [&](const FakeHost::Fields&) {
    // The nested message below can send requests of its own, so only the first request runs the
    // checks; otherwise they would call themselves again.
    if (std::exchange(called_back, true)) return;
    // The gold is already stored when the host is called, so a message sent from inside that call
    // sees the gift as claimed.
    EXPECT_EQ(xiao.Count(kGold), 10000);
    EXPECT_THAT(xiao.Say("领取新手礼包"), Replies("\r\n新手礼包已领取过了噢！"));
  };
  InGroup("G", "领取新手礼包");
  // Without this, a host that was never called would skip the checks above and the test would
  // still pass.
  EXPECT_TRUE(called_back);
}

}  // namespace
}  // namespace xinghe
