// Everything the plugin can ask of the host, on behalf of one event. Each request is one
// synchronous call, in which the host may call back into the plugin: never make one inside a unit
// of work. Without a usable context a request is not made and gives an empty result.
#pragma once

#include <string>
#include <string_view>

#include "host/event_context.h"
#include "host/request_text.h"

namespace xinghe {

// What `extra` and `flag` mean is the host's affair; the game never sets them.
struct MessageOptions {
  std::string_view extra;
  bool flag = false;
  bool active = false;  // See RequestText::MessageTail().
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

 private:
  // A request that begins with the plugin's id, as nearly all do.
  RequestText Request(int number) const;
  std::string SendContent(int number, Text target, Text content, MessageOptions options) const;

  EventContext context_;
};

}  // namespace xinghe
