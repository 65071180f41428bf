/*
 * Writes a Datetime as Chinese text, reads such text back, and counts the units between two times.
 * Reading takes the parts off the front one by one, from year to second, and judges them together
 * only at the end.
 */
#include "store/datetime.h"

#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

namespace chrono = std::chrono;

// Takes up to `most_digits` digits off `text`, and then one of the `separators` if it follows.
int TakePart(std::string_view& text, int most_digits, std::string_view separators) {
  int value = 0;
  // Digits past the limit stay for the next part, so 20241018 reads as 2024, 10 and 18.
  for (; most_digits > 0 && IsAllDigits(text.substr(0, 1)); --most_digits) {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
  }
  if (text.empty()) return value;
  // A separator such as 年 has two bytes in GBK and must go whole.
  const std::string_view next = text.substr(0, CharacterSize(text, 0));
  if (Contains(separators, next)) text.remove_prefix(next.size());
  return value;
}

}  // namespace

DatetimeParts PartsOf(Datetime time) {
  // Rounds down, so that a time before 1970 still falls into its own day.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return {.year = int{date.year()},
          .month = static_cast<int>(unsigned{date.month()}),
          .day = static_cast<int>(unsigned{date.day()}),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count()),
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding()) + 1};
}

std::string ToText(Datetime time) {
  const DatetimeParts parts = PartsOf(time);
  std::string text = Join(parts.year, "年", parts.month, "月", parts.day, "日");
  // A zero before a later part stays: 9:00:03 gives 9时0分3秒.
  if (parts.hour || parts.minute || parts.second) text += Join(parts.hour, "时");
  if (parts.minute || parts.second) text += Join(parts.minute, "分");
  if (parts.second) text += Join(parts.second, "秒");
  return text;
}

Datetime ToDatetime(std::string_view text) {
  const std::string folded = FoldFullWidth(text);
  std::string_view rest = folded;
  const int year = TakePart(rest, 4, "/-:.年");
  const int month = TakePart(rest, 2, "/-:.月");
  const int day = TakePart(rest, 2, " /-:.日");
  const int hour = TakePart(rest, 2, "/-:.时");
  const int minute = TakePart(rest, 2, "/-:.分");
  const int second = TakePart(rest, 2, "");

  // A missing month or day has become 0 and fails here; a missing clock part counts as 0.
  const bool is_valid = (rest.empty() || rest.starts_with("秒")) && year >= 100 &&
                        (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 &&
                        second < 60;
  return is_valid ? MakeDatetime(year, month, day, hour, minute, second) : kEarliestDatetime;
}

Number DatetimeDifference(Datetime later, Datetime earlier, TimeUnit unit) {
  const Number seconds = (later - earlier).count();
  // The shift keeps a unit that is just reached from counting: -60 seconds give 0 minutes, -61
  // give -1.
  return (seconds < 0 ? seconds + 1 : seconds) / static_cast<Number>(unit);
}

}  // namespace xinghe
