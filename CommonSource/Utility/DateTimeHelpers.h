// The delayed-print clock's conversions between its date record and a date,
// and the local time zone's offsets.
#pragma once

#include <cstdint>
#include <string>

#include "Toolkit/Date.h"

// The date record of the clock control: fourteen signed 16-bit fields, of
// which only the hour and the minute are used.
struct LongDateRec {
  int16_t era;
  int16_t year;
  int16_t month;
  int16_t day;
  int16_t hour;
  int16_t minute;
  int16_t second;
  int16_t dayOfWeek;
  int16_t dayOfYear;
  int16_t weekOfYear;
  int16_t pm;
  int16_t res1;
  int16_t res2;
  int16_t res3;
};
static_assert(sizeof(LongDateRec) == 28);

// The daylight saving shift of the local time zone: the absolute difference
// in seconds between its offsets on 2005-07-01 12:00 and 2005-01-01 12:00
// UTC.
int GetActualDSTSecondOffset();

// The local standard-time offset (daylight saving removed when in force)
// as a sign and four digits hhmm: "+0900", "+0530", "-0330", "-1000",
// "+0000".
std::string GetActualTimeZoneString();

// The date with the record's hour and minute on 2001-01-01, local time.
// Answers 0, or -50 for a missing argument or an hour or minute out of range.
int ConvertLongDateToNSDate(const LongDateRec* date, platform::Date* out);

// Takes the hour and minute of the date's local text form into the record.
// Answers 0, or -50 for a missing argument.
int ConvertNSDateToLongDate(const platform::Date* date, LongDateRec* record);
