/*
 * Pins the text form of a datetime in both directions, what unreadable text becomes, and how
 * differences round.
 */
#include "store/datetime.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

TEST(Datetime, IsWrittenWithoutTrailingZerosAndReadBack) {
  const std::pair<Datetime, const char*> cases[] = {
      {MakeDatetime(2024, 10, 18, 9, 5, 3), "2024年10月18日9时5分3秒"},
      {MakeDatetime(2024, 10, 18, 9, 5), "2024年10月18日9时5分"},
      {MakeDatetime(2024, 10, 18, 9), "2024年10月18日9时"},
      {MakeDatetime(2024, 2, 29), "2024年2月29日"},
      {MakeDatetime(100, 1, 1, 0, 0, 5), "100年1月1日0时0分5秒"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(ToText(time), text);
    EXPECT_EQ(ToDatetime(text), time) << text;
  }
  // Reading is looser than writing: full-width digits, dashes, padded zeros and fourteen bare
  // digits all give the first case.
  EXPECT_EQ(ToDatetime("２０２４-10-18 09:05:03"), cases[0].first);
  EXPECT_EQ(ToDatetime("20241018090503"), cases[0].first);
  // This day is a Sunday, so weekdays count from 1 at Sunday.
  EXPECT_EQ(PartsOf(MakeDatetime(2024, 10, 20)).weekday, 1);
}

TEST(Datetime, AnUnreadableOneIsLongAgo) {
  for (const char* text : {"", "无", "2023年2月29日", "99年1月1日", "2024年13月1日",
                           "2024年1月1日24时", "2024-1-1 1:1:1 pm"}) {
    EXPECT_EQ(ToDatetime(text), kEarliestDatetime) << text;
  }
}

TEST(Datetime, DifferencesCountWholeUnits) {
  const Datetime start = MakeDatetime(2024, 12, 31, 23, 58),
                 end = MakeDatetime(2025, 1, 1, 0, 3, 59);
  // From 23:58:00 to 0:03:59 is 5 minutes 59 seconds. Minutes are cut toward zero, which gives 5,
  // and -5 rather than -6 in reverse.
  EXPECT_EQ(DatetimeDifference(end, start), 359);
  EXPECT_EQ(DatetimeDifference(end, start, TimeUnit::kMinutes), 5);
  EXPECT_EQ(DatetimeDifference(start, end, TimeUnit::kMinutes), -5);
  EXPECT_GT(DatetimeDifference(end, kEarliestDatetime), 60'000'000'000);
}

}  // namespace
}  // namespace xinghe
