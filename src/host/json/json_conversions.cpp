#include "host/json/json_conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "text/gbk.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

using enum JsonKind;

// Unlike in chat, a full-width digit is no digit here.
std::string AsciiBeginning(std::u16string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char16_t unit) { return unit > 0x7F; })};
}

std::int64_t WholePart(double number) {
  const bool fits = std::abs(number) < 0x1p63;
  return fits ? static_cast<std::int64_t>(number) : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

bool JsonAsBool(const JsonNode& node) {
  return node.kind() == kDouble ? std::abs(node.real()) > 0.0000001 : node.integer() != 0;
}

double JsonAsDouble(const JsonNode& node) {
  if (node.kind() == kText) return ToDouble(AsciiBeginning(node.text()));
  return node.kind() == kDouble ? node.real() : static_cast<double>(node.integer());
}

std::int64_t JsonAsInt64(const JsonNode& node) {
  if (node.kind() == kText) return ToInt64(AsciiBeginning(node.text()));
  return node.kind() == kDouble ? WholePart(node.real()) : node.integer();
}

std::int32_t JsonAsInt(const JsonNode& node) {
  return static_cast<std::int32_t>(node.kind() == kText ? ReadBareInteger(node.text())
                                                        : JsonAsInt64(node));
}

std::int64_t ReadBareInteger(std::u16string_view text) {
  const std::string ascii = AsciiBeginning(text);
  return ascii.starts_with('-') || IsAllDigits(ascii.substr(0, 1)) ? ToInt64(ascii) : 0;
}

}  // namespace xinghe
