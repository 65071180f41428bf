#include "platform/code_pages.h"

#include <windows.h>

namespace xinghe {
namespace {

constexpr UINT kGbk = 936;

std::u16string Decode(UINT code_page, std::string_view text) {
  std::u16string result(text.size(), u'\0');
  result.resize(MultiByteToWideChar(code_page, 0, text.data(), text.size(),
                                    reinterpret_cast<wchar_t*>(result.data()), result.size()));
  return result;
}

// `used_default`, where given, tells whether a character had to become the default one.
std::string Encode(UINT code_page, std::u16string_view text, DWORD flags = 0,
                   BOOL* used_default = nullptr) {
  constexpr std::size_t kLargestGrowth = 3;  // One UTF-16 unit takes up to three in UTF-8.
  std::string result(text.size() * kLargestGrowth, '\0');
  result.resize(WideCharToMultiByte(code_page, flags, reinterpret_cast<const wchar_t*>(text.data()),
                                    text.size(), result.data(), result.size(), nullptr,
                                    used_default));
  return result;
}

}  // namespace

std::u16string GbkToUtf16(std::string_view text) { return Decode(kGbk, text); }
std::string Utf16ToGbk(std::u16string_view text) { return Encode(kGbk, text); }
std::u16string Utf8ToUtf16(std::string_view text) { return Decode(CP_UTF8, text); }
std::string Utf16ToUtf8(std::u16string_view text) { return Encode(CP_UTF8, text); }

// Without best fit, a character that GBK lacks becomes the default one, which the flag reports,
// instead of a look-alike that it would not report: a 2 for a superscript two.
std::optional<std::string> Utf16ToGbkExactly(std::u16string_view text) {
  BOOL used_default = FALSE;
  std::string converted = Encode(kGbk, text, WC_NO_BEST_FIT_CHARS, &used_default);
  if (used_default || (converted.empty() && !text.empty())) return std::nullopt;
  return converted;
}

}  // namespace xinghe
