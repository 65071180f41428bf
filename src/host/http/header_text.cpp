#include "host/http/header_text.h"

#include <algorithm>

#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

std::vector<std::string_view> SplitHeaderLines(std::string_view headers) {
  return Split(headers, "\r\n");
}

std::optional<HttpHeader> ParseHeaderLine(std::string_view line) {
  const auto halves = SplitAtFirst(line, ":");
  if (!halves) return std::nullopt;
  return HttpHeader{.name = std::string(TrimHeaderSpaces(halves->before)),
                    .value = std::string(TrimHeaderSpaces(halves->after))};
}

std::vector<std::string_view> FindHeaderValues(std::string_view headers, std::string_view name) {
  std::vector<std::string_view> values;
  for (const std::string_view line : SplitHeaderLines(headers)) {
    const auto halves = SplitAtFirst(line, ":");
    if (halves && halves->before.size() == name.size() &&
        Find(halves->before, name, 0, LetterCase::kIgnored) == 0) {
      values.push_back(halves->after);
    }
  }
  return values;
}

std::string NormaliseHeaderNames(std::string_view headers) {
  std::vector<std::string> lines;
  for (const std::string_view original : SplitHeaderLines(headers)) {
    const std::size_t colon = Find(original, ":");
    if (colon == kNotFound) continue;
    std::string& line = lines.emplace_back(original);
    for (std::size_t i = 0; i < colon; ++i) {
      const bool begins_word = i == 0 || line[i - 1] == '-';
      if (begins_word && line[i] >= 'a' && line[i] <= 'z') line[i] -= 'a' - 'A';
    }
  }
  return JoinWith("\r\n", lines);
}

std::string_view TrimHeaderSpaces(std::string_view text) {
  std::size_t begin = text.size(), end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::string_view character = text.substr(offset, CharacterSize(text, offset));
    if (character != " " && character != "　") {
      begin = std::min(begin, offset);
      end = offset + character.size();
    }
    offset += character.size();
  }
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace xinghe
