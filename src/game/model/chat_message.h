// A chat message on its way to the game, and the messages that go back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xinghe {

enum class MessageKind {
  kPrivate = 1,  // A private chat or a channel's private letter.
  kGroup = 2,    // A group or a channel.
};

// Stands in for the group of a private chat.
inline constexpr std::string_view kPrivateChatGroup = "111111";

struct OutgoingMessage {
  MessageKind kind;
  std::string target;
  std::string text;
};

// Waits until the unit of work is saved, then leaves in order.
using Outbox = std::vector<OutgoingMessage>;

struct ChatMessage {
  std::string text;
  std::string group;  // For a channel letter, the letter's target.
  std::string sender;
  MessageKind kind;

  // Where the answers go.
  const std::string& ReplyTarget() const {
    return kind == MessageKind::kPrivate && group == kPrivateChatGroup ? sender : group;
  }
};

}  // namespace xinghe
