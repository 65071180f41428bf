#include "host/json/json_node.h"

#include <utility>

namespace xinghe {

JsonNode::~JsonNode() { Reset(); }

JsonNode* JsonNode::FindMember(std::u16string_view key) const {
  const auto found = members_.find(key);
  return found == members_.end() ? nullptr : found->second;
}

void JsonNode::Reset(JsonKind kind) {
  kind_ = kind;
  text_.clear();
  real_ = 0;
  integer_ = 0;
  members_.clear();
  // Frees the subtree from its leaves up.
  for (JsonNode* node = this; !children_.empty();) {
    if (node->children_.empty()) {
      node = node->parent_;
      node->children_.pop_back();
    } else {
      node = node->children_.back().get();
    }
  }
}

void JsonNode::SetText(std::u16string text) {
  Reset(JsonKind::kText);
  text_ = std::move(text);
}

void JsonNode::SetBool(bool truth) {
  Reset(JsonKind::kBool);
  integer_ = truth;
  text_ = truth ? u"true" : u"false";
}

void JsonNode::SetInteger(std::int64_t number, std::u16string text) {
  Reset(JsonKind::kInteger);
  integer_ = number;
  text_ = std::move(text);
}

void JsonNode::SetDouble(double number, std::u16string text) {
  Reset(JsonKind::kDouble);
  real_ = number;
  text_ = std::move(text);
}

JsonNode& JsonNode::AppendItem() {
  JsonNode& item = *children_.emplace_back(std::make_unique<JsonNode>());
  item.parent_ = this;
  return item;
}

JsonNode& JsonNode::PutMember(std::u16string_view key) {
  if (JsonNode* existing = FindMember(key)) {
    existing->Reset();
    return *existing;
  }
  JsonNode& member = AppendItem();
  member.key_ = key;
  members_.emplace(member.key_, &member);
  return member;
}

std::unique_ptr<JsonNode> JsonNode::Clone() const {
  auto clone = std::make_unique<JsonNode>();
  std::vector<std::pair<const JsonNode*, JsonNode*>> pending = {{this, clone.get()}};
  while (!pending.empty()) {
    const auto [source, copy] = pending.back();
    pending.pop_back();
    copy->kind_ = source->kind_;
    copy->text_ = source->text_;
    copy->real_ = source->real_;
    copy->integer_ = source->integer_;
    const bool is_object = source->kind_ == JsonKind::kObject;
    for (const auto& child : source->children_) {
      pending.emplace_back(child.get(),
                           is_object ? &copy->PutMember(child->key_) : &copy->AppendItem());
    }
  }
  return clone;
}

}  // namespace xinghe
