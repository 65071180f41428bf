// What a handler is given: one message, and everything that it may touch while answering it.
#pragma once

#include <string>
#include <string_view>

#include "game/model/chat_message.h"
#include "game/model/player.h"
#include "platform/dice.h"

namespace xinghe {

class Command {
 public:
  Command(ChatMessage& message, GameStore& store, Datetime now, Dice& dice, Outbox& outbox)
      : message_(message), store_(store), now_(now), dice_(dice), outbox_(outbox) {}

  const std::string& message() const { return message_.text; }
  const std::string& group() const { return message_.group; }
  const std::string& sender() const { return message_.sender; }
  // The later rows of the keyword chain, the keyboards and the custom commands see the new text.
  // Views into the old one end here.
  void ReplaceMessage(std::string text) { message_.text = std::move(text); }

  GameStore& store() const { return store_; }
  Player player() const { return Player(store_, sender()); }
  Player PlayerOf(std::string_view id) const { return Player(store_, id); }

  // One moment for the whole message.
  Datetime now() const { return now_; }
  Number SecondsSince(Datetime time) const { return DatetimeDifference(now_, time); }

  // See Dice::RandomInt(). The generator is seeded before a command's first roll.
  Number RandomInt(Number low, Number high);

  // Answers the sender with his reply header in front, as it stood when the handler began.
  void Reply(std::string_view text);
  // Answers the sender with exactly `text`; the empty text sends nothing.
  void SendReply(std::string_view text);
  // Writes to another player. Notify() in notices.h also heeds his switches.
  void SendPrivately(const Player& receiver, std::string_view text);

  // The dispatcher calls this before each handler.
  void RefreshHeader() { header_ = ReplyHeader(player()); }

 private:
  ChatMessage& message_;
  GameStore& store_;
  Datetime now_;
  Dice& dice_;
  Outbox& outbox_;
  std::string header_;
  bool is_seeded_ = false;
};

using Handler = void (*)(Command&);

}  // namespace xinghe
