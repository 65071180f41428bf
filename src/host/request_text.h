// Builds one request to the host: its number, then fields behind a fixed separator. No text can add
// a field or shift one, whatever a player has put into it.
#pragma once

#include <string>
#include <string_view>

#include "host/event_context.h"

namespace xinghe {

class RequestText {
 public:
  // The bare number.
  RequestText(const EventContext& context, int number);

  RequestText& PluginId() { return Text(context_.plugin_id); }
  RequestText& Text(std::string_view text);
  RequestText& Integer(int number);
  RequestText& Bool(bool truth);
  // The ids of the message and event being answered, and a final separator. An `active` message is
  // sent on the bot's own account and answers no message.
  RequestText& MessageTail(bool active);

  // The host's reply; empty if it gives none or the context does not say how to reach it.
  std::string Send() const;

 private:
  const EventContext& context_;
  std::string text_;
};

}  // namespace xinghe
