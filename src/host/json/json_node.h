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

// Whether a copied number keeps the text it was read from (1.50) or is written anew (1.5).
enum class JsonNumberTexts { kKept, kFresh };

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

  // A document's root, as opposed to a node that merely has no parent yet.
  bool is_root() const { return is_root_; }
  void MarkAsRoot() { is_root_ = true; }

  JsonNode* FindMember(std::u16string_view key) const;
  JsonNode* FindChild(std::int64_t index) const;
  bool IsInside(const JsonNode& other) const;

  // Each frees the old value. The node keeps its key and its place.
  void Reset(JsonKind kind = JsonKind::kNull);
  void SetText(std::u16string text);
  void SetBool(bool truth);
  void SetInteger(std::int64_t number, std::u16string text);
  void SetDouble(double number, std::u16string text);
  void SetInteger(std::int64_t number);
  void SetDouble(double number);  // Written with 13 significant digits.
  // Keeps the value if it is of that kind already.
  JsonNode& Become(JsonKind container);
  // Each node keeps its key and its place. Neither may be inside the other.
  void SwapValue(JsonNode& other);

  // Both give a null node. A member that exists is emptied where it stands.
  JsonNode& AppendItem();
  JsonNode& PutMember(std::u16string_view key);
  // The item at an index that is not negative, after appending nulls until there is one.
  JsonNode& ReachItem(std::int64_t index);

  // The positions must exist.
  void MoveLastChildTo(std::size_t position);
  void SwapChildren(std::size_t first, std::size_t second);
  // Frees the child. False for null.
  bool RemoveChild(const JsonNode* child);

  // A copy of the whole subtree, without key or parent.
  std::unique_ptr<JsonNode> Clone(JsonNumberTexts numbers = JsonNumberTexts::kKept) const;

 private:
  JsonKind kind_ = JsonKind::kNull;
  bool is_root_ = false;
  JsonNode* parent_ = nullptr;
  std::u16string key_;
  std::u16string text_;
  double real_ = 0;
  std::int64_t integer_ = 0;
  Children children_;
  std::unordered_map<std::u16string_view, JsonNode*> members_;  // Views of the members' own keys.
};

}  // namespace xinghe
