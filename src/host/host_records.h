// What the host tells about the world around the bot. Most fields are named as in its replies.
#pragma once

#include <cstdint>
#include <string>

namespace xinghe {

struct GuildRecord {
  std::string id;
  std::string name;
  std::string icon;
  std::string owner_id;
  std::string joined_at;  // As in "2021-11-23 15:16:48"; the space is always there.
  std::int32_t member_count = 0;
  std::int32_t max_members = 0;
  std::string description;
};

struct ChannelRecord {
  std::string id;
  std::string name;
  std::int32_t type = 0;
  std::int32_t sub_type = 0;
  std::string parent_id;
  std::string owner_id;
  std::int32_t private_type = 0;
  std::int32_t speak_permission = 0;
  std::int32_t application_id = 0;
};

struct MemberRecord {
  std::string name;
  std::string nick;
  std::string avatar;
  std::string joined_at;  // As in GuildRecord.
  std::string roles;      // With "#" between them.
};

// The host program itself.
struct FrameworkRecord {
  std::string name;
  std::string ver;
  std::string send;
  std::string receive;
  std::string time;
  std::string type;
};

struct BotProfileRecord {
  std::string username;
  std::string avatar;
  std::string id;
};

}  // namespace xinghe
