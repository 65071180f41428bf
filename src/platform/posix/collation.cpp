#include "platform/collation.h"

#include "platform/code_pages.h"

namespace xinghe {
namespace {

// GBK has the common Chinese characters in the order of their pinyin.
std::string SortKey(std::u16string text) {
  for (char16_t& unit : text) {
    if (unit >= 'A' && unit <= 'Z') unit += 'a' - 'A';
  }
  return Utf16ToGbk(text);
}

}  // namespace

int Collate(const std::u16string& first, const std::u16string& second, LetterCase letter_case) {
  const int order = SortKey(first).compare(SortKey(second));
  // Case only breaks a tie, and lower case comes first.
  return order != 0 || letter_case == LetterCase::kIgnored ? order : second.compare(first);
}

}  // namespace xinghe
