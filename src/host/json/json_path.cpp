#include "host/json/json_path.h"

#include <utility>

#include "host/json/json_conversions.h"

namespace xinghe {
namespace {

constexpr std::u16string_view kSpecialCharacters = u".[]\\";

std::int64_t ReadIndex(std::u16string_view inside_brackets) {
  return inside_brackets.empty() ? -1 : ReadBareInteger(inside_brackets);
}

JsonNode* FindStep(const JsonNode& node, const JsonSegment& segment) {
  if (const auto* key = std::get_if<std::u16string>(&segment)) return node.FindMember(*key);
  return node.FindChild(std::get<std::int64_t>(segment));
}

JsonNode* MakeStep(JsonNode& node, const JsonSegment& segment) {
  if (const auto* key = std::get_if<std::u16string>(&segment)) {
    JsonNode* member = node.Become(JsonKind::kObject).FindMember(*key);
    return member ? member : &node.PutMember(*key);
  }
  const std::int64_t index = std::get<std::int64_t>(segment);
  node.Become(JsonKind::kArray);
  return index < 0 ? &node.AppendItem() : &node.ReachItem(index);
}

JsonNode* Walk(JsonNode* node, std::u16string_view path, auto step) {
  for (const JsonSegment& segment : ParseJsonPath(path)) {
    if (node) node = step(*node, segment);
  }
  return node;
}

}  // namespace

std::vector<JsonSegment> ParseJsonPath(std::u16string_view path) {
  std::vector<JsonSegment> segments;
  std::u16string key;
  const auto end_key = [&] {
    if (!key.empty()) segments.emplace_back(std::exchange(key, {}));
  };
  std::size_t last_bracket = path.npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\' && i + 1 < path.size() &&
        kSpecialCharacters.find(path[i + 1]) != path.npos) {
      key += path[++i];
    } else if (path[i] == '.' || path[i] == '[') {
      end_key();
      if (path[i] == '[') last_bracket = i;
    } else if (path[i] == ']') {
      key.clear();
      if (last_bracket == path.npos) continue;
      segments.emplace_back(ReadIndex(path.substr(last_bracket + 1, i - last_bracket - 1)));
    } else {
      key += path[i];
    }
  }
  end_key();
  return segments;
}

JsonNode* FindJsonNode(JsonNode* start, std::u16string_view path) {
  return Walk(start, path, FindStep);
}

JsonNode* MakeJsonNode(JsonNode* start, std::u16string_view path) {
  return Walk(start, path, MakeStep);
}

}  // namespace xinghe
