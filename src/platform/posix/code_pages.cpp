#include "platform/code_pages.h"

#include <iconv.h>

#include <optional>
#include <stdexcept>

namespace xinghe {
namespace {

constexpr char kUtf16[] = "UTF-16LE";

template <typename From, typename To>
class Converter {
 public:
  Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter");
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(descriptor_); }

  // With `replacement` for each unit that cannot be converted; without, nothing if one cannot.
  std::optional<std::basic_string<To>> Convert(std::basic_string_view<From> text,
                                               std::optional<To> replacement) {
    constexpr std::size_t kLargestGrowth = 3;  // One UTF-16 unit takes up to three in UTF-8.
    std::basic_string<To> result(text.size() * kLargestGrowth, To{});
    auto* input = reinterpret_cast<char*>(const_cast<From*>(text.data()));
    auto* output = reinterpret_cast<char*>(result.data());
    std::size_t input_left = text.size() * sizeof(From);
    std::size_t output_left = result.size() * sizeof(To);
    while (input_left > 0) {
      iconv(descriptor_, &input, &input_left, &output, &output_left);
      if (input_left == 0) break;
      if (!replacement) return std::nullopt;
      *reinterpret_cast<To*>(output) = *replacement;
      input += sizeof(From);
      input_left -= sizeof(From);
      output += sizeof(To);
      output_left -= sizeof(To);
    }
    result.resize(result.size() - output_left / sizeof(To));
    return result;
  }

 private:
  iconv_t descriptor_;
};

// Opening a converter loads a library, so each thread keeps its own open.

Converter<char16_t, char>& GbkEncoder() {
  thread_local Converter<char16_t, char> converter(kUtf16, "GBK");
  return converter;
}

}  // namespace

std::u16string GbkToUtf16(std::string_view text) {
  thread_local Converter<char, char16_t> converter("GBK", kUtf16);
  return *converter.Convert(text, u'?');
}

std::string Utf16ToGbk(std::u16string_view text) { return *GbkEncoder().Convert(text, '?'); }

// This GBK has no private-use characters, and the Windows code page has 2,150: 1,894 fill GBK's
// user-defined areas (AAA1 to AFFE, F8A1 to FEFE and A140 to A7A0), and 256 stand at other codes,
// in the rows of symbols A2 to A9, at D7FA to D7FE and FE50 to FEA0, and as the single byte FF.
// So this refuses them where Windows stores them. No owner types them.
std::optional<std::string> Utf16ToGbkExactly(std::u16string_view text) {
  return GbkEncoder().Convert(text, std::nullopt);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  thread_local Converter<char, char16_t> converter("UTF-8", kUtf16);
  return *converter.Convert(text, u'?');
}

std::string Utf16ToUtf8(std::u16string_view text) {
  thread_local Converter<char16_t, char> converter(kUtf16, "UTF-8");
  return *converter.Convert(text, '?');
}

}  // namespace xinghe
