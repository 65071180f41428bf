// The operations of JsonElement that change the tree.
#include <new>
#include <optional>
#include <utility>

#include "host/json/json_element.h"
#include "host/json/json_merge.h"
#include "host/json/json_parser.h"
#include "host/json/json_path.h"
#include "host/json/json_sort.h"
#include "platform/code_pages.h"
#include "platform/collation.h"

namespace xinghe {
namespace {

using enum JsonKind;
using TextW = JsonElement::TextW;

auto UnlessOutOfMemory(auto operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

// Creates the path and gives what `change` makes of its node, or the neutral value on a failure.
auto Change(JsonNode* start, TextW path, auto change) {
  return UnlessOutOfMemory([&] {
    JsonNode* node = MakeJsonNode(start, path);
    return node ? change(*node) : decltype(change(*node)){};
  });
}

// The same for a change that cannot be refused.
bool Set(JsonNode* start, TextW path, auto set) {
  return Change(start, path, [&](JsonNode& node) {
    set(node);
    return true;
  });
}

// Puts an empty value into the node that `place` picks or adds in the container at the path.
JsonElement Add(JsonNode* start, TextW path, JsonKind container, JsonKind kind, auto place) {
  const auto value = UnlessOutOfMemory([&] { return JsonElement::NewNode(kind); });
  if (!value) return {};
  JsonNode* added =
      Change(start, path, [&](JsonNode& node) { return place(node.Become(container)); });
  if (added) added->SwapValue(*value);
  return JsonElement(added);
}

// Copies the source first: even creating the path may free it.
bool ChangeWithCopy(JsonNode* start, TextW path, JsonElement source, auto change) {
  const auto copy = UnlessOutOfMemory([&] {
    return source.IsValid() ? source.GetNode()->Clone(JsonNumberTexts::kFresh) : nullptr;
  });
  return Change(start, path, [&](JsonNode& node) { return copy && change(node, *copy); });
}

// Puts a copy into the node that `place` picks or adds, given the node at the path.
bool PlaceCopy(JsonNode* start, TextW path, JsonElement source, auto place) {
  return ChangeWithCopy(start, path, source, [&](JsonNode& node, JsonNode& copy) {
    JsonNode* target = place(node);
    if (target) target->SwapValue(copy);
    return target != nullptr;
  });
}

bool CopyChildren(JsonNode* start, TextW path, JsonElement source, JsonKind container) {
  return ChangeWithCopy(start, path, source, [&](JsonNode& node, JsonNode& copy) {
    if (copy.kind() != container) return false;
    node.Become(container);
    for (const auto& child : copy.children()) {
      (container == kObject ? node.PutMember(child->key()) : node.AppendItem()).SwapValue(*child);
    }
    return true;
  });
}

// A new member under `key`, or without one a new item. Null if the position is out of range.
JsonNode* InsertChild(JsonNode& container, int position, std::optional<TextW> key) {
  if (position < 0 || position > std::ssize(container.children())) return nullptr;
  JsonNode& child = key ? container.PutMember(*key) : container.AppendItem();
  container.MoveLastChildTo(position);
  return &child;
}

}  // namespace

std::unique_ptr<JsonNode> JsonElement::NewNode(JsonKind kind) {
  if (kind < kNull || kind > kObject) return nullptr;
  auto node = std::make_unique<JsonNode>();
  node->Reset(kind);
  if (kind == kDouble) node->SetDouble(0);
  if (kind == kInteger) node->SetInteger(0);
  if (kind == kBool) node->SetBool(false);
  return node;
}

JsonElement JsonElement::GetElementW(TextW path) {
  return Change(node_, path, [](JsonNode& node) { return JsonElement(&node); });
}

bool JsonElement::SetTextW(TextW path, TextW text) {
  return Set(node_, path, [&](JsonNode& node) { node.SetText(std::u16string(text)); });
}

bool JsonElement::SetNullW(TextW path) {
  return Set(node_, path, [](JsonNode& node) { node.Reset(); });
}

bool JsonElement::SetBoolW(TextW path, bool truth) {
  return Set(node_, path, [&](JsonNode& node) { node.SetBool(truth); });
}

bool JsonElement::SetDoubleW(TextW path, double number) {
  return Set(node_, path, [&](JsonNode& node) { node.SetDouble(number); });
}

bool JsonElement::SetInt64W(TextW path, std::int64_t number) {
  return Set(node_, path, [&](JsonNode& node) { node.SetInteger(number); });
}

bool JsonElement::SetIntW(TextW path, std::int32_t number) { return SetInt64W(path, number); }

bool JsonElement::MakeObjectW(TextW path) {
  return Set(node_, path, [](JsonNode& node) { node.Reset(kObject); });
}

bool JsonElement::MakeArrayW(TextW path) {
  return Set(node_, path, [](JsonNode& node) { node.Reset(kArray); });
}

bool JsonElement::SetJsonW(TextW path, TextW json, bool decode_escapes) {
  return Change(node_, path,
                [&](JsonNode& node) { return bool{ParseJson(json, node, decode_escapes)}; });
}

JsonElement JsonElement::AddMemberW(TextW path, TextW key, JsonKind kind) {
  return Add(node_, path, kObject, kind, [&](JsonNode& object) { return &object.PutMember(key); });
}

JsonElement JsonElement::InsertMemberW(TextW path, int position, TextW key, JsonKind kind) {
  return Add(node_, path, kObject, kind, [&](JsonNode& object) {
    JsonNode* existing = object.FindMember(key);
    return existing ? existing : InsertChild(object, position, key);
  });
}

JsonElement JsonElement::AppendItemW(TextW path, JsonKind kind) {
  return Add(node_, path, kArray, kind, [](JsonNode& array) { return &array.AppendItem(); });
}

JsonElement JsonElement::InsertItemW(TextW path, int position, JsonKind kind) {
  return Add(node_, path, kArray, kind,
             [&](JsonNode& array) { return InsertChild(array, position, std::nullopt); });
}

bool JsonElement::SetValueCopyW(TextW path, JsonElement source) {
  return PlaceCopy(node_, path, source, [](JsonNode& node) { return &node; });
}

bool JsonElement::PutMemberCopyW(TextW path, TextW key, JsonElement source) {
  return PlaceCopy(node_, path, source,
                   [&](JsonNode& node) { return &node.Become(kObject).PutMember(key); });
}

bool JsonElement::SetMemberCopyW(TextW path, TextW key, JsonElement source) {
  return source.IsValid() && PutMemberCopyW(path, key, source);
}

bool JsonElement::AppendItemCopyW(TextW path, JsonElement source) {
  return PlaceCopy(node_, path, source,
                   [](JsonNode& node) { return &node.Become(kArray).AppendItem(); });
}

bool JsonElement::SetItemCopyW(TextW path, int index, JsonElement source) {
  return PlaceCopy(node_, path, source, [&](JsonNode& node) {
    node.Become(kArray);
    return index < 0 ? nullptr : &node.ReachItem(index);
  });
}

bool JsonElement::RemoveMemberW(TextW path, TextW key) {
  return Change(node_, path,
                [&](JsonNode& node) { return node.RemoveChild(node.FindMember(key)); });
}

bool JsonElement::RemoveItemW(TextW path, int index) {
  return Change(node_, path, [&](JsonNode& node) {
    return node.kind() == kArray && node.RemoveChild(node.FindChild(index));
  });
}

void JsonElement::ClearValueW(TextW path) { SetNullW(path); }

bool JsonElement::MergeJsonW(TextW path, TextW json, JsonMergeOptions options) {
  return Change(node_, path, [&](JsonNode& node) {
    JsonNode parsed;
    return ParseJson(json, parsed, options.decode_escapes) &&
           MergeJsonTrees(parsed, node, options.add_missing);
  });
}

bool JsonElement::MergeMembers(Text path, JsonElement source) {
  return CopyChildren(node_, GbkToUtf16(path), source, kObject);
}

bool JsonElement::AppendItems(Text path, JsonElement source) {
  return CopyChildren(node_, GbkToUtf16(path), source, kArray);
}

bool JsonElement::SortMembersW(TextW path, JsonKeyOrder order) {
  JsonNode* object = FindJsonNode(node_, path);
  if (!object || object->kind() != kObject) return false;
  const LetterCase letter_case = order.ignore_case ? LetterCase::kIgnored : LetterCase::kExact;
  SortJsonChildren(*object, [&](const JsonNode& first, const JsonNode& second) {
    const int result = Collate(first.key(), second.key(), letter_case);
    return order.descending ? -result : result;
  });
  return true;
}

void JsonElement::SortWithW(TextW path, const Comparison& comparison) {
  JsonNode* container = FindJsonNode(node_, path);
  if (!container) return;
  SortJsonChildren(*container, [&](JsonNode& first, JsonNode& second) {
    return comparison(JsonElement(&first), JsonElement(&second));
  });
}

bool JsonElement::Exchange(Text path, JsonElement source) {
  JsonNode* first = FindJsonNode(node_, GbkToUtf16(path));
  JsonNode* second = source.node_;
  if (!first || !second || first->is_root() != second->is_root()) return false;
  if (first->IsInside(*second) || second->IsInside(*first)) return false;
  if (first != second) first->SwapValue(*second);
  return true;
}

}  // namespace xinghe
