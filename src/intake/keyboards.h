// Which button keyboard follows a message. A keyboard is a template that is registered with the
// chat platform; the plugin only names its id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/game_store.h"

namespace xinghe {

// The built-in templates belong to the bot with this application id, and no other can send them.
inline constexpr std::string_view kBuiltInAppId = "987650321";

// For a message that is exactly one of the command words.
std::optional<std::string> FindBuiltInKeyboard(std::string_view message);

// From the first of the owner's button triggers that begins the message.
std::optional<std::string> FindTriggeredKeyboard(GameStore& store, std::string_view message);

}  // namespace xinghe
