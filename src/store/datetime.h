// Date-times as the store keeps them, such as 2024年10月18日9时5分3秒.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "text/numbers.h"

namespace xinghe {

// What a missing or unreadable date-time reads as, so that every wait since then is over.
inline constexpr Datetime kEarliestDatetime = MakeDatetime(100, 1, 1);

struct DatetimeParts {
  int year, month, day, hour, minute, second;
  int weekday;  // 1 is Sunday, 7 is Saturday.
};
DatetimeParts PartsOf(Datetime time);

// Parts of the time that are 0 are left off its end.
std::string ToText(Datetime time);
// Also reads hand-written forms such as 2024-10-18 09:05:03.
Datetime ToDatetime(std::string_view text);

enum class TimeUnit { kSeconds = 1, kMinutes = 60 };

// The whole units from `earlier` to `later`. If `earlier` is really the later one, the result is
// negative and counts only the units that the gap exceeds.
Number DatetimeDifference(Datetime later, Datetime earlier, TimeUnit unit = TimeUnit::kSeconds);

}  // namespace xinghe
