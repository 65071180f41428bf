// The operations of JsonElement that only look at the tree. Those that change it are in
// json_element_changes.cpp.
#include "host/json/json_element.h"

#include "host/json/json_conversions.h"
#include "host/json/json_path.h"

namespace xinghe {
namespace {

using enum JsonKind;

// What `read` makes of the node at the path, or the neutral value if there is none.
auto Read(JsonNode* start, std::u16string_view path, auto read) {
  const JsonNode* node = FindJsonNode(start, path);
  return node ? read(*node) : decltype(read(*node)){};
}

}  // namespace

std::u16string JsonElement::GetTextW(TextW path) const {
  return Read(node_, path, [](const JsonNode& node) { return node.text(); });
}

std::u16string JsonElement::GetValueTextW(TextW path) const {
  return GetTypeW(path) == kText ? u"" : GetTextW(path);
}

bool JsonElement::GetBoolW(TextW path) const { return Read(node_, path, JsonAsBool); }

double JsonElement::GetDoubleW(TextW path) const { return Read(node_, path, JsonAsDouble); }

std::int64_t JsonElement::GetInt64W(TextW path) const { return Read(node_, path, JsonAsInt64); }

std::int32_t JsonElement::GetIntW(TextW path) const { return Read(node_, path, JsonAsInt); }

JsonKind JsonElement::GetTypeW(TextW path) const {
  const JsonNode* node = FindJsonNode(node_, path);
  return node ? node->kind() : kMissing;
}

std::u16string JsonElement::GetKeyW(TextW path) const {
  return Read(node_, path, [](const JsonNode& node) { return node.key(); });
}

bool JsonElement::ExistsW(TextW path) const {
  const JsonNode* node = FindJsonNode(node_, path);
  return node && node != node_;
}

int JsonElement::GetMemberCountW(TextW path) const {
  return Read(node_, path,
              [](const JsonNode& node) { return static_cast<int>(node.children().size()); });
}

JsonElement JsonElement::GetParentW(TextW path) const {
  return JsonElement(Read(node_, path, [](const JsonNode& node) { return node.parent(); }));
}

JsonElement JsonElement::GetMemberW(TextW path, TextW key) const {
  return JsonElement(Read(node_, path, [&](const JsonNode& node) { return node.FindMember(key); }));
}

JsonElement JsonElement::GetChildW(TextW path, int index) const {
  return JsonElement(
      Read(node_, path, [&](const JsonNode& node) { return node.FindChild(index); }));
}

int JsonElement::GetMemberNamesW(TextW path, std::vector<std::u16string>& names) const {
  const JsonNode* node = FindJsonNode(node_, path);
  if (!node || node->kind() != kObject) return 0;
  names.clear();
  for (const auto& member : node->children()) names.push_back(member->key());
  return static_cast<int>(names.size());
}

int JsonElement::GetChildrenW(TextW path, std::vector<JsonElement>& children) const {
  const JsonNode* node = FindJsonNode(node_, path);
  if (!node || (node->kind() != kObject && node->kind() != kArray)) return 0;
  children.clear();
  for (const auto& child : node->children()) children.emplace_back(child.get());
  return static_cast<int>(children.size());
}

std::u16string JsonElement::ToJsonTextW(TextW path, JsonStyle style) const {
  return Read(node_, path, [&](const JsonNode& node) { return WriteJson(node, style); });
}

}  // namespace xinghe
