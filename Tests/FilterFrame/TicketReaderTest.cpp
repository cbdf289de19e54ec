/*
 * Tests the readers that copy one option from a job's option string into a fixed-size buffer. The
 * text readers decode slash-separated byte numbers and convert UTF-8 to ISO Latin 1, writing an
 * empty string when the value is too long or has no Latin 1 form. The integer reader gives -1 for
 * a missing key and 0 for junk. The float reader gives -1 for a missing key and ±HUGE_VALF when a
 * value overflows float. CheckTicketKey writes 0 when the key is present and 1 when it is absent.
 * The table driver runs several readers over the options taken from an argument vector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "TicketReader.h"

namespace {

std::string ReadText(const std::string& options, int size,
                     TicketReaderFunc reader = GetTicketStringConvertedToPrtLang) {
  const JobOptions list(options.c_str());
  // The buffer has 8 spare '#' bytes past the size the reader is given, so any write beyond that
  // limit shows up in the overrun check.
  std::string out(static_cast<size_t>(size) + 8, '#');
  reader(list, "key", out.data(), size);
  EXPECT_EQ(out.substr(static_cast<size_t>(size)), std::string(8, '#')) << "overrun";
  return std::string(out.c_str());
}

TEST(TicketReader, TextValues) {
  struct Case {
    std::string options;
    int size;
    std::string expected;
  } cases[] = {
      {"key=/65/66/67", 33, "ABC"},
      {"key=ABC", 33, "ABC"},
      {"key=/65//66", 33, "A"},
      {"key=/300/65", 33, ""},
      {"other=1", 33, ""},
      {"key=" + std::string(32, 'u'), 33, std::string(32, 'u')},
      {"key=" + std::string(33, 'u'), 33, ""},
      {"key=caf\xc3\xa9", 33, "caf\xe9"},
      {"key=\xe6\x97\xa5", 33, ""},
      {"key='a,b'", 33, "a,b"},
      {"key=/97/44/98", 33, "a,b"},
      // Longer than any decoding buffer: no overrun, too long for the field.
      {"key=" + std::string(40000, 'v'), 256, ""},
      {"key=" + std::string(20000, '/'), 256, ""},
  };
  for (const Case& c : cases) {
    // Only the first 60 characters of the options are printed, because some rows hold tens of
    // thousands.
    EXPECT_EQ(ReadText(c.options, c.size), c.expected) << c.options.substr(0, 60);
  }
}

TEST(TicketReader, PlainStringReaderDoesNotDecode) {
  EXPECT_EQ(ReadText("key=/65/66", 256, GetTicketString), "/65/66");
}

TEST(TicketReader, NumbersAndPresence) {
  const JobOptions options("a=42 b=-7 c=2.5 d=junk e=");
  int32_t number = 0;
  float real = 0;
  GetTicketInteger(options, "a", &number, sizeof number);
  EXPECT_EQ(number, 42);
  GetTicketInteger(options, "b", &number, sizeof number);
  EXPECT_EQ(number, -7);
  GetTicketInteger(options, "d", &number, sizeof number);
  EXPECT_EQ(number, 0);
  GetTicketInteger(options, "missing", &number, sizeof number);
  // A missing key writes -1, while an unparseable value such as "junk" writes 0.
  EXPECT_EQ(number, -1);
  GetTicketFloat(options, "c", &real, sizeof real);
  EXPECT_FLOAT_EQ(real, 2.5f);
  GetTicketFloat(options, "missing", &real, sizeof real);
  EXPECT_FLOAT_EQ(real, -1.0f);
  const JobOptions huge("big=1e300 small=-1e300");
  GetTicketFloat(huge, "big", &real, sizeof real);
  EXPECT_EQ(real, HUGE_VALF);
  GetTicketFloat(huge, "small", &real, sizeof real);
  EXPECT_EQ(real, -HUGE_VALF);
  CheckTicketKey(options, "e", &number, sizeof number);
  EXPECT_EQ(number, 0);
  CheckTicketKey(options, "missing", &number, sizeof number);
  EXPECT_EQ(number, 1);
}

TEST(TicketReader, NumberUpText) {
  EXPECT_EQ(ReadText("other=1", 10, GetNumberUpTicketString), "1");
  // A missing key gives "1", a present value gets an "N" prefix, and "123456789" cannot fit with
  // its prefix in 10 bytes, so the result is empty.
  EXPECT_EQ(ReadText("key=4", 10, GetNumberUpTicketString), "N4");
  EXPECT_EQ(ReadText("key=123456789", 10, GetNumberUpTicketString), "");
}

TEST(TicketReader, TableRowsAreReadInOrder) {
  int32_t first = 0;
  char second[8];
  int32_t absent = 0;
  const TicketDataRow table[] = {
      {"first", &first, sizeof first, GetTicketInteger},
      {"second", second, sizeof second, GetTicketStringConvertedToPrtLang},
      {"second", &absent, sizeof absent, CheckTicketKey},
  };
  char options[] = "first=3 second=/104/105";
  // The options string sits in the sixth slot, where GetTicketFromArray reads it. The arrays are
  // non-const because the argument vector holds plain char pointers.
  char* arguments[] = {nullptr, nullptr, nullptr, nullptr, nullptr, options, nullptr};
  EXPECT_EQ(GetTicketFromArray(arguments, table), 1);
  EXPECT_EQ(first, 3);
  EXPECT_STREQ(second, "hi");
  EXPECT_EQ(absent, 0);
}

}  // namespace
