// The wall clock.
#pragma once

#include <chrono>

namespace xinghe {

// A local calendar date and time, to the second.
using Datetime = std::chrono::local_seconds;

constexpr Datetime MakeDatetime(int year, unsigned month, unsigned day, int hour = 0,
                                int minute = 0, int second = 0) {
  namespace chrono = std::chrono;
  return chrono::local_days(chrono::year(year) / chrono::month(month) / chrono::day(day)) +
         chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Datetime now() = 0;
};

class SystemClock final : public Clock {
 public:
  Datetime now() override;
};

}  // namespace xinghe
