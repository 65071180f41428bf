#include "host/json/json_node.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/code_pages.h"
#include "text/numbers.h"

namespace xinghe {

JsonNode::~JsonNode() { Reset(); }

JsonNode* JsonNode::FindMember(std::u16string_view key) const {
  const auto found = members_.find(key);
  return found == members_.end() ? nullptr : found->second;
}

JsonNode* JsonNode::FindChild(std::int64_t index) const {
  if (index < 0 || index >= std::ssize(children_)) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

bool JsonNode::IsInside(const JsonNode& other) const {
  const JsonNode* ancestor = parent_;
  while (ancestor && ancestor != &other) ancestor = ancestor->parent_;
  return ancestor != nullptr;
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

void JsonNode::SetInteger(std::int64_t number) { SetInteger(number, GbkToUtf16(ToText(number))); }

void JsonNode::SetDouble(double number) { SetDouble(number, GbkToUtf16(ToText(number))); }

JsonNode& JsonNode::Become(JsonKind container) {
  if (kind_ != container) Reset(container);
  return *this;
}

void JsonNode::SwapValue(JsonNode& other) {
  std::swap(kind_, other.kind_);
  std::swap(text_, other.text_);
  std::swap(real_, other.real_);
  std::swap(integer_, other.integer_);
  std::swap(children_, other.children_);
  std::swap(members_, other.members_);
  for (JsonNode* holder : {this, &other}) {
    for (const auto& child : holder->children_) child->parent_ = holder;
  }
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

JsonNode& JsonNode::ReachItem(std::int64_t index) {
  if (JsonNode* existing = FindChild(index)) return *existing;
  if (std::cmp_greater_equal(index, children_.max_size())) throw std::bad_alloc();
  // Made aside, so that an index too large for the memory leaves nothing behind.
  Children added(static_cast<std::size_t>(index) + 1 - children_.size());
  for (auto& item : added) {
    item = std::make_unique<JsonNode>();
    item->parent_ = this;
  }
  children_.insert(children_.end(), std::move_iterator(added.begin()),
                   std::move_iterator(added.end()));
  return *children_.back();
}

void JsonNode::MoveLastChildTo(std::size_t position) {
  std::rotate(children_.begin() + position, children_.end() - 1, children_.end());
}

void JsonNode::SwapChildren(std::size_t first, std::size_t second) {
  std::swap(children_[first], children_[second]);
}

bool JsonNode::RemoveChild(const JsonNode* child) {
  if (!child) return false;
  members_.erase(child->key_);
  return std::erase_if(children_, [&](const auto& held) { return held.get() == child; }) > 0;
}

std::unique_ptr<JsonNode> JsonNode::Clone(JsonNumberTexts numbers) const {
  auto clone = std::make_unique<JsonNode>();
  std::vector<std::pair<const JsonNode*, JsonNode*>> pending = {{this, clone.get()}};
  while (!pending.empty()) {
    const auto [source, copy] = pending.back();
    pending.pop_back();
    copy->kind_ = source->kind_;
    copy->text_ = source->text_;
    copy->real_ = source->real_;
    copy->integer_ = source->integer_;
    if (numbers == JsonNumberTexts::kFresh) {
      if (source->kind_ == JsonKind::kInteger) copy->SetInteger(source->integer_);
      if (source->kind_ == JsonKind::kDouble) copy->SetDouble(source->real_);
    }
    const bool is_object = source->kind_ == JsonKind::kObject;
    for (const auto& child : source->children_) {
      pending.emplace_back(child.get(),
                           is_object ? &copy->PutMember(child->key_) : &copy->AppendItem());
    }
  }
  return clone;
}

}  // namespace xinghe
