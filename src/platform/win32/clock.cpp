#include "platform/clock.h"

#include <windows.h>

namespace xinghe {

Datetime SystemClock::now() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return MakeDatetime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

}  // namespace xinghe
