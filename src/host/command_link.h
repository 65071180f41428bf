// Links in a chat message that hand a command to the chat client when their label is tapped.
#pragma once

#include <string>
#include <string_view>

namespace xinghe {

// The label goes out as it is. The two differ only in the link's `enter` flag.
std::string BuildCommandLink(std::string_view label, std::string_view command);
std::string BuildCommandLinkEnter(std::string_view label, std::string_view command);

}  // namespace xinghe
