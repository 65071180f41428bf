#include "platform/code_pages.h"

namespace xinghe {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool HasCharacter(std::u16string_view text, std::u16string_view character) {
  for (std::u16string_view rest = text; !rest.empty();) {
    const std::u16string_view next = FirstCharacter(rest);
    if (next == character) return true;
    rest.remove_prefix(next.size());
  }
  return false;
}

}  // namespace

std::u16string_view FirstCharacter(std::u16string_view text) {
  const bool is_pair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
  return text.substr(0, is_pair ? 2 : 1);
}

GbkConversion ConvertToGbk(std::u16string_view text) {
  if (auto converted = Utf16ToGbkExactly(text)) return {.text = std::move(*converted)};

  GbkConversion failed;
  for (std::u16string_view rest = text; !rest.empty();) {
    const std::u16string_view character = FirstCharacter(rest);
    if (!Utf16ToGbkExactly(character) && !HasCharacter(failed.unconvertible, character)) {
      failed.unconvertible += character;
    }
    rest.remove_prefix(character.size());
  }
  return failed;
}

}  // namespace xinghe
