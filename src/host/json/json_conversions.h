// What a JSON value gives when it is read as a truth value or a number. Null, arrays and objects
// give false and 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/json/json_node.h"

namespace xinghe {

// A number is true unless it is 0, or a double within 0.0000001 of it. A text is always false.
bool JsonAsBool(const JsonNode& node);
// A text gives the number that it begins with, after any white space.
double JsonAsDouble(const JsonNode& node);
// A text as above. A double loses its fraction; one out of range gives the smallest integer.
std::int64_t JsonAsInt64(const JsonNode& node);
// The low 32 bits of that, except that a text must begin with a bare integer.
std::int32_t JsonAsInt(const JsonNode& node);

// An optional minus and the digits after it, from the very first character; else 0.
std::int64_t ReadBareInteger(std::u16string_view text);

}  // namespace xinghe
