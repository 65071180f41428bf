#include "host/json/json_merge.h"

#include <vector>

namespace xinghe {
namespace {

struct OpenPair {
  const JsonNode* source;
  JsonNode* target;
  std::size_t visited = 0;
  bool has_merged = false;
};

bool IsObject(const JsonNode* node) { return node && node->kind() == JsonKind::kObject; }

bool MergeObjects(const JsonNode& source, JsonNode& target, bool add_missing) {
  std::vector<OpenPair> open = {{&source, &target}};
  while (!open.empty()) {
    OpenPair& pair = open.back();
    if (pair.visited == pair.source->children().size()) {
      if (!pair.has_merged) return false;
      open.pop_back();
      continue;
    }
    const JsonNode& member = *pair.source->children()[pair.visited++];
    JsonNode* counterpart = pair.target->FindMember(member.key());
    if (!counterpart && !add_missing) continue;

    pair.has_merged = true;
    if (IsObject(&member) && IsObject(counterpart)) {
      open.push_back({&member, counterpart});
    } else {
      const auto copy = member.Clone(JsonNumberTexts::kFresh);
      pair.target->PutMember(member.key()).SwapValue(*copy);
    }
  }
  return true;
}

}  // namespace

bool MergeJsonTrees(JsonNode& source, JsonNode& target, bool add_missing) {
  if (IsObject(&source) && IsObject(&target)) return MergeObjects(source, target, add_missing);
  if (!IsObject(target.parent())) return false;
  target.SwapValue(source);
  return true;
}

}  // namespace xinghe
