// The requests of HostApi whose reply is a JSON record.
#include <vector>

#include "host/host_api.h"
#include "host/json/json_document.h"
#include "text/gbk.h"
#include "text/join.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

// A reply that does not parse reads as one without members.
JsonDocument AskForRecord(const RequestText& request) {
  JsonDocument reply;
  reply.Parse(request.Send());
  return reply;
}

// The host writes it as 2021-11-23T15:16:48+08:00.
std::string JoinedAt(const JsonDocument& reply) {
  const std::string stamp = reply.GetText("joined_at");
  return Join(TextBeforeSeparator(stamp, "T"), " ", TextBetween(stamp, "T", "+"));
}

std::string Roles(const JsonDocument& reply) {
  std::vector<JsonElement> items;
  reply.GetChildren("roles", items);
  std::vector<std::string> roles;
  for (const JsonElement& item : items) roles.push_back(item.GetText(""));
  return JoinWith("#", roles);
}

}  // namespace

GuildRecord HostApi::GetGuildInfo(Text guild_id) const {
  const JsonDocument reply = AskForRecord(Request(5).Text(guild_id));
  return {.id = reply.GetText("id"),
          .name = reply.GetText("name"),
          .icon = reply.GetText("icon"),
          .owner_id = reply.GetText("owner_id"),
          .joined_at = JoinedAt(reply),
          .member_count = ToInt(reply.GetText("member_count")),
          .max_members = ToInt(reply.GetText("max_members")),
          .description = reply.GetText("description")};
}

ChannelRecord HostApi::GetChannelInfo(Text channel_id) const {
  const JsonDocument reply = AskForRecord(Request(7).Text(channel_id));
  return {.id = reply.GetText("id"),
          .name = reply.GetText("name"),
          .type = ToInt(reply.GetText("type")),
          .sub_type = ToInt(reply.GetText("sub_type")),
          .parent_id = reply.GetText("parent_id"),
          .owner_id = reply.GetText("owner_id"),
          .private_type = ToInt(reply.GetText("private_type")),
          .speak_permission = ToInt(reply.GetText("speak_permission")),
          .application_id = ToInt(reply.GetText("application_id"))};
}

MemberRecord HostApi::GetMemberInfo(Text first_id, Text second_id) const {
  const JsonDocument reply = AskForRecord(Request(10).Fields(first_id, second_id));
  return {.name = reply.GetText("user.name"),
          .nick = reply.GetText("nick"),
          .avatar = reply.GetText("user.avatar"),
          .joined_at = JoinedAt(reply),
          .roles = Roles(reply)};
}

FrameworkRecord HostApi::GetFrameworkInfo() const {
  const JsonDocument reply = AskForRecord(Request(37));
  return {.name = reply.GetText("name"),
          .ver = reply.GetText("ver"),
          .send = reply.GetText("send"),
          .receive = reply.GetText("receive"),
          .time = reply.GetText("time"),
          .type = reply.GetText("type")};
}

BotProfileRecord HostApi::GetBotProfile() const {
  const JsonDocument reply = AskForRecord(Request(32));
  return {.username = reply.GetText("username"),
          .avatar = reply.GetText("avatar"),
          .id = reply.GetText("id")};
}

}  // namespace xinghe
