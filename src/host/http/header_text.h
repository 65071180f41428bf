// HTTP headers as text: lines of a name, a colon and a value, with CR LF between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

namespace xinghe {

std::vector<std::string_view> SplitHeaderLines(std::string_view headers);

// The name and the value, both trimmed. Nothing for a line without a colon.
std::optional<HttpHeader> ParseHeaderLine(std::string_view line);

// What follows the colon, untrimmed, in each line with that name in any letter case.
std::vector<std::string_view> FindHeaderValues(std::string_view headers, std::string_view name);

// Turns content-type into Content-Type, and drops the lines without a colon.
std::string NormaliseHeaderNames(std::string_view headers);

// Without the spaces, ASCII or full-width, at both ends.
std::string_view TrimHeaderSpaces(std::string_view text);

}  // namespace xinghe
