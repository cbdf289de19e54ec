// Dates: the text form that the delayed-print clock reads and writes, in the
// local time zone.
#include <gtest/gtest.h>

#include <ctime>

#include "TestSupport.h"
#include "Toolkit/Date.h"

namespace platform {
namespace {

// Each test may change TZ, so TearDown rereads the zone and later tests run in the process's own
// zone again.
class DateTest : public ::testing::Test {
 protected:
  void TearDown() override { ::tzset(); }  // the zone variable is put back by then
};

TEST_F(DateTest, TextFormIsReadAndWrittenInTheLocalZone) {
  // Worked case: under EST5, 02:15 at +0000 is five hours earlier in local time, so the day rolls
  // back to 2000-12-31 21:15 -0500.
  struct Case {
    const char* zone;
    const char* text;
    const char* described;
  } cases[] = {
      {"UTC0", "2001-01-01 10:30:00 +0900", "2001-01-01 01:30:00 +0000"},
      {"JST-9", "2001-01-01 10:30:00 +0900", "2001-01-01 10:30:00 +0900"},
      {"IST-5:30", "2001-01-01 00:00:00 +0000", "2001-01-01 05:30:00 +0530"},
      {"EST5", "2001-01-01 02:15:00 +0000", "2000-12-31 21:15:00 -0500"},
  };
  for (const auto& c : cases) {
    // TZ holds only for this iteration, and tzset makes the C library take it up before the text
    // is parsed and described.
    qrk::test::ScopedEnvironment zone("TZ", c.zone);
    ::tzset();
    auto date = Date::dateWithString(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->description(), c.described) << c.zone;
    // Round trip: the described text must parse back to an equal date.
    EXPECT_EQ(Date::dateWithString(date->description()), date) << c.zone;
  }
}

TEST_F(DateTest, MalformedTextIsRefused) {
  // Refused in turn: no offset, month 13, 30 February, hour 24, a sign other than + or -, 60
  // offset minutes, and a T separator.
  for (const char* text : {"", "2001-01-01 10:30:00", "2001-13-01 10:30:00 +0900", "2001-02-30 10:30:00 +0900",
                           "2001-01-01 24:00:00 +0900", "2001-01-01 10:30:00 *0900", "2001-01-01 10:30:00 +0960",
                           "2001-01-01T10:30:00 +0900"}) {
    EXPECT_FALSE(Date::dateWithString(text)) << text;
  }
}

}  // namespace
}  // namespace platform
