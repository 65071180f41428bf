// Writes a JSON tree as text. Numbers come out exactly as they were read or set.
#pragma once

#include <string>

#include "host/json/json_node.h"

namespace xinghe {

struct JsonStyle {
  // Each member on a line of its own, indented with tabs. Arrays are never broken.
  bool formatted = false;
  // Escapes `\`, `"`, the five control characters that have a letter and, in keys only, `/`.
  bool escape = true;
};

std::u16string WriteJson(const JsonNode& node, JsonStyle style = {});

}  // namespace xinghe
