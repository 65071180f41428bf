// Everything the plugin can ask of the host, on behalf of one event. Each request is one
// synchronous call, in which the host may call back into the plugin: never make one inside a unit
// of work. Without a usable context a request is not made and gives an empty result.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/event_context.h"
#include "host/host_records.h"
#include "host/request_text.h"

namespace xinghe {

// What `extra` and `flag` mean is the host's affair; the game never sets them.
struct MessageOptions {
  std::string_view extra;
  bool flag = false;
  bool active = false;  // See RequestText::MessageTail().
};

// The fields of requests 38, 47 and 55, in the order in which they are sent.
struct LongMessage {
  std::string_view first;
  std::string_view second;
  int number = 0;
  std::array<std::string_view, 21> texts;
  bool active = false;  // See RequestText::MessageTail().
  std::string_view last;
};

class HostApi {
 public:
  using Text = std::string_view;

  explicit HostApi(Text context) : context_(EventContext::Parse(context)) {}

  // Messages.
  std::string SendGroupMessage(Text target, Text content, MessageOptions options = {}) const;
  std::string SendPrivateMessage(Text target, Text content, MessageOptions options = {}) const;
  std::string SendMessage2(Text target, Text content, MessageOptions options = {}) const;
  std::string SendMessage3(Text target, Text content, MessageOptions options = {}) const;
  std::string SendMessage34(Text target, Text content, MessageOptions options = {}) const;
  std::string SendMessage52(Text target, Text content, MessageOptions options = {}) const;
  // Keyboards, by the id of a template that is registered with the chat platform.
  std::string SendGroupKeyboard(Text target, Text template_id, bool active = false) const;
  std::string SendPrivateKeyboard(Text target, Text template_id, bool active = false) const;

  // The bot's identity, asked anew each time.
  std::string GetBotUserId() const;
  std::string GetBotAppId() const;
  bool MentionsBot(Text message) const;

  // Records. What the host's reply lacks comes out empty or 0.
  GuildRecord GetGuildInfo(Text guild_id) const;
  ChannelRecord GetChannelInfo(Text channel_id) const;
  MemberRecord GetMemberInfo(Text first_id, Text second_id) const;
  FrameworkRecord GetFrameworkInfo() const;
  BotProfileRecord GetBotProfile() const;

  // The remaining requests. What they and their fields mean is the host's affair, so they go by
  // number and position. A bool result says that the host replied "1".
  void HostRequest1(Text a) const;
  std::string HostRequest4() const;
  std::string HostRequest6(Text a) const;
  bool HostRequest8(Text a, Text b, int c, int d, int e, int f, int g = 0) const;
  std::string HostRequest9(Text a) const;
  bool HostRequest11(Text a, Text b = {}, int c = -1, int d = -1) const;
  bool HostRequest12(Text a) const;
  bool HostRequest13(Text a, Text b, int c = 0, bool d = false) const;
  std::string HostRequest14(Text a) const;
  std::string HostRequest15(Text a, Text b, int c = -1, bool d = false) const;
  void HostRequest16(Text a, Text b, Text c = {}, int d = -1, Text e = {}) const;
  bool HostRequest17(Text a, Text b) const;
  bool HostRequest18(Text a, Text b) const;
  bool HostRequest19(Text a, Text b) const;
  bool HostRequest20(Text a, Text b, Text c) const;
  void HostRequest21(Text a, Text b) const;
  void HostRequest22(Text a, Text b, Text c) const;
  void HostRequest23(Text a, Text b, Text c) const;
  void HostRequest24(Text a, Text b, bool c = false) const;
  std::string HostRequest25(Text a, Text b, Text c, Text d = {}, bool active = false) const;
  std::string HostRequest26(Text a, Text b, Text c, Text d, Text e = {}, bool active = false) const;
  std::string HostRequest27(Text a, Text b, bool active = false) const;
  std::string HostRequest28(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  void HostRequest29(Text a, Text b, int c) const;
  void HostRequest30(Text a, int b) const;
  std::string HostRequest35(Text a, Text b, bool c = false, bool active = false) const;
  std::string HostRequest36(Text a, Text b, bool c = false, bool active = false) const;
  std::string HostRequest38(const LongMessage& message) const;
  std::string HostRequest39(Text a, Text b, Text c, bool active = false) const;
  std::string HostRequest40(Text a) const;
  std::string HostRequest41(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  std::string HostRequest42(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  std::string HostRequest43(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  std::string HostRequest44(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  std::string HostRequest45(Text a) const;
  std::string HostRequest46(Text a, int b) const;
  std::string HostRequest47(const LongMessage& message) const;
  std::string HostRequest49(Text a, int b = 0) const;
  std::string HostRequest50(Text a, int b = 0) const;
  void HostRequest51(Text a, Text b) const;
  std::string HostRequest53(Text a, Text b, bool c = false, bool active = false) const;
  std::string HostRequest54(Text a, Text b, bool c = false, bool active = false) const;
  std::string HostRequest55(const LongMessage& message) const;
  std::string HostRequest56(Text a, Text b, Text c, bool active = false) const;
  std::string HostRequest57(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  std::string HostRequest58(Text a, Text b, Text c, Text d, Text e, Text f = {},
                            bool active = false) const;
  void HostRequest59(Text a, Text b) const;
  void HostRequest61(Text a, Text b, Text c, Text d) const;
  void HostRequest62(Text a, Text b, Text c, Text d) const;
  std::string HostRequest63(Text a, Text b, Text c, Text d) const;
  std::string HostRequest64(int a = 0) const;

 private:
  // A request that begins with the plugin's id, as nearly all do.
  RequestText Request(int number) const;
  std::string SendContent(int number, Text target, Text content, MessageOptions options) const;
  std::string SendLongMessage(int number, const LongMessage& message) const;

  EventContext context_;
};

}  // namespace xinghe
