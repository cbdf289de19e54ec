// The plug-in field rules the filter applies to values from other dialogs
// and IPP, the decoding of custom option values and the queue's settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CustomOptionValue.h"
#include "QSPKey.h"
#include "QueueSettings.h"
#include "StandardOptionRules.h"
#include "TestSupport.h"

namespace {

using qrk::test::ScopedEnvironment;
using qrk::test::TemporaryFolder;

TEST(CustomOptionValue, DialogAndCommandLineForms) {
  const struct {
    const char* value;
    std::optional<std::string> text;
  } cases[] = {
      {nullptr, std::nullopt},   {"", std::nullopt},  // the dialog's emptied entry
      {"None", std::nullopt},    {"Custom.", std::nullopt},
      {"Custom.1234", "1234"},   {"Custom.Ann\\ Lee", "Ann Lee"},  // blanks come escaped from the dialog
      {"Custom.a\\\\b", "a\\b"}, {"Custom.Custom.x", "Custom.x"},
      {"Tray1", "Tray1"},
  };
  for (const auto& c : cases) {
    // A null value is streamed as "(null)" because writing a null char pointer into the failure
    // message would be undefined behaviour.
    EXPECT_EQ(CustomOptionText(c.value), c.text) << (c.value ? c.value : "(null)");
  }
}

TEST(StandardOptionRules, TextFields) {
  std::string out;
  // The UTF-8 two-byte form of ü becomes the single ISO Latin 1 byte 0xFC in out, so out holds the
  // converted field and not the input bytes.
  EXPECT_TRUE(CheckLatin1Field("B\xc3\xbcro 7", 1, 24, true, &out));
  EXPECT_EQ(out, "B\xfcro 7");
  // Each row gives the text, the allowed length range, whether an all-blank entry is refused, and
  // the expected verdict. "   " passes only when refuseBlank is false; 24 letters pass and 25 fail
  // the 1..24 range.
  const struct {
    std::string text;
    int minLength, maxLength;
    bool refuseBlank, passes;
  } cases[] = {
      {std::string(24, 'a'), 1, 24, true, true},
      {std::string(25, 'a'), 1, 24, true, false},
      {"", 1, 24, true, false},
      {"   ", 1, 24, true, false},
      {"   ", 1, 24, false, true},
      {"\xe6\x97\xa5", 1, 24, false, false},  // no ISO Latin 1 form
      {"a\tb", 1, 24, false, false},          // below U+0020
      {"\xc3\xbf", 1, 24, false, false},      // U+00FF is outside the field's range
  };
  // out is shared across rows and is not checked here; only the verdict is compared.
  for (const auto& c : cases) {
    EXPECT_EQ(CheckLatin1Field(c.text, c.minLength, c.maxLength, c.refuseBlank, &out), c.passes) << c.text;
  }
}

// Password length is counted in converted characters: "caf" plus é is 4 characters from 5 bytes,
// so it meets the minimum of 4. "abcdefghijklm" has 13, one over the maximum of 12. A blank inside
// a password is accepted.
TEST(StandardOptionRules, PasswordsAndDigits) {
  EXPECT_TRUE(CheckLatin1Password("pa ss", 4, 12));
  EXPECT_TRUE(CheckLatin1Password("caf\xc3\xa9", 4, 12));  // four characters, five bytes
  EXPECT_FALSE(CheckLatin1Password("abc", 4, 12));
  EXPECT_FALSE(CheckLatin1Password("abcdefghijklm", 4, 12));
  EXPECT_FALSE(
      CheckLatin1Password("ab\xe6\x97\xa5"
                          "cd",
                          4, 12));
  EXPECT_FALSE(CheckLatin1Password("abc\xc3", 4, 12));  // cut UTF-8

  // CheckDigitsField takes a minimum and maximum digit count: 6 and 12 digits pass, 5 and 13 fail,
  // any non-digit fails, and an empty entry fails even with a minimum of 1.
  EXPECT_TRUE(CheckDigitsField("123456", 6, 12));
  EXPECT_FALSE(CheckDigitsField("12345", 6, 12));
  EXPECT_FALSE(CheckDigitsField("1234567890123", 6, 12));
  EXPECT_FALSE(CheckDigitsField("12a456", 6, 12));
  EXPECT_FALSE(CheckDigitsField("", 1, 12));
}

TEST(StandardOptionRules, Numbers) {
  const struct {
    std::string text;
    bool passes;
    std::string out;
  } whole[] = {{"7", true, "7"},    {"007", true, "7"}, {"0", false, ""},  {"51", false, ""},
               {"1000", false, ""}, {"-1", false, ""},  {"5x", false, ""}, {"", false, ""}};
  for (const auto& c : whole) {
    std::string out;
    // With bounds 1 and 50, "007" passes and is stored without its leading zeros as "7". 0, 51,
    // 1000, a sign or a trailing letter all fail.
    EXPECT_EQ(CheckWholeNumber(c.text, 3, 1, 50, &out), c.passes) << c.text;
    if (c.passes) {
      EXPECT_EQ(out, c.out) << c.text;
    }
  }
  const struct {
    std::string text;
    bool passes;
    std::string out;
  } tenths[] = {{"12.7", true, "127"}, {"8", true, "80"}, {"0", true, "0"},  {"15.0", true, "150"}, {"15.1", false, ""},
                {"1.25", false, ""},   {".5", false, ""}, {"5.", false, ""}, {"1,5", false, ""},    {"", false, ""}};
  for (const auto& c : tenths) {
    std::string out;
    // The value is stored as whole tenths: "12.7" gives "127" and "8" gives "80". The bounds 0 and
    // 150 are in tenths too, so "15.0" (150) passes and "15.1" (151) fails. At most one decimal
    // digit is allowed, with digits on both sides of the point; a comma is refused.
    EXPECT_EQ(CheckTenthsOfMillimetre(c.text, 0, 150, &out), c.passes) << c.text;
    if (c.passes) {
      EXPECT_EQ(out, c.out) << c.text;
    }
  }
}

// The stored form lists the pages in ascending order, one blank apart, and a blank after a comma
// is accepted. Pages run from 2 to 9999, with 10000 refused. A list holds at most 20 pages. Empty
// fields, other separators and an empty entry fail.
TEST(StandardOptionRules, SeparatorPageLists) {
  const struct {
    std::string text;
    std::optional<std::string> stored;
  } cases[] = {
      {"10,3, 5", "3 5 10"},
      {"2", "2"},
      {"9999,2,2", "2 2 9999"},  // duplicates stay, as in the window
      {"1,5", std::nullopt},     // page 1 cannot follow a separator
      {"3,10000", std::nullopt},
      {"3,,5", std::nullopt},
      {"3;5", std::nullopt},
      {"", std::nullopt},
      {"2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2", std::string("2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2")},
      {"2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2", std::nullopt},  // 21 pages
  };
  for (const auto& c : cases) {
    std::string out;
    // The verdict must match whether the row expects a stored form.
    EXPECT_EQ(CheckSeparatorPageList(c.text, &out), c.stored.has_value()) << c.text;
    if (c.stored) {
      EXPECT_EQ(out, *c.stored) << c.text;
    }
  }
}

TEST(StandardOptionRules, DelayTimeIsTodayOrTomorrow) {
  // Pinning TZ to UTC makes the reference instant read as 09:00 whatever the host's zone.
  const ScopedEnvironment utc("TZ", "UTC");
  const std::time_t nineOClock = 1772355600;  // 2026-03-01 09:00 UTC
  const struct {
    std::string text;
    std::optional<std::string> when;
  } cases[] = {
      {"08:05", "2026:03:02:08:05"}, {"8:05", "2026:03:02:08:05"}, {"09:00", "2026:03:01:09:00"},
      {"23:59", "2026:03:01:23:59"}, {"24:00", std::nullopt},      {"12:60", std::nullopt},
      {"1205", std::nullopt},        {"12:5", std::nullopt},       {"ab:cd", std::nullopt},
  };
  for (const auto& c : cases) {
    std::string out;
    // A time before 09:00, such as "08:05", falls on the next day, while 09:00 itself and later
    // times stay on the same day. The result is written as year:month:day:hour:minute. The hour
    // may have one digit but the minutes need two; 24:00 and 12:60 are refused.
    EXPECT_EQ(CheckDelayTime(c.text, nineOClock, &out), c.when.has_value()) << c.text;
    if (c.when) {
      EXPECT_EQ(out, *c.when) << c.text;
    }
  }
}

TEST(QueueSettings, LimitsAndKeyComeFromTheQueuesPPD) {
  TemporaryFolder folder;
  const auto ppd = folder.path() / "queue.ppd";
  // The mailbox value "050" is read as 50. The minimum of 6 comes from the Default line, not from
  // the 4Digits option line. The key is read from its hex string. One line ends in "\r\n", so both
  // line endings are accepted.
  qrk::test::WriteFile(ppd,
                       "*PPD-Adobe: \"4.3\"\n*QRQMailBoxSettings: \"050\"\r\n*DefaultQRMinDigitPasscode: 6Digits\n"
                       "*QRMinDigitPasscode 4Digits/4 Digits: \"\"\n*QRQSPKey: \"0x12345678\"\n");
  const QueueSettings read = ReadQueueSettings(ppd.c_str());
  EXPECT_EQ(read.minPasscodeDigits, 6);
  EXPECT_EQ(read.maxMailboxNumber, 50);
  EXPECT_EQ(read.qspKey, 0x12345678u);

  // No PPD, or one without the lines: no minimum, no mailboxes, the
  // plug-ins' default key.
  for (const char* path : {static_cast<const char*>(nullptr), "", "/nonexistent/queue.ppd"}) {
    // A null path, an empty path and a missing file all give zero limits and the default key.
    const QueueSettings none = ReadQueueSettings(path);
    EXPECT_EQ(none.minPasscodeDigits, 0);
    EXPECT_EQ(none.maxMailboxNumber, 0);
    EXPECT_EQ(none.qspKey, kQSPDefaultKey);
  }
  // Values that cannot be parsed fall back: a non-hex key gives the default key and a non-numeric
  // mailbox value gives 0.
  qrk::test::WriteFile(ppd, "*QRQSPKey: \"banana\"\n*QRQMailBoxSettings: \"none\"\n");
  EXPECT_EQ(ReadQueueSettings(ppd.c_str()).qspKey, kQSPDefaultKey);
  EXPECT_EQ(ReadQueueSettings(ppd.c_str()).maxMailboxNumber, 0);

  // PPD is pointed at the rewritten file, whose unparseable key must still yield the default key
  // through the environment reader.
  const ScopedEnvironment variable("PPD", ppd.string());
  EXPECT_EQ(ReadQueueSettingsFromEnvironment().qspKey, kQSPDefaultKey);
}

// The printable area of each paper size, from its "ImageableArea" line (in
// any order with the paper's line); the whole paper where the line is
// missing, malformed or reaches beyond the paper.
TEST(QueueSettings, PrintableAreaOfEachPaperSize) {
  TemporaryFolder folder;
  const auto ppd = folder.path() / "queue.ppd";
  // Letter's ImageableArea comes before its PaperDimension and is still used. A5's area has only
  // three numbers, Legal's right edge 700 exceeds its width 612, and B5's left 300 lies beyond its
  // right 200, so each falls back to the whole paper. C5 has no area line at all.
  qrk::test::WriteFile(
      ppd,
      "*ImageableArea Letter/US Letter: \"12 12 600 780\"\n"
      "*PaperDimension Letter/US Letter: \"612 792\"\n"
      "*PaperDimension A4/A4: \"595.28 841.89\"\n*ImageableArea A4/A4: \"18.5 14 577 828.89\"\n"
      "*PaperDimension A5/A5: \"420 595\"\n*ImageableArea A5/A5: \"12 12 408\"\n"
      "*PaperDimension Legal/US Legal: \"612 1008\"\n*ImageableArea Legal/US Legal: \"12 12 700 996\"\n"
      "*PaperDimension B5/B5: \"516 729\"\n*ImageableArea B5/B5: \"300 12 200 700\"\n"
      "*PaperDimension C5/C5: \"459 649\"\n");
  const QueueSettings read = ReadQueueSettings(ppd.c_str());
  const struct {
    const char* paper;
    double left, bottom, right, top;
  } cases[] = {
      {"Letter", 12, 12, 600, 780}, {"A4", 18.5, 14, 577, 828.89}, {"A5", 0, 0, 420, 595},
      {"Legal", 0, 0, 612, 1008},   {"B5", 0, 0, 516, 729},        {"C5", 0, 0, 459, 649},
  };
  for (const auto& c : cases) {
    const QueuePaperSize* size = read.FindPaperSize(c.paper);
    // ASSERT ends the test on a missing size, so the null pointer is never dereferenced below.
    ASSERT_NE(size, nullptr) << c.paper;
    EXPECT_DOUBLE_EQ(size->printable.left, c.left) << c.paper;
    EXPECT_DOUBLE_EQ(size->printable.bottom, c.bottom) << c.paper;
    EXPECT_DOUBLE_EQ(size->printable.right, c.right) << c.paper;
    EXPECT_DOUBLE_EQ(size->printable.top, c.top) << c.paper;
  }
}

}  // namespace
