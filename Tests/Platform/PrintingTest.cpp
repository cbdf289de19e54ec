// The printing core: print settings with their lock and status codes, the
// session and page format, and option strings that CUPS reads back intact.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include "PlatformMatchers.h"
#include "Printing/CupsOptions.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"

namespace platform {
namespace {

using qrk::test::Made;
using qrk::test::Succeeds;

// The key reused throughout the lock sequence, and as the otherwise valid key in the bad-argument
// cases that are not about the key.
const std::string kKey = "com.kelvarion.qrn.printsettings.OffsetStackingListTicket";

// A get on an empty settings object reports kPMKeyNotFound; a set with the lock flag on an
// unlocked key succeeds and locks it; after that, both overwriting and removing are refused with
// kPMKeyLocked, and the stored value stays "5".
TEST(PrintSettingsTest, StatusCodesAndLock) {
  PrintSettings settings;
  std::string value = "unchanged";
  // The sentinel "unchanged" shows that a failed get leaves the output string alone rather than
  // clearing it.
  EXPECT_EQ(PMPrintSettingsGetValue(&settings, kKey, &value), kPMKeyNotFound);
  EXPECT_EQ(value, "unchanged");

  const std::string four = "4", five = "5";
  EXPECT_THAT(PMPrintSettingsSetValue(&settings, kKey, &four, false), Succeeds());
  EXPECT_THAT(PMPrintSettingsSetValue(&settings, kKey, &five, true), Succeeds());  // unlocked: may change and lock
  // The lock flag of the new call does not matter: once locked, a set with false is still refused.
  EXPECT_EQ(PMPrintSettingsSetValue(&settings, kKey, &four, false), kPMKeyLocked);
  EXPECT_EQ(PMPrintSettingsSetValue(&settings, kKey, nullptr, false), kPMKeyLocked);  // nor be removed
  EXPECT_THAT(PMPrintSettingsGetValue(&settings, kKey, &value), Succeeds());
  EXPECT_EQ(value, "5");

  // A key that was never locked is removed by passing a null value, and a later get answers
  // kPMKeyNotFound as for a key never set.
  EXPECT_THAT(PMPrintSettingsSetValue(&settings, "other", &four, false), Succeeds());
  EXPECT_THAT(PMPrintSettingsSetValue(&settings, "other", nullptr, false), Succeeds());
  EXPECT_EQ(PMPrintSettingsGetValue(&settings, "other", &value), kPMKeyNotFound);

  // Each bad case changes one argument only: a null settings object, an empty key, the notUtf8
  // value, or a value with an embedded NUL, which the three-argument string constructor keeps
  // where a plain literal would end at it.
  const std::string notUtf8 = "\xC3\x28", withNul("a\0b", 3);
  struct Case {
    PrintSettings* settings;
    std::string key;
    const std::string* value;
  } bad[] = {{nullptr, kKey, &four}, {&settings, "", &four}, {&settings, "x", &notUtf8}, {&settings, "x", &withNul}};
  for (const auto& c : bad) {
    EXPECT_EQ(PMPrintSettingsSetValue(c.settings, c.key, c.value, false), kPMInvalidParameter) << c.key;
  }
  // A get checks both the settings pointer and the output pointer before anything else.
  EXPECT_EQ(PMPrintSettingsGetValue(nullptr, kKey, &value), kPMInvalidParameter);
  EXPECT_EQ(PMPrintSettingsGetValue(&settings, kKey, nullptr), kPMInvalidParameter);
}

TEST(PrintSessionTest, PrinterDataDestinationAndPaper) {
  PrintSession session;
  // The pointer starts non-null so the test can see that a failed lookup resets it to nullptr.
  const Printer* printer = reinterpret_cast<const Printer*>(1);
  EXPECT_EQ(PMSessionGetCurrentPrinter(&session, &printer), kPMKeyNotFound);
  EXPECT_EQ(printer, nullptr);
  // PMPrinterGetID takes that null printer and answers an empty ID.
  EXPECT_EQ(PMPrinterGetID(printer), "");

  session.setCurrentPrinter(Printer("Office_Printer_2"));
  ASSERT_THAT(PMSessionGetCurrentPrinter(&session, &printer), Succeeds());
  EXPECT_EQ(PMPrinterGetID(printer), "Office_Printer_2");

  std::vector<std::uint8_t> data;
  // Session data is absent until setData stores it under the same name; the eight bytes then come
  // back whole.
  EXPECT_EQ(PMSessionGetDataFromSession(&session, "kPMPPDReference", &data), kPMKeyNotFound);
  session.setData("kPMPPDReference", {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_THAT(PMSessionGetDataFromSession(&session, "kPMPPDReference", &data), Succeeds());
  EXPECT_EQ(data.size(), 8u);

  PMDestinationType type = kPMDestinationInvalid;
  // With no destination set, the session answers kPMDestinationPrinter, and nullptr is accepted as
  // the second argument.
  EXPECT_THAT(PMSessionGetDestinationType(&session, nullptr, &type), Succeeds());
  EXPECT_EQ(type, kPMDestinationPrinter);
  session.setDestinationType(kPMDestinationPreview);
  (void)PMSessionGetDestinationType(&session, nullptr, &type);  // the status was checked above
  EXPECT_EQ(type, kPMDestinationPreview);

  PageFormat format;
  // The paper and page rectangles differ, so any mix-up between the two getters fails the checks
  // below; both come back exactly as set, unadjusted.
  format.setRects({0, 0, 1400, 990}, {10, 12, 1380, 978});
  PMRect paper, page;
  ASSERT_THAT(PMGetUnadjustedPaperRect(&format, &paper), Succeeds());
  EXPECT_EQ(paper, (PMRect{0, 0, 1400, 990}));
  ASSERT_THAT(PMGetAdjustedPageRect(&format, &page), Succeeds());
  EXPECT_EQ(page, (PMRect{10, 12, 1380, 978}));
  EXPECT_EQ(PMGetUnadjustedPaperRect(nullptr, &paper), kPMInvalidParameter);
  EXPECT_EQ(PMGetAdjustedPageRect(&format, nullptr), kPMInvalidParameter);
}

// Each value is round-tripped through cupsParseOptions, so PrintSettingsToCupsOptions must write
// blanks, quotes, backslashes, separators, braces, control characters, non-ASCII and very long
// text in a form the CUPS parser turns back into the same bytes.
TEST(CupsOptionsTest, AnyTextSurvivesCupsParseOptions) {
  const std::vector<std::pair<std::string, std::string>> values = {
      {"com.kelvarion.qrn.printsettings.Plain", "abc"},
      {"Empty", ""},
      {"Blanks", "  two  words  "},
      {"Quotes", "it's \"quoted\""},
      {"Backslashes", "a\\b\\"},
      {"Trailing", "\\"},
      {"Separators", "a,b=c;d"},
      {"Braces", "{x=1 y=2}"},
      {"Lines", "one\ntwo\tthree"},
      {"Unicode", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
      {"ByteString", "/47/97/98/99"},
      {"Long", std::string(32000, 'x')},
  };
  PrintSettings settings;
  for (const auto& [key, value] : values)
    ASSERT_THAT(PMPrintSettingsSetValue(&settings, key, &value, false), Succeeds());

  std::string error;
  auto options = PrintSettingsToCupsOptions(settings, &error);
  ASSERT_THAT(options, Made(error));
  cups_option_t* parsed = nullptr;
  // cupsParseOptions returns how many options it produced; matching values.size() shows no value
  // was split into extra options or merged into another.
  int count = cupsParseOptions(options->c_str(), 0, &parsed);
  EXPECT_EQ(count, static_cast<int>(values.size()));
  for (const auto& [key, value] : values) {
    // cupsGetOption answers nullptr for a name it did not parse, so the ASSERT stops before
    // comparing against a null pointer.
    const char* got = cupsGetOption(key.c_str(), count, parsed);
    ASSERT_NE(got, nullptr) << key;
    EXPECT_EQ(got, value) << key;
  }
  // Releases the array that cupsParseOptions allocated into parsed.
  cupsFreeOptions(count, parsed);
}

// Each case holds keys the settings accept but the option string cannot carry; the conversion
// fails as a whole and the error names the reason.
TEST(CupsOptionsTest, KeysThatCannotBeOptionNamesAreRefused) {
  struct Case {
    std::vector<std::string> keys;
    std::string expected;
  } cases[] = {
      {{"two words"}, "\"two words\" cannot be an option name"},
      {{"a=b"}, "cannot be an option name"},
      {{"quote'"}, "cannot be an option name"},
      {{"Copies", "copies"}, "differ only in letter case"},
  };
  for (const auto& c : cases) {
    PrintSettings settings;
    const std::string value = "1";
    // The settings hold any key; the option string made of them is checked.
    for (const auto& key : c.keys) (void)PMPrintSettingsSetValue(&settings, key, &value, false);
    std::string error;
    // The last case holds two keys that are each acceptable alone and are refused only as a pair.
    EXPECT_FALSE(PrintSettingsToCupsOptions(settings, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform
