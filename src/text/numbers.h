// Numbers as the game reads, computes and writes them: 64 bits wide, and never wrapping around.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xinghe {

using Number = std::int64_t;

// The lenient reading of a stored number: full-width forms are folded, white space is skipped,
// then come an optional sign and the digits up to the first other character. No digits give 0;
// too many wrap around.
Number ToInt64(std::string_view text);
std::int32_t ToInt(std::string_view text);
// White space, a sign, then the longest decimal number, with point and exponent; else 0.
double ToDouble(std::string_view text);

// The same reading for what a player types: nothing when there are no digits or too many.
std::optional<Number> ParseNumber(std::string_view text);
// A typed amount. One that is no number or does not fit reads as 0, which every command refuses.
Number ToAmount(std::string_view text);
// Whether the text is a number with too many digits, as opposed to no number at all.
bool IsOversizedNumber(std::string_view text);

std::string ToText(std::integral auto number) { return std::to_string(number); }
std::string ToText(bool truth);     // "真" or "假".
std::string ToText(double number);  // 13 significant digits, at least three in an exponent.

// For a command that can refuse: nothing when the result does not fit.
std::optional<Number> CheckedAdd(Number a, Number b);
std::optional<Number> CheckedMultiply(Number a, Number b);

// For everything else that involves a stored number: the result stops at the limits.
Number CappedAdd(Number a, Number b);
Number CappedSubtract(Number a, Number b);
Number CappedMultiply(Number a, Number b);

}  // namespace xinghe
