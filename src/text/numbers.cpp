/*
 * Reads, writes and combines numbers with overflow always detected in the integer arithmetic.
 * ReadNumber does one pass and reports the value, whether digits were seen and whether they
 * fitted; the integer readers differ only in which of these they heed. The capped functions choose
 * a limit from the signs of their operands.
 */
#include "text/numbers.h"

#include <charconv>
#include <limits>

#include "text/edit.h"

namespace xinghe {
namespace {

constexpr Number kLargest = std::numeric_limits<Number>::max();
constexpr Number kSmallest = std::numeric_limits<Number>::min();

struct Reading {
  Number value = 0;
  bool has_digits = false;
  bool fits = true;
};

Reading ReadNumber(std::string_view unfolded) {
  const std::string text = FoldFullWidth(unfolded);
  std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
  // Blank text has no digits but still "fits", so it is not taken for an oversized number.
  if (i == std::string::npos) return {};
  const int sign = text[i] == '-' ? -1 : 1;
  if (text[i] == '-' || text[i] == '+') ++i;

  Reading reading;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    reading.has_digits = true;
    // The builtins store the wrapped result even on overflow, and `fits` stays false once cleared.
    reading.fits &= !__builtin_mul_overflow(reading.value, 10, &reading.value);
    // Digits are added with their sign, so the smallest Number, whose magnitude exceeds the
    // largest, is read without overflow.
    reading.fits &= !__builtin_add_overflow(reading.value, sign * (text[i] - '0'), &reading.value);
  }
  return reading;
}

}  // namespace

Number ToInt64(std::string_view text) { return ReadNumber(text).value; }

// Keeps the low 32 bits: 4294967297 gives 1.
std::int32_t ToInt(std::string_view text) { return static_cast<std::int32_t>(ToInt64(text)); }

double ToDouble(std::string_view text) {
  text = TrimWhiteSpace(text);
  const double sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  // Keeps out a second sign, and the "inf" and "nan" that from_chars would accept.
  if (!text.starts_with('.') && !IsAllDigits(text.substr(0, 1))) return 0;
  double magnitude = 0;
  // On failure `magnitude` stays 0, as for a lone "." or for "1e999".
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return sign * magnitude;
}

std::optional<Number> ParseNumber(std::string_view text) {
  const Reading reading = ReadNumber(text);
  if (!reading.has_digits || !reading.fits) return std::nullopt;
  return reading.value;
}

Number ToAmount(std::string_view text) { return ParseNumber(text).value_or(0); }

bool IsOversizedNumber(std::string_view text) { return !ReadNumber(text).fits; }

std::string ToText(bool truth) { return truth ? "真" : "假"; }

std::string ToText(double number) {
  char digits[32];
  const auto end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, 13);
  std::string text(digits, end.ptr);
  const std::size_t exponent = text.find('e');
  // to_chars writes at least two exponent digits; "1e+20" becomes "1e+020".
  if (exponent != std::string::npos && text.size() - exponent == 4) text.insert(exponent + 2, "0");
  return text;
}

std::optional<Number> CheckedAdd(Number a, Number b) {
  Number sum;
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}

std::optional<Number> CheckedMultiply(Number a, Number b) {
  Number product;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}

Number CappedAdd(Number a, Number b) {
  // A sum overflows only when both operands have the same sign, so that of `b` tells the
  // direction.
  return CheckedAdd(a, b).value_or(b > 0 ? kLargest : kSmallest);
}

Number CappedSubtract(Number a, Number b) {
  Number difference;
  // A difference overflows only when the signs differ: subtracting a negative number goes past the
  // top.
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kLargest : kSmallest;
  return difference;
}

Number CappedMultiply(Number a, Number b) {
  return CheckedMultiply(a, b).value_or((a < 0) == (b < 0) ? kLargest : kSmallest);
}

}  // namespace xinghe
