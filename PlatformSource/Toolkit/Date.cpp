// Text form of dates.
#include "Toolkit/Date.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::optional<Date> Date::dateWithString(std::string_view text) {
  // Fixed layout: 25 characters.
  if (text.size() != 25) return std::nullopt;
  std::string copy(text);
  int year, month, day, hour, minute, second, zone;
  char sign;
  int consumed = 0;
  // %n records how many characters were read, so all 25 must be consumed; %n is not counted in
  // sscanf's return, hence 8.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %c%4d%n", &year, &month, &day, &hour, &minute, &second, &sign,
                  &zone, &consumed) != 8 ||
      consumed != 25 || (sign != '+' && sign != '-')) {
    return std::nullopt;
  }
  using namespace std::chrono;
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses impossible days such as February 30; a second of 60 allows a leap second, and
  // zone minutes above 59 are refused.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60 || zone % 100 > 59) return std::nullopt;
  // The sign is read separately, so zone is never negative: +0530 gives 530, that is 5 hours plus
  // 30 minutes.
  seconds offset = hours(zone / 100) + minutes(zone % 100);
  if (sign == '-') offset = -offset;
  sys_seconds local = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  // The text is local wall time, so subtracting the offset gives UTC: 12:00 at +0200 becomes 10:00
  // UTC.
  return Date(local - offset);
}

std::string Date::description() const {
  // Printed in the process's local zone, not in the offset the text was parsed with.
  std::time_t seconds = Clock::to_time_t(moment_);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
  return text;
}

}  // namespace platform
