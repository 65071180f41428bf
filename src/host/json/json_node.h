// One value of a JSON tree. Texts in the tree are UTF-16. Nothing here recurses, so no depth of
// nesting can overflow the stack.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xinghe {

enum class JsonKind { kMissing = -1, kNull, kDouble, kInteger, kBool, kText, kArray, kObject };

class JsonNode {
 public:
  using Children = std::vector<std::unique_ptr<JsonNode>>;

  JsonNode() = default;
  JsonNode(const JsonNode&) = delete;
  JsonNode& operator=(const JsonNode&) = delete;
  ~JsonNode();

  JsonKind kind() const { return kind_; }
  JsonNode* parent() const { return parent_; }
  const std::u16string& key() const { return key_; }  // Empty unless it is a member.
  // A text, or a number or truth value as it was written; empty for the other kinds.
  const std::u16string& text() const { return text_; }
  double real() const { return real_; }
  std::int64_t integer() const { return integer_; }  // 0 or 1 for a truth value.
  // The items of an array, or the members of an object in the order of their first insertion.
  const Children& children() const { return children_; }

  JsonNode* FindMember(std::u16string_view key) const;

  // Each frees the old value. The node keeps its key and its place.
  void Reset(JsonKind kind = JsonKind::kNull);
  void SetText(std::u16string text);
  void SetBool(bool truth);
  void SetInteger(std::int64_t number, std::u16string text);
  void SetDouble(double number, std::u16string text);

  // Both give a null node. A member that exists is emptied where it stands.
  JsonNode& AppendItem();
  JsonNode& PutMember(std::u16string_view key);

  // A copy of the whole subtree, without key or parent.
  std::unique_ptr<JsonNode> Clone() const;

 private:
  JsonKind kind_ = JsonKind::kNull;
  JsonNode* parent_ = nullptr;
  std::u16string key_;
  std::u16string text_;
  double real_ = 0;
  std::int64_t integer_ = 0;
  Children children_;
  std::unordered_map<std::u16string_view, JsonNode*> members_;  // Views of the members' own keys.
};

}  // namespace xinghe
