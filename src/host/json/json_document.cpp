#include "host/json/json_document.h"

#include "platform/code_pages.h"

namespace xinghe {

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
  other.SetNode(nullptr);
  Own(std::move(other.root_));
  return *this;
}

JsonDocument JsonDocument::Copy() const {
  JsonDocument copy;
  if (root_) copy.Own(root_->Clone());
  return copy;
}

JsonParseResult JsonDocument::Create(std::optional<std::string_view> text, bool decode_escapes) {
  return text ? CreateW(GbkToUtf16(*text), decode_escapes) : CreateW();
}

JsonParseResult JsonDocument::CreateW(std::optional<std::u16string_view> text,
                                      bool decode_escapes) {
  Own(std::make_unique<JsonNode>());
  root_->Reset(JsonKind::kObject);
  return text ? ParseJson(*text, *root_, decode_escapes) : JsonParseResult{};
}

JsonParseResult JsonDocument::Parse(std::string_view text, bool decode_escapes) {
  return ParseW(GbkToUtf16(text), decode_escapes);
}

JsonParseResult JsonDocument::ParseW(std::u16string_view text, bool decode_escapes) {
  return root_ ? ParseJson(text, *root_, decode_escapes) : CreateW(text, decode_escapes);
}

JsonParseResult JsonDocument::ParseUtf8(std::string_view text, bool decode_escapes) {
  return ParseW(Utf8ToUtf16(text), decode_escapes);
}

void JsonDocument::Own(std::unique_ptr<JsonNode> root) {
  root_ = std::move(root);
  if (root_) root_->MarkAsRoot();
  SetNode(root_.get());
}

}  // namespace xinghe
