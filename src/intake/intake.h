// Where the host's messages and events come in. All three kinds of message take one road: they are
// cleaned, played as one unit of work, answered once that is saved, and offered a keyboard; the
// owner's may then run a custom command. It may be called from several threads at once, and again
// from within a call to the host.
#pragma once

#include <string_view>

#include "game/model/chat_message.h"
#include "host/host_api.h"
#include "platform/clock.h"
#include "platform/dice.h"
#include "store/game_store.h"

namespace xinghe {

enum class Chat { kGroup, kChannel, kPrivate, kChannelLetter };

class Intake {
 public:
  using Text = std::string_view;

  Intake(GameStore& store, Clock& clock, Dice& dice) : store_(store), clock_(clock), dice_(dice) {}

  // From a group or a channel, which the form of the id tells apart.
  void ProcessGroupMessage(Text context, Text group, Text sender, Text message);
  void ProcessPrivateMessage(Text context, Text sender, Text message);
  void ProcessChannelPrivateMessage(Text context, Text target, Text sender, Text message);

  void ProcessGeneralEvent(Text context, Text target, Text event_type);

 private:
  void Process(Chat chat, Text context, ChatMessage message);
  void OfferKeyboard(Chat chat, const HostApi& host, const ChatMessage& message);
  void ServeOwner(const HostApi& host, const ChatMessage& message);

  GameStore& store_;
  Clock& clock_;
  Dice& dice_;
};

}  // namespace xinghe
