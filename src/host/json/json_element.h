// A handle on one node of a JSON tree. It owns nothing and is usable while its node is in the tree.
//
// Every operation takes a path from that node (see json_path.h). Texts are GBK, or UTF-16 in the
// twins that end in W. A missing path, a wrong kind or a handle without a node is never an error:
// it gives the empty text, 0 or false.
#pragma once

#include <string>
#include <string_view>

#include "host/json/json_node.h"

namespace xinghe {

class JsonElement {
 public:
  JsonElement() = default;
  explicit JsonElement(JsonNode* node) : node_(node) {}

  JsonElement Copy() const { return *this; }
  bool IsValid() const { return node_ != nullptr; }
  JsonNode* GetNode() const { return node_; }
  JsonNode* SetNode(JsonNode* node) { return node_ = node; }

  // A text, or a number or truth value exactly as it was written.
  std::string GetText(std::string_view path) const;
  std::u16string GetTextW(std::u16string_view path) const;

  // The members of an object or the items of an array.
  int GetMemberCount(std::string_view path) const;
  int GetMemberCountW(std::u16string_view path) const;

 private:
  JsonNode* node_ = nullptr;
};

}  // namespace xinghe
