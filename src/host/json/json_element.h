// A handle on one node of a JSON tree. It owns nothing and is usable while its node is in the tree.
//
// Every operation takes a path from that node (see json_path.h). Texts are GBK, or UTF-16 in the
// twins that end in W. A missing path, a wrong kind or a handle without a node is never an error:
// it gives the empty text, 0, false or a handle without a node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/json/json_node.h"
#include "host/json/json_writer.h"

namespace xinghe {

struct JsonMergeOptions {
  bool decode_escapes = true;
  bool add_missing = false;
};

struct JsonKeyOrder {
  bool descending = false;
  bool ignore_case = false;
};

class JsonElement {
 public:
  using Text = std::string_view;
  using TextW = std::u16string_view;
  // Positive when the first belongs after the second, negative when before.
  using Comparison = std::function<int(JsonElement, JsonElement)>;

  JsonElement() = default;
  explicit JsonElement(JsonNode* node) : node_(node) {}

  JsonElement Copy() const { return *this; }
  bool IsValid() const { return node_ != nullptr; }
  JsonNode* GetNode() const { return node_; }
  JsonNode* SetNode(JsonNode* node) { return node_ = node; }

  // A node in no tree that holds null, 0, false, or an empty text, array or object. Null for
  // anything that is not the kind of a value.
  static std::unique_ptr<JsonNode> NewNode(JsonKind kind);

  // Reading.

  // A text, or a number or truth value exactly as it was written.
  std::string GetText(Text path) const;
  std::u16string GetTextW(TextW path) const;
  // The same, but empty for a text.
  std::string GetValueText(Text path) const;
  std::u16string GetValueTextW(TextW path) const;
  // See json_conversions.h for how each kind reads.
  bool GetBool(Text path) const;
  bool GetBoolW(TextW path) const;
  double GetDouble(Text path) const;
  double GetDoubleW(TextW path) const;
  std::int64_t GetInt64(Text path) const;
  std::int64_t GetInt64W(TextW path) const;
  std::int32_t GetInt(Text path) const;
  std::int32_t GetIntW(TextW path) const;
  JsonKind GetType(Text path) const;
  JsonKind GetTypeW(TextW path) const;
  // Empty unless the node is a member of an object.
  std::string GetKey(Text path) const;
  std::u16string GetKeyW(TextW path) const;
  // False for the empty path.
  bool Exists(Text path) const;
  bool ExistsW(TextW path) const;
  // The members of an object or the items of an array.
  int GetMemberCount(Text path) const;
  int GetMemberCountW(TextW path) const;

  // Moving about.

  JsonElement GetParent(Text path) const;
  JsonElement GetParentW(TextW path) const;
  JsonElement GetMember(Text path, Text key) const;
  JsonElement GetMemberW(TextW path, TextW key) const;
  // An item, or a member by its position.
  JsonElement GetChild(Text path, int index) const;
  JsonElement GetChildW(TextW path, int index) const;
  // These two give the count. A node of the wrong kind leaves the list as it is.
  int GetMemberNames(Text path, std::vector<std::string>& names) const;
  int GetMemberNamesW(TextW path, std::vector<std::u16string>& names) const;
  int GetChildren(Text path, std::vector<JsonElement>& children) const;
  int GetChildrenW(TextW path, std::vector<JsonElement>& children) const;

  // Writing out.

  std::string ToJsonText(Text path = {}, JsonStyle style = {}) const;
  std::u16string ToJsonTextW(TextW path = {}, JsonStyle style = {}) const;
  std::string ToJsonTextUtf8(Text utf8_path = {}, JsonStyle style = {}) const;

  // Setting. From here on the path is created unless a comment says otherwise, even by an operation
  // that then fails. Running out of memory is a failure like any other.

  JsonElement GetElement(Text path);
  JsonElement GetElementW(TextW path);
  bool SetText(Text path, Text text);
  bool SetTextW(TextW path, TextW text);
  bool SetNull(Text path);
  bool SetNullW(TextW path);
  bool SetBool(Text path, bool truth);
  bool SetBoolW(TextW path, bool truth);
  bool SetDouble(Text path, double number);
  bool SetDoubleW(TextW path, double number);
  bool SetInt64(Text path, std::int64_t number);
  bool SetInt64W(TextW path, std::int64_t number);
  bool SetInt(Text path, std::int32_t number);
  bool SetIntW(TextW path, std::int32_t number);
  // These two also empty a node that is of that kind already.
  bool MakeObject(Text path);
  bool MakeObjectW(TextW path);
  bool MakeArray(Text path);
  bool MakeArrayW(TextW path);
  // A text that does not parse leaves null; the empty text leaves the old value.
  bool SetJson(Text path, Text json, bool decode_escapes = true);
  bool SetJsonW(TextW path, TextW json, bool decode_escapes = true);

  // Adding an empty value (see NewNode). The node at the path first becomes an object or an array
  // if it is none. A position runs from 0 to the count. A key that exists keeps its position.

  JsonElement AddMember(Text path, Text key, JsonKind kind);
  JsonElement AddMemberW(TextW path, TextW key, JsonKind kind);
  JsonElement InsertMember(Text path, int position, Text key, JsonKind kind);
  JsonElement InsertMemberW(TextW path, int position, TextW key, JsonKind kind);
  JsonElement AppendItem(Text path, JsonKind kind);
  JsonElement AppendItemW(TextW path, JsonKind kind);
  JsonElement InsertItem(Text path, int position, JsonKind kind);
  JsonElement InsertItemW(TextW path, int position, JsonKind kind);

  // Copying. The source is copied before anything changes, so it may be any node of the same tree.
  // Its numbers are written anew: 1.50 arrives as 1.5.

  bool SetValueCopy(Text path, JsonElement source);
  bool SetValueCopyW(TextW path, JsonElement source);
  bool PutMemberCopy(Text path, Text key, JsonElement source);
  bool PutMemberCopyW(TextW path, TextW key, JsonElement source);
  // The same, but a source without a node does not even create the path.
  bool SetMemberCopy(Text path, Text key, JsonElement source);
  bool SetMemberCopyW(TextW path, TextW key, JsonElement source);
  bool AppendItemCopy(Text path, JsonElement source);
  bool AppendItemCopyW(TextW path, JsonElement source);
  // An index past the end pads the array with nulls; a negative one fails.
  bool SetItemCopy(Text path, int index, JsonElement source);
  bool SetItemCopyW(TextW path, int index, JsonElement source);

  // Removing.

  bool RemoveMember(Text path, Text key);
  bool RemoveMemberW(TextW path, TextW key);
  bool RemoveItem(Text path, int index);
  bool RemoveItemW(TextW path, int index);
  void ClearValue(Text path);
  void ClearValueW(TextW path);

  // Merging.

  // See json_merge.h.
  bool MergeJson(Text path, Text json, JsonMergeOptions options = {});
  bool MergeJsonW(TextW path, TextW json, JsonMergeOptions options = {});
  // Copies every member of an object over, replacing those of the same key as a whole.
  bool MergeMembers(Text path, JsonElement source);
  // Appends a copy of every item of an array.
  bool AppendItems(Text path, JsonElement source);

  // Reordering. No path is created.

  // By key, in the order of the user's locale.
  bool SortMembers(Text path, JsonKeyOrder order = {});
  bool SortMembersW(TextW path, JsonKeyOrder order = {});
  // The items of an array or the members of an object.
  void SortWith(Text path, const Comparison& comparison);
  void SortWithW(TextW path, const Comparison& comparison);
  // Swaps the two values. Fails if one is inside the other, or if just one is a document's root.
  bool Exchange(Text path, JsonElement source);

 private:
  JsonNode* node_ = nullptr;
};

}  // namespace xinghe
