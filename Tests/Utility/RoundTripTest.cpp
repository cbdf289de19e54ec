// Values written by the plug-ins' writers travel as the job's option string
// and are read back by the filter's readers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JobOptions.h"
#include "PlatformMatchers.h"
#include "Printing/CupsOptions.h"
#include "QSPEncrypt.h"
#include "TicketReader.h"
#include "TicketValueEncoding.h"
#include "TicketWriter.h"
#include "Tickets/TicketKeys.h"

namespace {

using qrk::test::Made;

constexpr uint32_t kKey = 0x5A3C96E1;

// The option string the print system would hand to the filter.
std::string OptionString(const platform::PrintSettings& settings) {
  std::string error;
  const auto options = platform::PrintSettingsToCupsOptions(settings, &error);
  EXPECT_THAT(options, Made(error));
  return options.value_or("");
}

// Writes `text` as a string value, then reads it as the filter does into a
// destination of `size` bytes.
std::string ThroughFilter(const char* key, const std::string& written, int size) {
  platform::PrintSettings settings;
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock(written.c_str(), &settings, key, false), 0);
  const JobOptions options(OptionString(settings).c_str());
  std::string destination(static_cast<size_t>(size), '#');
  GetTicketStringConvertedToPrtLang(options, key, destination.data(), size);
  return destination.substr(0, strnlen(destination.data(), destination.size()));
}

TEST(RoundTrip, StringValuesArriveAsTheFilterExpects) {
  struct Case {
    const char* key;
    int size;  // the filter's field, NUL included
    std::string text;
    std::string expected;  // ISO Latin 1 bytes
  } cases[] = {
      {JBAUserIDTextEditTicket, 33, "alice", "alice"},
      {JBAUserIDTextEditTicket, 33, "Jos\xC3\xA9", "Jos\xE9"},
      {JBAUserIDTextEditTicket, 33, "\xE5\xB1\xB1\xE7\x94\xB0", ""},  // no ISO Latin 1 form
      {DocumentNameTicketKey, 65, "Report, final", "Report, final"},
      {DocumentNameTicketKey, 65, "Anna's plan", "Anna's plan"},
      {DocumentNameTicketKey, 65, "C:\\Docs\\a.txt", "C:\\Docs\\a.txt"},
      {DocumentNameTicketKey, 65, "/home/anna/a.ps", "/home/anna/a.ps"},
      {DocumentNameTicketKey, 65, "caf\xC3\xA9, th\xC3\xA9", "caf\xE9, th\xE9"},
      {DocumentNameTicketKey, 65,
       "a\xEF\xBF\xA4"
       "b",
       "a\xA6"
       "b"},  // U+FFE4 travels as U+00A6
      {DocumentNameTicketKey, 65,
       "a,\xEF\xBF\xA4"
       "b",
       "a,\xA6"
       "b"},  // also in the byte-string form
      {DocumentNameTicketKey, 65, "/\xEF\xBF\xA4", "/\xA6"},
      {DocumentNameTicketKey, 65, "quote \"x\" = y", "quote \"x\" = y"},
      // Field limits: the longest text that fits with its NUL, and one more.
      {JBAUserIDTextEditTicket, 33, std::string(32, 'u'), std::string(32, 'u')},
      {JBAUserIDTextEditTicket, 33, std::string(33, 'u'), ""},
      {JBAUserIDTextEditTicket, 33, std::string(16, ',') + std::string(16, '\\'),
       std::string(16, ',') + std::string(16, '\\')},
      {JBAUserIDTextEditTicket, 33, "/" + std::string(32, 'u'), ""},
      {DocumentNameTicketKey, 65, std::string(63, 'd') + "\xC3\xA9", std::string(63, 'd') + "\xE9"},
      {PrintTypeMBNTicketKey, 5, "0123", "0123"},
      {PrintTypeMBNTicketKey, 5, "01234", ""},
      // The longest value a control writes: 255 bytes, all encoded.
      {SeparatorPageTicket, 100, std::string(99, ','), std::string(99, ',')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThroughFilter(c.key, EncodeTicketString(c.text), c.size), c.expected) << c.text;
  }
}

TEST(RoundTrip, IntegersArriveAsIntegers) {
  platform::PrintSettings settings;
  ASSERT_EQ(
      SetValueToSettingsWithTicketKeyAndLock(std::to_string(4).c_str(), &settings, OffsetStackingListTicket, false), 0);
  ASSERT_EQ(
      SetValueToSettingsWithTicketKeyAndLock(std::to_string(-20).c_str(), &settings, BookletMarginSwitchTicket, false),
      0);
  const JobOptions options(OptionString(settings).c_str());
  int32_t list = 0, booklet = 0, absent = 0;
  GetTicketInteger(options, OffsetStackingListTicket, &list, sizeof list);
  GetTicketInteger(options, BookletMarginSwitchTicket, &booklet, sizeof booklet);
  GetTicketInteger(options, TrimmerSwitchTicket, &absent, sizeof absent);
  EXPECT_EQ(list, 4);
  EXPECT_EQ(booklet, -20);
  EXPECT_EQ(absent, -1);
}

// What the printer does with a protected value: Base64 back to bytes, then
// the scramble again.
std::string Unprotect(const std::string& text, uint32_t key) {
  const std::string alphabet = B64CHR;
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    bits = bits << 6 | static_cast<uint32_t>(alphabet.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>(bits >> count & 0xFF));
    }
  }
  std::string clear(bytes.size(), '\0');
  int32_t written = 0;
  if (bytes.empty()) return "";
  EXPECT_EQ(QSPEncrypt(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()),
                       reinterpret_cast<uint8_t*>(clear.data()), &written, static_cast<int32_t>(clear.size()), key),
            kQSPNoError);
  return clear;
}

TEST(RoundTrip, ProtectedPasswordsReachThePrinter) {
  struct Case {
    const char* key;
    int size;
    std::string password;
    bool fits;  // whether the Base64 text fits the filter's field
    uint32_t qspKey = kKey;
  } cases[] = {
      {JBAUserPasswordTextEditTicket, 17, "secret", true},
      {JBAUserPasswordTextEditTicket, 17, "abcdefghijkl", true},          // 12 bytes, 16 characters
      {JBAUserPasswordTextEditTicket, 17, "abcdefghijklm", false},        // 13 bytes, 20 characters
      {PrintTypeMBNPasswordTicketKey, 30, "abcdefghijklmnopqrst", true},  // 20 bytes, 28 characters
      {PrintTypePasswordTicketKey, 17, "p\xC3\xA4ss,'\\/", true},         // every byte, never the byte-string form
      {PrintTypePasswordTicketKey, 17, "", true},
      // With this key "a" scrambles to 0xFC and the Base64 text begins with
      // "/", which the filter would take for the byte-string form.
      {JBAUserPasswordTextEditTicket, 17, "abc", true, 0x9D},
      {JBAUserPasswordTextEditTicket, 17, "abcdefghijkl", true, 0x9D},
  };
  for (const Case& c : cases) {
    std::string protectedText;
    ASSERT_EQ(EncodeQSPTicketValue(c.password, c.qspKey, &protectedText), 0) << c.password;
    const std::string read = ThroughFilter(c.key, protectedText, c.size);
    if (c.fits) {
      EXPECT_EQ(read.find_first_not_of(std::string(B64CHR) + "="), std::string::npos) << read;
      EXPECT_EQ(Unprotect(read, c.qspKey), c.password);
    } else {
      EXPECT_EQ(read, "") << c.password;
    }
  }
}

}  // namespace
