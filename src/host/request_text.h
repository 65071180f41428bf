// Builds one request to the host: its number, then fields behind a fixed separator. No text can add
// a field or shift one, whatever a player has put into it.
#pragma once

#include <concepts>
#include <optional>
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
  // Texts, integers and truth values, each as its type says.
  RequestText& Fields(const auto&... fields) {
    (Field(fields), ...);
    return *this;
  }
  RequestText& FinalSeparator() { return Text(""); }
  // The ids of the message and event being answered, and a final separator. An `active` message is
  // sent on the bot's own account and answers no message. A few requests have a text between the
  // two ids.
  RequestText& MessageTail(bool active, std::optional<std::string_view> between = {});

  // The host's reply; empty if it gives none or the context does not say how to reach it.
  std::string Send() const;
  // Whether the reply is exactly "1".
  bool Confirm() const { return Send() == "1"; }
  // For a request without a reply: what the host returns then need not point anywhere.
  void Post() const { Call(); }

 private:
  void Field(std::string_view text) { Text(text); }
  void Field(int number) { Integer(number); }
  void Field(std::same_as<bool> auto truth) { Bool(truth); }
  const char* Call() const;

  const EventContext& context_;
  std::string text_;
};

}  // namespace xinghe
