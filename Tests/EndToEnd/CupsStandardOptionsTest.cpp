// Jobs sent as other applications' dialogs and IPP clients send them,
// through a real CUPS scheduler: the printer data must equal what the print
// command gives for the same choices, the printer's finishing choices must
// follow IPP's finishings, and no passcode may reach the printer in clear.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FilterRun.h"
#include "PasswordProtection.h"
#include "PrivateCups.h"
#include "QSPKey.h"

namespace fs = std::filesystem;
using qrk::test::PrivateCups;

namespace {

const std::string kQueue = "office";
const std::string kKeyPrefix = "com.kelvarion.qrn.printsettings.";

const std::string kJob =
    "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\nbp\n(page one) show\nep\n%%EOF\n";

class CupsStandardOptions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cups_ = std::make_unique<PrivateCups>();
    const std::string problem = cups_->Start({JOBFILTER_PATH, JOBFILTER_IMAGE_PATH});
    if (!problem.empty()) {
      skipReason_ = problem;
      return;
    }
    std::string output;
    // A stopped job must not stop the queue for the jobs after it.
    if (cups_->Run({"lpadmin", "-p", kQueue, "-E", "-v", "file://" + Device(), "-P", DEMO_PPD_PATH, "-o",
                    "printer-error-policy=abort-job"},
                   &output) != 0) {
      setupError_ = "lpadmin failed: " + output;
    }
    std::ofstream(cups_->Root() + "/out/job.ps", std::ios::binary) << kJob;
  }
  static void TearDownTestSuite() { cups_.reset(); }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no private CUPS scheduler: " << skipReason_;
    ASSERT_TRUE(setupError_.empty()) << setupError_;
  }

  static std::string Device() { return cups_->Root() + "/out/device"; }

  // Sends the job with `command` (lp or the print command, then the
  // options) and answers what reached the device.
  static std::string Send(std::vector<std::string> command, const std::vector<std::string>& options, bool typed) {
    fs::remove(Device());
    command.insert(command.end(), {"-d", kQueue, "-t", "Report"});
    // Already in the print system's PostScript form: our filter alone runs;
    // otherwise the print system's own filter prepares it first.
    if (typed) command.insert(command.end(), {"-o", "document-format=application/vnd.cups-postscript"});
    for (const std::string& option : options) command.insert(command.end(), {"-o", option});
    command.push_back(cups_->Root() + "/out/job.ps");
    std::string output;
    EXPECT_EQ(cups_->Run(command, &output), 0) << output;
    const std::smatch id = Match(output, "request id is " + kQueue + "-([0-9]+)");
    if (id.empty()) return "<no job: " + output + ">";
    if (!cups_->WaitForJob(kQueue, std::stoi(id[1]))) return "<job did not complete: " + cups_->ErrorLog() + ">";
    std::ifstream device(Device(), std::ios::binary);
    std::stringstream bytes;
    bytes << device.rdbuf();
    return bytes.str();
  }

  static std::smatch Match(const std::string& text, const std::string& pattern) {
    static std::string kept;
    kept = text;
    std::smatch match;
    std::regex_search(kept, match, std::regex(pattern));
    return match;
  }

  // As a dialog without the plug-ins, or an IPP client, sends the job.
  static std::string PrintWithLp(const std::vector<std::string>& options, bool typed = true) {
    return Send({"lp"}, options, typed);
  }

  // As the print command sends it with the plug-ins' keys for the same
  // choices.
  static std::string PrintWithCommand(const std::vector<std::string>& keys) {
    std::vector<std::string> options;
    for (const std::string& key : keys) options.push_back(kKeyPrefix + key);
    return Send({QRK_PRINT_PATH, "--plugins", cups_->Root() + "/no-plug-ins"}, options, true);
  }

  static std::unique_ptr<PrivateCups> cups_;
  static std::string skipReason_;
  static std::string setupError_;
};

std::unique_ptr<PrivateCups> CupsStandardOptions::cups_;
std::string CupsStandardOptions::skipReason_;
std::string CupsStandardOptions::setupError_;

// A password in the protected form the plug-ins write with their default key.
std::string Protected(const std::string& password) {
  std::string text;
  EXPECT_EQ(ProtectPassword(password, kQSPDefaultKey, &text), 0);
  return text;
}

// The delayed print's date depends on the day the job runs.
std::string MaskPrintTime(const std::string& data) {
  return std::regex_replace(data, std::regex("@PRTM=[0-9]{4}:[0-9]{2}:[0-9]{2}:"), "@PRTM=YYYY:MM:DD:");
}

struct FeatureCase {
  std::string name;
  std::vector<std::string> dialog;  // lp -o, as the dialog sends the options
  std::vector<std::string> keys;    // the plug-ins' keys for the same choices
};

TEST_F(CupsStandardOptions, EachFeatureFromADialogPrintsAsThePrintCommand) {
  const std::vector<FeatureCase> cases = {
      {"secure print",
       {"QRPrintType=Secure", "QRJobUserName=Custom.Ann\\ Lee", "QRJobPasscode=Custom.24680"},
       {"PrintTypeProductTypeTicketKey=0", "PrintTypeTicketKey=2", "DocumentNameTypeTicketKey=1",
        "PrintTypeUserNameTicketKey='Ann Lee'", "PrintTypePasswordTicketKey=" + Protected("24680")}},
      {"IPP job password",
       {"job-password=24680"},
       {"PrintTypeProductTypeTicketKey=0", "PrintTypeTicketKey=2", "DocumentNameTypeTicketKey=1",
        "PrintTypeUserNameTicketKey=root", "PrintTypePasswordTicketKey=" + Protected("24680")}},
      {"delayed print with a document name",
       {"QRPrintType=Delayed", "QRJobDelayTime=Custom.23:59", "QRJobDocumentName=Custom.Plan"},
       {"PrintTypeProductTypeTicketKey=0", "PrintTypeTicketKey=4", "DocumentNameTypeTicketKey=2",
        "DocumentNameTicketKey=Plan", "DelayPrintTicketKey=2000:01:01:23:59"}},
      {"mailbox",
       {"QRPrintType=Mailbox", "QRMailboxNumber=Custom.012"},
       {"PrintTypeProductTypeTicketKey=0", "PrintTypeTicketKey=5", "DocumentNameTypeTicketKey=1",
        "PrintTypeMBNTicketKey=12"}},
      {"accounting",
       {"QRAccountUserID=Custom.alice", "QRAccountID=Custom.SALES-7"},
       {"JBAManageTypeListTicketKey=2", "JBAUserSettingRadioBtnTicket=1", "JBAUserIDListCtrlTicket=2",
        "JBAInfoListTicketKey=0", "JBAUserIDTextEditTicket=alice", "JBAAccountIDTextEditTicket=SALES-7"}},
      {"IPP accounting",
       {"job-accounting-user-id=bob", "job-account-id=B-9"},
       {"JBAManageTypeListTicketKey=2", "JBAUserSettingRadioBtnTicket=1", "JBAUserIDListCtrlTicket=2",
        "JBAInfoListTicketKey=0", "JBAUserIDTextEditTicket=bob", "JBAAccountIDTextEditTicket=B-9"}},
      {"tab margin shift",
       {"QRTabMarginShiftEx=True", "QRTabShiftAmount=Custom.12.0"},
       {"TabMarginSwitchTicket=1", "TabMarginMMShiftTicket=120"}},
      {"separator pages",
       {"QRIntSheet=Tray1", "QRSeparatorPages=Custom.10,3,5"},
       {"SeparatorPageListTicket=2", "SeparatorPageTicket='3 5 10'"}},
      {"numbering",
       {"QRTabNumberInSequence=True", "QRTabNumberStart=Custom.7"},
       {"NumInSequenceSwitchTicket=1", "NumInSequenceLArrowTicket=7"}},
      {"offset stacking",
       {"QRJog=Copies", "QROffsetCount=Custom.3"},
       {"OffsetStackingListTicket=5", "OffsetStackingUnitsLArrowTicket=3"}},
      {"trimming",
       {"QRTrimming=True", "QRTrimWidth=Custom.202.1"},
       {"TrimmerSwitchTicket=1", "TrimmerMMCuttingSizeTicket=2021"}},
      {"booklet image shift",
       {"QRBookletShift=Custom.4", "QRBookletAutoFit=True"},
       {"BookletMarginSwitchTicket=1", "BookletMarginMMShiftTicket=8", "AutoFitSwitchTicket=1"}},
  };
  for (const FeatureCase& c : cases) {
    const std::string fromDialog = PrintWithLp(c.dialog);
    EXPECT_NE(fromDialog.find("@PJL ENTER LANGUAGE"), std::string::npos) << c.name << "\n" << fromDialog;
    EXPECT_EQ(MaskPrintTime(fromDialog), MaskPrintTime(PrintWithCommand(c.keys))) << c.name;
  }
}

TEST_F(CupsStandardOptions, IPPFinishingsSelectThePrintersChoice) {
  // Through the whole chain: the print system's own filter writes the code
  // of the choice that finishings=4 (staple) marks.
  const std::string data = PrintWithLp({"finishings=4"}, false);
  EXPECT_NE(data.find("%%BeginFeature: *QRStaple TopLeft"), std::string::npos) << data;
  EXPECT_NE(data.find("<</Staple 3>>setpagedevice"), std::string::npos);
}

TEST_F(CupsStandardOptions, NoPasscodeReachesThePrinterInClear) {
  // Through the whole chain, which writes the code of every marked option.
  const std::string data = PrintWithLp({"QRPrintType=Secure", "QRJobPasscode=Custom.97531", "QRAccountUserID=Custom.u1",
                                        "QRAccountPassword=Custom.hunter42"},
                                       false);
  EXPECT_NE(data.find("@PJL SET HOLDENCRYPTKEY=\"" + Protected("97531") + "\""), std::string::npos) << data;
  EXPECT_EQ(data.find("97531"), std::string::npos);
  EXPECT_EQ(data.find("hunter42"), std::string::npos);
  EXPECT_EQ(data.find("QRJobPasscode"), std::string::npos);
}

TEST_F(CupsStandardOptions, AStoredJobThatCannotBeKeptIsStopped) {
  fs::remove(Device());
  std::string output;
  ASSERT_EQ(cups_->Run({"lp", "-d", kQueue, "-o", "QRPrintType=Secure", "-o", "QRJobPasscode=Custom.12",
                        cups_->Root() + "/out/job.ps"},
                       &output),
            0)
      << output;
  // The filter stops the job before writing anything: nothing reaches the
  // printer.
  bool stopped = false;
  for (int i = 0; i < 300 && !stopped; ++i) {
    stopped = cups_->ErrorLog().find("Secure print needs a passcode") != std::string::npos;
    if (!stopped) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(stopped) << cups_->ErrorLog();
  std::ifstream device(Device(), std::ios::binary);
  std::stringstream bytes;
  bytes << device.rdbuf();
  EXPECT_EQ(bytes.str(), "");
  cups_->Run({"cancel", "-a", kQueue});
}

}  // namespace
