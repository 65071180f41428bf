// The JSON reader. It is lenient, as hosts are not strict: single quotes, bare keys, stray commas
// and raw line breaks in texts are all accepted.
#pragma once

#include <string_view>

#include "host/json/json_node.h"

namespace xinghe {

enum class JsonParseCode {
  kParsed = 0,
  kNoText = -2,
  kOutOfMemory = -3,
  kMisplaced = -4,  // A key, colon or container where it cannot stand.
  kUnclosedContainer = -5,
  kBadValue = -6,
  kUnclosedQuote = -7,
};

struct JsonParseResult {
  JsonParseCode code = JsonParseCode::kParsed;
  std::size_t position = 0;  // Of an error, in UTF-16 units from 0.

  explicit operator bool() const { return code == JsonParseCode::kParsed; }
};

// Replaces the value of `target`. An error leaves it null; the empty text leaves it as it was.
// `decode_escapes` is about \uXXXX only.
JsonParseResult ParseJson(std::u16string_view text, JsonNode& target, bool decode_escapes = true);

}  // namespace xinghe
