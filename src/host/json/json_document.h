// The owner of a JSON tree, and a handle on its root. A new document has no root.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/json/json_element.h"
#include "host/json/json_parser.h"

namespace xinghe {

class JsonDocument : public JsonElement {
 public:
  JsonDocument() = default;
  JsonDocument(JsonDocument&& other) noexcept { *this = std::move(other); }
  JsonDocument& operator=(JsonDocument&& other) noexcept;

  // A document with a tree of its own.
  JsonDocument Copy() const;

  // Starts again from a new root, an empty object, and parses the text into it if there is one.
  JsonParseResult Create(std::optional<std::string_view> text = {}, bool decode_escapes = true);
  JsonParseResult CreateW(std::optional<std::u16string_view> text = {}, bool decode_escapes = true);
  void Clear() { Own(nullptr); }

  // Parses into the root, so handles on the root itself stay usable.
  JsonParseResult Parse(std::string_view text, bool decode_escapes = true);
  JsonParseResult ParseW(std::u16string_view text, bool decode_escapes = true);
  JsonParseResult ParseUtf8(std::string_view text, bool decode_escapes = true);

 private:
  void Own(std::unique_ptr<JsonNode> root);

  std::unique_ptr<JsonNode> root_;
};

}  // namespace xinghe
