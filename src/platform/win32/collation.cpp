#include "platform/collation.h"

#include <windows.h>

namespace xinghe {

int Collate(const std::u16string& first, const std::u16string& second, LetterCase letter_case) {
  const auto compare = letter_case == LetterCase::kIgnored ? lstrcmpiW : lstrcmpW;
  return compare(reinterpret_cast<const wchar_t*>(first.c_str()),
                 reinterpret_cast<const wchar_t*>(second.c_str()));
}

}  // namespace xinghe
