// The margin shift and trimmer windows as a user meets them: the built
// qrk-print opens each from its button, the script types, steps, switches
// units, answers the refusals, and the job the filter writes carries what
// was confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using features::test::ExamplePPD;
using qrk::test::ReadFile;
using qrk::test::RunProgram;
using qrk::test::TemporaryFolder;
using qrk::test::WriteFile;

class MarginTrimmerPrintCommand : public ::testing::Test {
 protected:
  // Prints the example job on the example printer with the actions; the
  // summary and any message in `output`, the printer's data in `job`.
  void Print(const std::string& actions) {
    WriteFile(folder.path() / "actions", actions);
    const fs::path data = folder.path() / "job.prn";
    const auto run = RunProgram(
        {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", QRK_PRINT, "--ppd", ExamplePPD("Default00").string(), "--plugins",
         PLUGINS_DIR, "-a", (folder.path() / "actions").string(), "--summary", "--output", data.string(), EXAMPLE_JOB});
    status = run.status;
    output = run.output;
    job = fs::exists(data) ? ReadFile(data) : std::string();
  }

  qrk::test::PrivatePreferenceFolders preferences;
  TemporaryFolder folder;
  int status = -1;
  std::string output;
  std::string job;
};

TEST_F(MarginTrimmerPrintCommand, TabMarginShiftSetInMillimetresReachesTheJob) {
  Print(
      "ppd QRTabMarginShiftEx True\n"
      "click 101        # Shift...\n"
      "click 218        # Default: 0.50 inch\n"
      "click 215        # mm\n"
      "set 213 \"15\"\n"
      "step 214 up      # at the top already: nothing changes\n"
      "step 214 down    # 14.9 mm\n"
      "click 220        # OK\n");
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Tab Margin Shift: On\n"), std::string::npos) << output;
  EXPECT_NE(output.find("Tab Margin Shift Amount: 14.9 mm\n"), std::string::npos) << output;
  EXPECT_NE(job.find("@PJL SET JOBATTR=\"@TABS=149\""), std::string::npos) << job.substr(0, 600);
}

TEST_F(MarginTrimmerPrintCommand, BookletShiftRefusesAWrongEntryThenShiftsTheImageWithoutAutoFit) {
  Print(
      "ppd QRSignature LeftBind\n"
      "click 106        # Booklet Margin Shift\n"
      "click 107        # Setup...\n"
      "set 311 \"1.1\"    # above 1.0 inch\n"
      "click 320        # OK is refused\n"
      "answer \"OK\"\n"
      "click 315        # and so is the unit\n"
      "answer \"OK\"\n"
      "set 311 \"0.5\"\n"
      "click 310        # Fit Image to Page off\n"
      "click 320\n");
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Booklet Margin Shift Amount: 0.5 inches\n"), std::string::npos) << output;
  EXPECT_NE(output.find("Fit Image to Page: Off\n"), std::string::npos) << output;
  // 0.5 inch is 13 mm, which the job takes in half millimetres.
  EXPECT_NE(job.find("26.000/Custom/ProcSet findresource/setsignatureimageshift get exec\n"), std::string::npos);
  EXPECT_NE(job.find("setsignatureautoscale 2 copy known {get false exch exec}"), std::string::npos);
}

TEST_F(MarginTrimmerPrintCommand, TrimmingKeepsTheWidthConfirmedBeforeACancel) {
  Print(
      "ppd PageSize A4    # printed on A3 sheets: 210.1 mm before trimming\n"
      "ppd QRSignature LeftBind\n"
      "ppd QRTrimming True\n"
      "click 112        # Trimming...\n"
      "set 8003 \"7.60\"\n"
      "click 8014       # OK\n"
      "click 112\n"
      "set 8003 \"8.10\"\n"
      "click 8013       # Cancel\n");
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Trimming, Finished Width: 7.60 inches\n"), std::string::npos) << output;
  // 7.60 inches is 193.0 mm: the job gets the finished width.
  EXPECT_NE(job.find("@PJL SET JOBATTR=\"@TRMR=1930\""), std::string::npos) << job.substr(0, 600);
}

}  // namespace
