// Paths into a JSON tree, such as rows[0].buttons[1].id. A backslash makes the `.`, `[`, `]` or `\`
// after it part of a key. The empty path is the node it starts from.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/json/json_node.h"

namespace xinghe {

// A key, or an index from 0. Empty brackets are the index -1.
using JsonSegment = std::variant<std::u16string, std::int64_t>;

std::vector<JsonSegment> ParseJsonPath(std::u16string_view path);

// Null if the path is missing or `start` is null. An index also counts the members of an object.
JsonNode* FindJsonNode(JsonNode* start, std::u16string_view path);

// Creates what is missing, as null. A node on the way that is not the object or array which the
// path takes it for loses its value and becomes one. An index past the end pads the array with
// nulls, and a negative one appends. Null only if `start` is.
JsonNode* MakeJsonNode(JsonNode* start, std::u16string_view path);

}  // namespace xinghe
