// The GBK and UTF-8 forms of JsonElement's operations. Each only converts and calls the UTF-16 one.
#include "host/json/json_element.h"
#include "platform/code_pages.h"

namespace xinghe {

std::string JsonElement::GetText(Text path) const { return Utf16ToGbk(GetTextW(GbkToUtf16(path))); }

std::string JsonElement::GetValueText(Text path) const {
  return Utf16ToGbk(GetValueTextW(GbkToUtf16(path)));
}

bool JsonElement::GetBool(Text path) const { return GetBoolW(GbkToUtf16(path)); }

double JsonElement::GetDouble(Text path) const { return GetDoubleW(GbkToUtf16(path)); }

std::int64_t JsonElement::GetInt64(Text path) const { return GetInt64W(GbkToUtf16(path)); }

std::int32_t JsonElement::GetInt(Text path) const { return GetIntW(GbkToUtf16(path)); }

JsonKind JsonElement::GetType(Text path) const { return GetTypeW(GbkToUtf16(path)); }

std::string JsonElement::GetKey(Text path) const { return Utf16ToGbk(GetKeyW(GbkToUtf16(path))); }

bool JsonElement::Exists(Text path) const { return ExistsW(GbkToUtf16(path)); }

int JsonElement::GetMemberCount(Text path) const { return GetMemberCountW(GbkToUtf16(path)); }

JsonElement JsonElement::GetParent(Text path) const { return GetParentW(GbkToUtf16(path)); }

JsonElement JsonElement::GetMember(Text path, Text key) const {
  return GetMemberW(GbkToUtf16(path), GbkToUtf16(key));
}

JsonElement JsonElement::GetChild(Text path, int index) const {
  return GetChildW(GbkToUtf16(path), index);
}

int JsonElement::GetMemberNames(Text path, std::vector<std::string>& names) const {
  if (GetType(path) != JsonKind::kObject) return 0;
  std::vector<std::u16string> wide_names;
  const int count = GetMemberNamesW(GbkToUtf16(path), wide_names);
  names.clear();
  for (const std::u16string& name : wide_names) names.push_back(Utf16ToGbk(name));
  return count;
}

int JsonElement::GetChildren(Text path, std::vector<JsonElement>& children) const {
  return GetChildrenW(GbkToUtf16(path), children);
}

std::string JsonElement::ToJsonText(Text path, JsonStyle style) const {
  return Utf16ToGbk(ToJsonTextW(GbkToUtf16(path), style));
}

std::string JsonElement::ToJsonTextUtf8(Text utf8_path, JsonStyle style) const {
  return Utf16ToUtf8(ToJsonTextW(Utf8ToUtf16(utf8_path), style));
}

JsonElement JsonElement::GetElement(Text path) { return GetElementW(GbkToUtf16(path)); }

bool JsonElement::SetText(Text path, Text text) {
  return SetTextW(GbkToUtf16(path), GbkToUtf16(text));
}

bool JsonElement::SetNull(Text path) { return SetNullW(GbkToUtf16(path)); }

bool JsonElement::SetBool(Text path, bool truth) { return SetBoolW(GbkToUtf16(path), truth); }

bool JsonElement::SetDouble(Text path, double number) {
  return SetDoubleW(GbkToUtf16(path), number);
}

bool JsonElement::SetInt64(Text path, std::int64_t number) {
  return SetInt64W(GbkToUtf16(path), number);
}

bool JsonElement::SetInt(Text path, std::int32_t number) {
  return SetIntW(GbkToUtf16(path), number);
}

bool JsonElement::MakeObject(Text path) { return MakeObjectW(GbkToUtf16(path)); }

bool JsonElement::MakeArray(Text path) { return MakeArrayW(GbkToUtf16(path)); }

bool JsonElement::SetJson(Text path, Text json, bool decode_escapes) {
  return SetJsonW(GbkToUtf16(path), GbkToUtf16(json), decode_escapes);
}

JsonElement JsonElement::AddMember(Text path, Text key, JsonKind kind) {
  return AddMemberW(GbkToUtf16(path), GbkToUtf16(key), kind);
}

JsonElement JsonElement::InsertMember(Text path, int position, Text key, JsonKind kind) {
  return InsertMemberW(GbkToUtf16(path), position, GbkToUtf16(key), kind);
}

JsonElement JsonElement::AppendItem(Text path, JsonKind kind) {
  return AppendItemW(GbkToUtf16(path), kind);
}

JsonElement JsonElement::InsertItem(Text path, int position, JsonKind kind) {
  return InsertItemW(GbkToUtf16(path), position, kind);
}

bool JsonElement::SetValueCopy(Text path, JsonElement source) {
  return SetValueCopyW(GbkToUtf16(path), source);
}

bool JsonElement::PutMemberCopy(Text path, Text key, JsonElement source) {
  return PutMemberCopyW(GbkToUtf16(path), GbkToUtf16(key), source);
}

bool JsonElement::SetMemberCopy(Text path, Text key, JsonElement source) {
  return SetMemberCopyW(GbkToUtf16(path), GbkToUtf16(key), source);
}

bool JsonElement::AppendItemCopy(Text path, JsonElement source) {
  return AppendItemCopyW(GbkToUtf16(path), source);
}

bool JsonElement::SetItemCopy(Text path, int index, JsonElement source) {
  return SetItemCopyW(GbkToUtf16(path), index, source);
}

bool JsonElement::RemoveMember(Text path, Text key) {
  return RemoveMemberW(GbkToUtf16(path), GbkToUtf16(key));
}

bool JsonElement::RemoveItem(Text path, int index) { return RemoveItemW(GbkToUtf16(path), index); }

void JsonElement::ClearValue(Text path) { ClearValueW(GbkToUtf16(path)); }

bool JsonElement::MergeJson(Text path, Text json, JsonMergeOptions options) {
  return MergeJsonW(GbkToUtf16(path), GbkToUtf16(json), options);
}

bool JsonElement::SortMembers(Text path, JsonKeyOrder order) {
  return SortMembersW(GbkToUtf16(path), order);
}

void JsonElement::SortWith(Text path, const Comparison& comparison) {
  SortWithW(GbkToUtf16(path), comparison);
}

}  // namespace xinghe
