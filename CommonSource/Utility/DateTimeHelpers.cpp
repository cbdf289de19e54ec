// Time zone offsets and the clock's date conversions on the system's time
// zone database (TZ and /usr/share/zoneinfo).
#include "DateTimeHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Printing/PrintStatus.h"

namespace {

long OffsetAt(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_gmtoff;
}

// 2005-mm-01 12:00:00 UTC.
std::time_t Noon2005(int month) {
  std::tm utc{};
  utc.tm_year = 2005 - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = 1;
  utc.tm_hour = 12;
  return timegm(&utc);
}

}  // namespace

int GetActualDSTSecondOffset() {
  tzset();
  return static_cast<int>(std::labs(OffsetAt(Noon2005(7)) - OffsetAt(Noon2005(1))));
}

std::string GetActualTimeZoneString() {
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // While daylight saving is in force, `timezone` (seconds west of UTC)
  // holds the zone's current standard offset.
  const long standard = local.tm_isdst > 0 ? -timezone : local.tm_gmtoff;
  const long value = standard / 3600 * 100 + standard % 3600 / 60;
  char text[24];
  std::snprintf(text, sizeof text, "%c%04ld", value < 0 ? '-' : '+', std::labs(value));
  return text;
}

int ConvertLongDateToNSDate(const LongDateRec* date, platform::Date* out) {
  if (date == nullptr || out == nullptr) return platform::kPMInvalidParameter;
  if (date->hour < 0 || date->hour > 23 || date->minute < 0 || date->minute > 59) return platform::kPMInvalidParameter;
  // Read as a local wall-clock time, so that the date's local text form
  // shows the same hour and minute in any zone, with or without daylight
  // saving on that day.
  tzset();
  std::tm local{};
  local.tm_year = 2001 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 1;
  local.tm_hour = date->hour;
  local.tm_min = date->minute;
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  if (moment == static_cast<std::time_t>(-1)) return platform::kPMInvalidParameter;
  *out = platform::Date(platform::Date::Clock::from_time_t(moment));
  return 0;
}

int ConvertNSDateToLongDate(const platform::Date* date, LongDateRec* record) {
  if (date == nullptr || record == nullptr) return platform::kPMInvalidParameter;
  // "YYYY-MM-DD HH:MM:SS +HHMM": the hour at 11 and 12, the minute at 14
  // and 15.
  const std::string text = date->description();
  if (text.size() < 16) return platform::kPMInvalidParameter;
  record->hour = static_cast<int16_t>((text[11] - '0') * 10 + (text[12] - '0'));
  record->minute = static_cast<int16_t>((text[14] - '0') * 10 + (text[15] - '0'));
  return 0;
}
