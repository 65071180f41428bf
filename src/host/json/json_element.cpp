#include "host/json/json_element.h"

#include "host/json/json_path.h"
#include "platform/code_pages.h"

namespace xinghe {

std::string JsonElement::GetText(std::string_view path) const {
  return Utf16ToGbk(GetTextW(GbkToUtf16(path)));
}

std::u16string JsonElement::GetTextW(std::u16string_view path) const {
  const JsonNode* node = FindJsonNode(node_, path);
  return node ? node->text() : u"";
}

int JsonElement::GetMemberCount(std::string_view path) const {
  return GetMemberCountW(GbkToUtf16(path));
}

int JsonElement::GetMemberCountW(std::u16string_view path) const {
  const JsonNode* node = FindJsonNode(node_, path);
  return node ? static_cast<int>(node->children().size()) : 0;
}

}  // namespace xinghe
