// One person at the terminal in the place of a whole chat platform.
#pragma once

#include <string>
#include <string_view>

#include "console/plugin_library.h"

namespace xinghe {

class Session {
 public:
  explicit Session(const PluginLibrary& plugin);

  // The first thing that the terminal shows: how to begin, or for an account that has a character,
  // that it is there.
  std::string Greeting() const;
  std::string Prompt() const;
  // Sends a typed line as a chat message or carries out its ":" command. False means quit.
  bool Handle(const std::string& line);

 private:
  enum class Chat { kGroup, kChannel, kPrivate, kLetter };

  void Send(const std::string& message) const;
  void Enter(Chat chat, std::string_view id, std::string_view usual_id);
  void RaiseEvent(const std::string& type) const;
  void OpenSettings() const;

  const PluginLibrary& plugin_;
  const std::string context_;
  std::string sender_ = "100001";
  Chat chat_;
  std::string chat_id_;
};

}  // namespace xinghe
