// Between the plugin's GBK texts and the wide ones of the Windows API.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_pages.h"

namespace xinghe {

inline std::wstring ToWide(std::string_view text) {
  const std::u16string units = GbkToUtf16(text);
  return {units.begin(), units.end()};
}

inline std::string FromWide(std::wstring_view text) {
  return Utf16ToGbk(std::u16string(text.begin(), text.end()));
}

// For what the owner gave, which may hold characters that GBK cannot.
inline GbkConversion FromWideExactly(std::wstring_view text) {
  return ConvertToGbk(std::u16string(text.begin(), text.end()));
}

}  // namespace xinghe
