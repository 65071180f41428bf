#include "host/host_api.h"

#include "text/gbk.h"
#include "text/mentions.h"

namespace xinghe {

std::string HostApi::SendGroupMessage(Text target, Text content, MessageOptions options) const {
  return SendContent(33, target, content, options);
}

std::string HostApi::SendPrivateMessage(Text target, Text content, MessageOptions options) const {
  return SendContent(60, target, content, options);
}

std::string HostApi::SendMessage2(Text target, Text content, MessageOptions options) const {
  return SendContent(2, target, content, options);
}

std::string HostApi::SendMessage3(Text target, Text content, MessageOptions options) const {
  return SendContent(3, target, content, options);
}

std::string HostApi::SendMessage34(Text target, Text content, MessageOptions options) const {
  return SendContent(34, target, content, options);
}

std::string HostApi::SendMessage52(Text target, Text content, MessageOptions options) const {
  return SendContent(52, target, content, options);
}

std::string HostApi::SendGroupKeyboard(Text target, Text template_id, bool active) const {
  return Request(65).Text(target).Text(template_id).MessageTail(active).Send();
}

std::string HostApi::SendPrivateKeyboard(Text target, Text template_id, bool active) const {
  return Request(66).Text(target).Text(template_id).MessageTail(active).Send();
}

std::string HostApi::GetBotUserId() const { return RequestText(context_, 31).Send(); }

std::string HostApi::GetBotAppId() const { return RequestText(context_, 48).Send(); }

bool HostApi::MentionsBot(Text message) const {
  return Contains(message, BuildMention(GetBotUserId()));
}

RequestText HostApi::Request(int number) const { return RequestText(context_, number).PluginId(); }

std::string HostApi::SendContent(int number, Text target, Text content,
                                 MessageOptions options) const {
  return Request(number)
      .Text(target)
      .Text(content)
      .Text(options.extra)
      .Bool(options.flag)
      .MessageTail(options.active)
      .Send();
}

}  // namespace xinghe
