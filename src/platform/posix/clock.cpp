#include "platform/clock.h"

#include <ctime>

namespace xinghe {

Datetime SystemClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm time{};
  localtime_r(&seconds, &time);
  return MakeDatetime(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                      time.tm_sec);
}

}  // namespace xinghe
