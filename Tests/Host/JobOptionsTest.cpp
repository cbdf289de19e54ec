// The job's option string: PPD choices that differ from the defaults, the
// panels' print settings, the page layout and the command line's options,
// read back by CUPS's own parser exactly.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <map>

#include "Host/JobOptions.h"
#include "Host/PPDDocument.h"
#include "PlatformMatchers.h"
#include "Tickets/TicketKeys.h"

namespace platform {
namespace {

using qrk::test::Made;
using qrk::test::Succeeds;

// The fixture folder is a path the build passes in as HOST_FIXTURES; host.ppd is opened from it.
const std::filesystem::path kFixtures = HOST_FIXTURES;

// Reads an option string back the way CUPS does, into a name-to-value map, so the tests compare
// what CUPS would hand on rather than the exact text; a name parsed twice keeps its later value in
// the map.
std::map<std::string, std::string> Parsed(const std::string& options) {
  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(options.c_str(), 0, &parsed);
  std::map<std::string, std::string> result;
  for (int i = 0; i < count; ++i) result[parsed[i].name] = parsed[i].value;
  cupsFreeOptions(count, parsed);
  return result;
}

// Stores one print settings value; as an ASSERT inside a helper, a failure ends only this helper,
// and the calling test goes on.
void Put(PrintSettings& settings, const std::string& key, const std::string& value) {
  ASSERT_THAT(PMPrintSettingsSetValue(&settings, key, &value, false), Succeeds());
}

TEST(JobOptionsTest, EveryPartComesBackFromCupsParseOptions) {
  std::string error;
  auto ppd = PPDDocument::open(kFixtures / "host.ppd", &error);
  ASSERT_THAT(ppd, Made(error));
  ppdMarkOption(ppd->ppd(), "Staple", "True");      // differs from the default
  ppdMarkOption(ppd->ppd(), "Duplex", "None");      // the default: left out
  ppdMarkOption(ppd->ppd(), "PageSize", "Letter");  // PageRegion follows, left out
  PrintSettings settings;
  // Quotes, a backslash, a newline, an equals sign, braces, commas and blanks are all characters
  // the option syntax treats specially, so the round trip passes only if BuildJobOptions escapes
  // each of them.
  const std::string awkward = "a 'quoted' \"text\", with \\ and\nline, =x {y}";
  Put(settings, "com.kelvarion.qrn.printsettings.JobNameTicket", awkward);
  // An empty value must still arrive as a key that is present, with empty text.
  Put(settings, "com.kelvarion.qrn.printsettings.Empty", "");

  auto options = BuildJobOptions(ppd->ppd(), settings, {{"media", "A4"}, {"Staple", "False"}}, &error);
  ASSERT_THAT(options, Made(error));
  const auto parsed = Parsed(*options);
  // Duplex is absent because its marked choice is the default, and the four layout keys appear
  // with 1 although nothing set them.
  const std::map<std::string, std::string> expected = {
      {"PageSize", "Letter"},
      {"Staple", "False"},  // the command line's option comes last and wins
      {"com.kelvarion.qrn.printsettings.JobNameTicket", awkward},
      {"com.kelvarion.qrn.printsettings.Empty", ""},
      {LayoutRowsOptionKey, "1"},
      {LayoutColumnsOptionKey, "1"},
      {LayoutDirectionOptionKey, "1"},
      {NumberUpOptionKey, "1"},
      {"media", "A4"},
  };
  EXPECT_EQ(parsed, expected);
}

TEST(JobOptionsTest, NumberUpAndTheLayoutAgree) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> extra;
    std::pair<std::string, std::string> settingsLayout;  // rows, columns already set
    std::string rows, columns, numberUp;
  } cases[] = {
      {{{"number-up", "2"}}, {}, "1", "2", "2"},
      {{{"number-up", "4"}}, {}, "2", "2", "4"},
      {{{"number-up", "6"}}, {}, "3", "2", "6"},
      {{{"number-up", "16"}}, {"1", "1"}, "4", "4", "16"},  // the command line sets the layout
      {{{"number-up", "0"}}, {}, "1", "1", "1"},
      {{}, {"2", "3"}, "2", "3", "6"},  // a layout in the settings gives number-up
      {{}, {}, "1", "1", "1"},
  };
  for (const Case& c : cases) {
    PrintSettings settings;
    if (!c.settingsLayout.first.empty()) {
      Put(settings, LayoutRowsOptionKey, c.settingsLayout.first);
      Put(settings, LayoutColumnsOptionKey, c.settingsLayout.second);
    }
    std::string error;
    // A null PPD is accepted, so the layout here comes only from the settings and the extra
    // options.
    auto options = BuildJobOptions(nullptr, settings, c.extra, &error);
    ASSERT_THAT(options, Made(error));
    auto parsed = Parsed(*options);
    const std::string context = c.extra.empty() ? "settings layout" : "number-up=" + c.extra[0].second;
    EXPECT_EQ(parsed[LayoutRowsOptionKey], c.rows) << context;
    EXPECT_EQ(parsed[LayoutColumnsOptionKey], c.columns) << context;
    EXPECT_EQ(parsed[NumberUpOptionKey], c.numberUp) << context;
  }
}

// Option names with a blank are refused whether they come from the command line or from the
// settings, and the first error names the option.
TEST(JobOptionsTest, NamesThatCannotTravelAreRefused) {
  PrintSettings settings;
  std::string error;
  EXPECT_FALSE(BuildJobOptions(nullptr, settings, {{"bad name", "x"}}, &error));
  EXPECT_NE(error.find("bad name"), std::string::npos);
  Put(settings, "key with blank", "x");
  EXPECT_FALSE(BuildJobOptions(nullptr, settings, {}, &error));
}

}  // namespace
}  // namespace platform
