#include "host/json/json_path.h"

#include <utility>

#include "platform/code_pages.h"
#include "text/gbk.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

constexpr std::u16string_view kSpecialCharacters = u".[]\\";

std::int64_t ReadIndex(std::u16string_view inside_brackets) {
  if (inside_brackets.empty()) return -1;
  const std::string text = Utf16ToGbk(inside_brackets);
  return text.starts_with('-') || IsAllDigits(text.substr(0, 1)) ? ToInt64(text) : 0;
}

JsonNode* Step(const JsonNode& node, const JsonSegment& segment) {
  if (const auto* key = std::get_if<std::u16string>(&segment)) return node.FindMember(*key);
  const std::int64_t index = std::get<std::int64_t>(segment);
  if (index < 0 || index >= std::ssize(node.children())) return nullptr;
  return node.children()[static_cast<std::size_t>(index)].get();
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
  JsonNode* node = start;
  for (const JsonSegment& segment : ParseJsonPath(path)) {
    if (node) node = Step(*node, segment);
  }
  return node;
}

}  // namespace xinghe
