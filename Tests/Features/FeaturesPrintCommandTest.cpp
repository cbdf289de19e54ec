// The Features plug-in as a user meets it: the built qrk-print with the
// built bundles on the example printers, scripted by user actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "Preferences/Preferences.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"

namespace {

namespace fs = std::filesystem;
using features::test::ExamplePPD;
using qrk::test::ReadFile;
using qrk::test::RunProgram;
using qrk::test::TemporaryFolder;
using qrk::test::WriteFile;

class FeaturesPrintCommand : public ::testing::Test {
 protected:
  // Runs qrk-print with the built plug-ins on the printer, with the actions.
  qrk::test::ProcessResult Print(const fs::path& ppd, const std::string& actions,
                                 const std::vector<std::string>& arguments) {
    WriteFile(folder.path() / "actions", actions);
    // Standard error joins the output: the command's messages are checked.
    std::vector<std::string> argv = {
        "/bin/sh",   "-c", "exec \"$0\" \"$@\" 2>&1",           QRK_PRINT, "--ppd", ppd.string(), "--plugins",
        PLUGINS_DIR, "-a", (folder.path() / "actions").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv);
  }

  qrk::test::PrivatePreferenceFolders preferences;
  TemporaryFolder folder;
};

TEST_F(FeaturesPrintCommand, PanelIsOfferedForEveryModeButDisabled) {
  const struct {
    const char* mode;
    const char* panel;  // null: no Features panel
  } cases[] = {{"Default00", "Printer Features\n"},
               {"Default01", "Finishing Options\n"},
               {"Default02", "Printer Features\n"},
               {"Default03", "Printer Features\n"},
               {"Disabled", nullptr}};
  for (const auto& c : cases) {
    const auto run = Print(ExamplePPD(c.mode), "", {"--summary", "--options", EXAMPLE_JOB});
    ASSERT_EQ(run.status, 0) << c.mode << ": " << run.output;
    if (c.panel) {
      // The panel's name heads its summary, beside the other plug-in's panels.
      EXPECT_TRUE(run.output.rfind(c.panel, 0) == 0 ||
                  run.output.find(std::string("\n") + c.panel) != std::string::npos)
          << c.mode << ": " << run.output;
      EXPECT_NE(run.output.find("Staple: Off\n"), std::string::npos) << c.mode;
    } else {
      EXPECT_EQ(run.output.find("Staple"), std::string::npos) << run.output;
    }
  }
}

// Regression: the panel was offered after checking one interface file and
// then loaded another. It is offered only when the file it loads, and the
// help pages it opens, are there.
TEST_F(FeaturesPrintCommand, NoPanelWithoutTheInterfaceFileOrHelpPagesItNeeds) {
  const struct {
    const char* removed;  // from the bundle's resources
    const char* mode;
    bool offered;
  } cases[] = {{"", "Default00", true},
               {"QRPrintFeature.ui", "Default00", false},
               {"Help/SpecifyPosition.htm", "Default02", false},
               // The layout variant's margin page, only for a printer naming it.
               {"Help/Margins_Booklet.htm", "Default00", false},
               {"Help/Margins_Booklet.htm", "Default01", true}};
  for (const auto& c : cases) {
    const fs::path plugins = folder.path() / "plugins";
    fs::remove_all(plugins);
    fs::create_directories(plugins);
    fs::copy(fs::path(PLUGINS_DIR) / "Features.plugin", plugins / "Features.plugin", fs::copy_options::recursive);
    if (*c.removed) {
      ASSERT_TRUE(fs::remove(plugins / "Features.plugin/Contents/Resources" / c.removed)) << c.removed;
    }
    const auto run = RunProgram({QRK_PRINT, "--ppd", ExamplePPD(c.mode).string(), "--plugins", plugins.string(),
                                 "--summary", "--options", EXAMPLE_JOB});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Staple: Off") != std::string::npos, c.offered) << c.removed << " " << c.mode << "\n"
                                                                              << run.output;
  }
}

TEST_F(FeaturesPrintCommand, PPDActionsReachTheJobTheMarksAndTheSummary) {
  const auto run = Print(ExamplePPD("Default00"),
                         "ppd QRStaple Dual            # on the Finishing pages\n"
                         "ppd QRTabMarginShiftEx True  # a check box of Advanced Features\n"
                         "ppd QRJog Pages             # opens the offset per page window\n"
                         "click 604                   # its OK\n"
                         "ppd QRSigSize A4             # the Layout page\n"
                         "ppd Smoothing False\n",
                         {"--summary", "--options", EXAMPLE_JOB});
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* line : {"Staple: Two Staples, Left\n", "Tab Margin Shift: On\n",
                           "Offset Stacking: Offset by Pages\n", "Booklet Paper: A4\n", "Smoothing: Off\n"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
  }
  for (const std::string& option : std::vector<std::string>{
           "QRStaple='Dual'", "QRTabMarginShiftEx='True'", "QRJog='Pages'", "QRSigSize='A4'", "Smoothing='False'",
           std::string(TabMarginSwitchTicket) + "='1'", std::string(OffsetStackingListTicket) + "='4'",
           std::string(BookletMarginSwitchTicket) + "='0'"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option << "\n" << run.output;
  }
}

TEST_F(FeaturesPrintCommand, ConflictingChoicesAreRefusedOrStopPrinting) {
  // On the panel: the choice is shown as not available.
  auto run =
      Print(ExamplePPD("Default00"), "ppd QRStaple Dual\nppd MediaType Transparency\n", {"--options", EXAMPLE_JOB});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("line 2 (ppd): the choice \"Transparency\" is not available"), std::string::npos)
      << run.output;
  // The dialog's own option makes a chosen one conflict: printing stops and
  // says which pair.
  const fs::path output = folder.path() / "job.prn";
  run =
      Print(ExamplePPD("Default00"), "ppd QRFold Half\nppd PageSize A5\n", {"--output", output.string(), EXAMPLE_JOB});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.output.find("Fold (Half Fold) / Page Size (A5)"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(output));
  // The printer whose constraints come from its cache file.
  std::string ppd = ReadFile(ExamplePPD("Default03"));
  const std::string installed = "/usr/share/qrk-driver/constraints/Default03.cdf";
  ppd.replace(ppd.find(installed), installed.size(), EXAMPLE_CDF);
  WriteFile(folder.path() / "Default03.ppd", ppd);
  run =
      Print(folder.path() / "Default03.ppd", "ppd OutputBin Upper\nppd QRStaple TopLeft\n", {"--options", EXAMPLE_JOB});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("the choice \"TopLeft\" is not available"), std::string::npos) << run.output;
}

// The print type the print-type panel remembered for the printer (its
// queue name; a PPD file's name without a queue) is "Save to Mailbox".
TEST_F(FeaturesPrintCommand, SaveToMailboxKeepsOptionsAtTheirDefaultsAndDisabled) {
  const std::string key = std::string("Default00") + QRN_TICKET_PREFIX "PrintTypeReference";
  ASSERT_TRUE(platform::CFPreferencesSetValue(key, std::string("5"), platform::kCFPreferencesAnyApplication,
                                              platform::kCFPreferencesCurrentUser,
                                              platform::kCFPreferencesCurrentHost));
  // A mailbox job needs its box: the number is checked again at print.
  const std::string box = std::string("Default00") + QRN_TICKET_PREFIX "PrintTypeMBNReference";
  ASSERT_TRUE(platform::CFPreferencesSetValue(box, std::string("7"), platform::kCFPreferencesAnyApplication,
                                              platform::kCFPreferencesCurrentUser,
                                              platform::kCFPreferencesCurrentHost));
  ASSERT_TRUE(platform::CFPreferencesSynchronize(platform::kCFPreferencesAnyApplication,
                                                 platform::kCFPreferencesCurrentUser,
                                                 platform::kCFPreferencesCurrentHost));
  auto run = Print(ExamplePPD("Default00"), "ppd QRStaple Dual\n", {"--options", EXAMPLE_JOB});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("the choice \"Dual\" is not available"), std::string::npos) << run.output;
  run = Print(ExamplePPD("Default00"), "ppd QRSigVol 5\n", {"--options", EXAMPLE_JOB});
  EXPECT_EQ(run.status, 2) << run.output;
  run = Print(ExamplePPD("Default00"), "ppd QRHalftone Photo\n", {"--summary", "--options", EXAMPLE_JOB});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Halftone: Photo\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Staple: Off\n"), std::string::npos) << run.output;
}

// --output: the finishing PostScript of the PPD's choices (from the
// conversions CUPS applies to a document that is not PostScript yet) and
// the job attributes the filter writes for the panel's keys.
TEST_F(FeaturesPrintCommand, OutputCarriesTheFinishingPostScriptAndJobAttributes) {
  if (!fs::exists("/usr/sbin/cupsfilter")) GTEST_SKIP() << "no cupsfilter";
  WriteFile(folder.path() / "letter.txt", "Dear customer,\nyour order has shipped.\n");
  const fs::path output = folder.path() / "job.prn";
  const auto run =
      Print(ExamplePPD("Default00"), "ppd QRStaple TopLeft\nppd QRJog Pages\nclick 604\nppd QRPunch True\n",
            {"--output", output.string(), (folder.path() / "letter.txt").string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string job = ReadFile(output);
  EXPECT_EQ(job.rfind("\x1b%-12345X@PJL JOB", 0), 0u);
  EXPECT_NE(job.find("@PJL SET JOBOFFSET=PAGES\n"), std::string::npos);
  EXPECT_NE(job.find("<</Staple 3>>setpagedevice"), std::string::npos);
  EXPECT_NE(job.find("<</Punch true>>setpagedevice"), std::string::npos);
  EXPECT_NE(job.find("<</QRJog 3>>setpagedevice"), std::string::npos);
}

}  // namespace
