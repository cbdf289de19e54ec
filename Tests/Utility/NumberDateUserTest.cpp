/*
 * Checks the number-text helpers, the time-zone and date-record conversions, and the user-group
 * checks against fixed expected values. The time-zone cases set TZ through ScopedEnvironment, one
 * case per loop pass, so every case is restored before the next begins. The group tests read the
 * real user database: root's primary group, and the group of the user who is logged in.
 */
#include <grp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "DateTimeHelpers.h"
#include "NumberText.h"
#include "System/SystemInfo.h"
#include "System/UserDatabase.h"
#include "TestSupport.h"
#include "UserGroups.h"

namespace {

using qrk::test::ScopedEnvironment;

// The buffer is filled with '#' first, so any byte written at or past c.size shows up. The answer
// points at the digits, which end at the NUL in the buffer's last slot. 12345678 needs 8 digits
// plus a NUL, 9 bytes, so with size 8 the result is empty.
TEST(NumberText, ItoaWritesRightAligned) {
  struct Case {
    int value;
    int size;
    std::string expected;
  } cases[] = {
      {0, 8, ""},
      {7, 8, "7"},
      {1234567, 8, "1234567"},
      {12345678, 8, ""},  // does not fit with its NUL
      {-5, 8, ""},
      {INT_MAX, 11, "2147483647"},
      {42, 1, ""},
  };
  for (const Case& c : cases) {
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    const char* first = itoa(c.value, buffer, c.size);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, c.expected) << c.value;
    // Even when nothing fits, the last slot still receives the terminating NUL.
    EXPECT_EQ(buffer[c.size - 1], '\0');
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer for " << c.value;
  }
  // A zero size or a null buffer gives nullptr rather than an empty string.
  char buffer[4];
  EXPECT_EQ(itoa(1, buffer, 0), nullptr);
  EXPECT_EQ(itoa(1, nullptr, 4), nullptr);
}

// The value counts tenths: 123 becomes "12.3" and -5 becomes "-0.5". INT_MIN shows that the sign
// is handled without overflow. 12345 would be "1234.5", but with size 4 only 3 characters and the
// NUL fit, giving "123".
TEST(NumberText, TenthsAsText) {
  struct Case {
    int value;
    int size;
    std::string expected;
  } cases[] = {
      {123, 16, "12.3"}, {5, 16, "0.5"},      {0, 16, "0.0"},
      {-5, 16, "-0.5"},  {-123, 16, "-12.3"}, {INT_MIN, 16, "-214748364.8"},
      {12345, 4, "123"},
  };
  for (const Case& c : cases) {
    char out[16];
    ConvertIntToFloatStr(c.value, out, c.size);
    EXPECT_EQ(std::string(out), c.expected) << c.value;
  }
}

// The point index is 1-based: "12.3" gives 3. With no point it is the length plus one, so "123"
// gives 4 and "" gives 1. Integer length counts the minus sign, so INT_MIN has 10 digits plus the
// sign, 11.
TEST(NumberText, PointsAndLengths) {
  EXPECT_EQ(GetStringPointCount("1.2.3"), 2);
  EXPECT_EQ(GetStringPointCount(""), 0);
  EXPECT_EQ(GetStringPointIndex("12.3"), 3);
  EXPECT_EQ(GetStringPointIndex(".5"), 1);
  EXPECT_EQ(GetStringPointIndex("123"), 4);
  EXPECT_EQ(GetStringPointIndex(""), 1);

  EXPECT_EQ(GetIntegerLength(0), 1);
  EXPECT_EQ(GetIntegerLength(-7), 2);
  EXPECT_EQ(GetIntegerLength(100), 3);
  EXPECT_EQ(GetIntegerLength(INT_MIN), 11);
}

// The strings sort by the number they hold. " 7" with its leading space sorts like 7, and "abc"
// lands between -1 and 2. "99999999999" exceeds int yet still sorts last. The comparison answers
// exactly 1, not just a positive value.
TEST(NumberText, NumCompareSortsByValue) {
  std::vector<std::string> pages = {"10", "2", " 7", "-1", "100", "abc", "99999999999"};
  std::sort(pages.begin(), pages.end(),
            [](const std::string& a, const std::string& b) { return numCompare(a, b, nullptr) < 0; });
  EXPECT_EQ(pages, (std::vector<std::string>{"-1", "abc", "2", " 7", "10", "100", "99999999999"}));
  EXPECT_EQ(numCompare("5", "05", nullptr), 0);
  EXPECT_EQ(numCompare("6", "5", nullptr), 1);
}

// The answer is always the zone's standard offset as ±HHMM, whatever daylight saving is doing at
// the time the test runs.
TEST(DateTime, TimeZoneStringIsTheStandardOffset) {
  struct Case {
    const char* zone;
    const char* expected;
  } cases[] = {
      {"Asia/Tokyo", "+0900"},
      {"Asia/Kolkata", "+0530"},
      {"America/St_Johns", "-0330"},  // -0230 while daylight saving is in force
      {"Pacific/Honolulu", "-1000"},
      {"UTC", "+0000"},
      {"Europe/Berlin", "+0100"},
      {"Australia/Sydney", "+1000"},
      // Daylight saving in force all year: the standard offset is still -0500.
      {"EST5EDT4,0/0,J365/25", "-0500"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment tz("TZ", c.zone);
    EXPECT_EQ(GetActualTimeZoneString(), c.expected) << c.zone;
  }
}

// The shift is in seconds and is 0 for zones without daylight saving; Lord Howe moves by only half
// an hour, 1800.
TEST(DateTime, DaylightSavingShift) {
  struct Case {
    const char* zone;
    int seconds;
  } cases[] = {
      {"Asia/Tokyo", 0}, {"Europe/Berlin", 3600}, {"Australia/Sydney", 3600}, {"Australia/Lord_Howe", 1800}, {"UTC", 0},
  };
  for (const Case& c : cases) {
    ScopedEnvironment tz("TZ", c.zone);
    EXPECT_EQ(GetActualDSTSecondOffset(), c.seconds) << c.zone;
  }
}

// Only hour and minute are set, so the round trip must keep them through zones with whole- and
// half-hour offsets.
TEST(DateTime, ClockRecordsRoundTripThroughDates) {
  for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/St_Johns", "Australia/Sydney"}) {
    ScopedEnvironment tz("TZ", zone);
    for (const auto& [hour, minute] : std::vector<std::pair<int16_t, int16_t>>{{0, 0}, {10, 30}, {23, 59}}) {
      LongDateRec record = {};
      record.hour = hour;
      record.minute = minute;
      platform::Date date;
      ASSERT_EQ(ConvertLongDateToNSDate(&record, &date), 0);
      LongDateRec back = {};
      ASSERT_EQ(ConvertNSDateToLongDate(&date, &back), 0);
      EXPECT_EQ(back.hour, hour) << zone;
      EXPECT_EQ(back.minute, minute) << zone;
    }
  }
  // A record whose date fields are all zero converts to 2001-01-01 in local time, shown here with
  // Tokyo's +0900 offset.
  ScopedEnvironment tz("TZ", "Asia/Tokyo");
  LongDateRec record = {};
  record.hour = 9;
  record.minute = 5;
  platform::Date date;
  ASSERT_EQ(ConvertLongDateToNSDate(&record, &date), 0);
  EXPECT_EQ(date.description(), "2001-01-01 09:05:00 +0900");
}

// An hour of 24, a negative minute, and a null record or null output all give -50.
TEST(DateTime, BadRecordsAreRefused) {
  platform::Date date;
  LongDateRec record = {};
  record.hour = 24;
  EXPECT_EQ(ConvertLongDateToNSDate(&record, &date), -50);
  record.hour = 1;
  record.minute = -1;
  EXPECT_EQ(ConvertLongDateToNSDate(&record, &date), -50);
  EXPECT_EQ(ConvertLongDateToNSDate(nullptr, &date), -50);
  EXPECT_EQ(ConvertNSDateToLongDate(&date, nullptr), -50);
}

// Answers an empty string when the user is unknown or the primary group id has no group entry.
std::string PrimaryGroupName(const std::string& user) {
  const auto record = platform::FindUser(user);
  if (!record) return {};
  const group* entry = getgrgid(record->primaryGroup);
  return entry != nullptr ? entry->gr_name : std::string();
}

// An unknown user prints exactly this line on standard error and answers 0. Null arguments answer
// 0 and print nothing.
TEST(UserGroups, PrimaryGroupAndUnknownUsers) {
  EXPECT_EQ(CheckUserGroups("root", PrimaryGroupName("root").c_str()), 1);
  EXPECT_EQ(CheckUserGroups("root", "no-such-group-qrk"), 0);

  testing::internal::CaptureStderr();
  EXPECT_EQ(CheckUserGroups("no-such-user-qrk", "root"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "groups: no such user.\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(CheckUserGroups(nullptr, "root"), 0);
  EXPECT_EQ(CheckUserGroups("root", nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The logged-in user's own primary group counts as an administrator group for IsUserAdmin.
TEST(UserGroups, AdministratorTestUsesTheLoggedInUser) {
  const std::string user = platform::LoginName();
  const std::string ownGroup = PrimaryGroupName(user);
  ASSERT_FALSE(ownGroup.empty()) << user;
  EXPECT_TRUE(IsUserAdmin(ownGroup.c_str()));
  EXPECT_FALSE(IsUserAdmin("no-such-group-qrk"));
  EXPECT_STREQ(kAdminGroupName, "admin");
}

}  // namespace
