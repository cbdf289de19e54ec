// Jobs printed through a real CUPS scheduler to a file device: what reaches
// the device must be exactly the job header and the job.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FilterRun.h"
#include "PrivateCups.h"

namespace fs = std::filesystem;
using qrk::test::PrivateCups;

namespace {

// lp reports jobs as this name, a dash and a number, which Print and the last test parse.
const std::string kQueue = "demo";

class CupsEndToEnd : public ::testing::Test {
 protected:
  // Runs once for the suite; instead of failing here it stores a skip reason or a setup error,
  // which SetUp turns into a skip or a failure for every test.
  static void SetUpTestSuite() {
    cups_ = std::make_unique<PrivateCups>();
    // A non-empty answer from Start is kept as the reason to skip.
    const std::string problem = cups_->Start({JOBFILTER_PATH, JOBFILTER_IMAGE_PATH});
    if (!problem.empty()) {
      skipReason_ = problem;
      return;
    }
    std::string output;
    const int status =
        cups_->Run({"lpadmin", "-p", kQueue, "-E", "-v", "file://" + Device(), "-P", DEMO_PPD_PATH}, &output);
    if (status != 0) setupError_ = "lpadmin failed: " + output;
  }
  static void TearDownTestSuite() { cups_.reset(); }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no private CUPS scheduler: " << skipReason_;
    ASSERT_TRUE(setupError_.empty()) << setupError_;
  }

  // One device file serves all tests; Print deletes it before each job.
  static std::string Device() { return cups_->Root() + "/out/device"; }

  // Prints `job` with `lp` and answers what reached the device.
  static std::string Print(const std::string& job, const std::vector<std::string>& options, bool typed = true) {
    const std::string file = cups_->Root() + "/out/job.ps";
    std::ofstream(file, std::ios::binary) << job;
    // With the old output gone, a job that writes nothing leaves no file and the read below
    // answers an empty string, not a previous test's bytes.
    fs::remove(Device());

    // The title "Report" is what the expected headers show in the JOBNAME and ACNA rows.
    std::vector<std::string> command = {"lp", "-d", kQueue, "-t", "Report"};
    if (typed) {
      // Already in the print system's PostScript form: our filter alone runs.
      command.insert(command.end(), {"-o", "document-format=application/vnd.cups-postscript"});
    }
    for (const std::string& option : options) command.insert(command.end(), {"-o", option});
    command.push_back(file);
    std::string output;
    EXPECT_EQ(cups_->Run(command, &output), 0) << output;
    // stoi starts just past "demo-" and stops at the first non-digit, so "request id is demo-7"
    // yields 7; failures come back as "<...>" strings so the comparing EXPECT_EQ prints the
    // reason.
    const size_t id = output.find(kQueue + "-");
    if (id == std::string::npos) return "<no job: " + output + ">";
    if (!cups_->WaitForJob(kQueue, std::stoi(output.substr(id + kQueue.size() + 1)))) {
      return "<job did not complete: " + cups_->ErrorLog() + ">";
    }
    std::ifstream device(Device(), std::ios::binary);
    std::stringstream bytes;
    bytes << device.rdbuf();
    return bytes.str();
  }

  // Static, so one scheduler serves every test of the suite, created in SetUpTestSuite and
  // released in TearDownTestSuite.
  static std::unique_ptr<PrivateCups> cups_;
  static std::string skipReason_;
  static std::string setupError_;
};

std::unique_ptr<PrivateCups> CupsEndToEnd::cups_;
std::string CupsEndToEnd::skipReason_;
std::string CupsEndToEnd::setupError_;

// Options as `lp -o` takes them.
std::string LpOption(const std::string& name, const std::string& value) {
  std::string option = Opt(name, value);
  option.pop_back();  // the separating blank
  return option;
}

const std::string kJob =
    "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\nbp\n(page one) show\nep\n%%EOF\n";

// The scheduler always passes number-up=1, so the N-up attribute reads N1.
std::string Rows(const std::string& extra, const std::string& owner = AttrCRLF("JOAU", "root")) {
  return ClientRows("root", "N1") + owner + extra;
}

TEST_F(CupsEndToEnd, JobWithoutDriverOptions) {
  // Without driver options the job passes unchanged after the header and the language switch, with
  // one 0x04 byte appended.
  EXPECT_EQ(Print(kJob, {}), kJobStart + Rows("") + kEnterLanguage + kJob + "\x04");
}

TEST_F(CupsEndToEnd, PrintTypeAccountingFinishingAndWatermark) {
  const std::vector<std::string> options = {LpOption("PrintTypeProductTypeTicketKey", "1"),
                                            LpOption("PrintTypeTicketKey", "2"),
                                            LpOption("PrintTypeUserNameTicketKey", "alice"),
                                            LpOption("PrintTypePasswordTicketKey", "MTIzNA=="),
                                            LpOption("DocumentNameTypeTicketKey", "1"),
                                            LpOption("JBAManageTypeListTicketKey", "2"),
                                            LpOption("JBAUserSettingRadioBtnTicket", "1"),
                                            LpOption("JBAUserIDListCtrlTicket", "2"),
                                            LpOption("JBAUserIDTextEditTicket", ByteString("O'Neil, Ann")),
                                            LpOption("JBAAccountIDTextEditTicket", "SALES-7"),
                                            LpOption("TabMarginSwitchTicket", "1"),
                                            LpOption("TabMarginMMShiftTicket", "120"),
                                            LpOption("OffsetStackingListTicket", "4"),
                                            LpOption("OffsetStackingPagesLArrowTicket", "10"),
                                            LpOption("WMARKNameTicket", "Draft"),
                                            LpOption("WMARKTypeTicket", "0"),
                                            LpOption("WMARKOnlyFirstTicket", "1"),
                                            LpOption("WMARKTextTicket", "DRAFT"),
                                            LpOption("WMARKFontTypeTicket", "1"),
                                            LpOption("WMARKFontTicket", "Helvetica"),
                                            LpOption("WMARKFontSizeTicket", "48"),
                                            LpOption("WMARKAngleTicket", "0"),
                                            LpOption("WMARKWidthTicket", "100"),
                                            LpOption("WMARKHeightTicket", "20"),
                                            LpOption("WMARKPaperWidthTicket", "612"),
                                            LpOption("WMARKPaperHeightTicket", "792"),
                                            LpOption("WMARKOrientationTicket", "1"),
                                            LpOption("WMARKDensityTicket", "100"),
                                            LpOption("WMARKColorRTicket", "0"),
                                            LpOption("WMARKColorGTicket", "0"),
                                            LpOption("WMARKColorBTicket", "0"),
                                            LpOption("WMARKhOffsetTicket", "0"),
                                            LpOption("WMARKvOffsetTicket", "0")};
  // Print type 2 brings the hold rows with user name and passcode as given; the byte-string user
  // id replaces root in JOAU, so the rows are built here rather than with Rows; tab shift 120 and
  // offset stacking by 10 pages add TABS, JOBOFFSET and OCSN.
  const std::string header = kJobStart +
                             "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET USERNAME=\"alice\"\r\n"
                             "@PJL SET HOLDENCRYPTKEY=\"MTIzNA==\"\r\n@PJL SET JOBNAME=\"Report\"\r\n" +
                             ClientRows("root", "N1") + AttrCRLF("JOAU", "O'Neil, Ann") + AttrCRLF("JOEP", "") +
                             AttrCRLF("DAID", "SALES-7") + AttrCRLF("ACNA", "Report") + AttrLF("TABS", "120") +
                             "@PJL SET JOBOFFSET=PAGES\n" + AttrLF("OCSN", "10") + kEnterLanguage;
  // The procset, with the page-end drawing for sheets of jobs without page
  // procedures; this job has them, so its "ep" line draws the text.
  const std::string textLines =
      "0.00 0.00 0.00 setrgbcolor\n/Helvetica 48 selectfont\n256.00 386.00 moveto\n0 rotate\n<4452414654> show\n";
  // qwqInfo is built once per job, guarded by "known not"; the new EndPage runs qwqep and then the
  // page device's previous EndPage, and qwqep draws qwqwm only for reason 0, a showpage. The "0 eq
  // true not or" test reduces to "qwqpages 0 eq" because WMARKOnlyFirstTicket is 1, so only the
  // first page is marked.
  const std::string procset =
      "userdict/qwqInfo known not{\n"
      "currentglobal true setglobal userdict/qwqInfo 4 dict dup/qwqpgsave 0 put dup/qwqdone false put"
      " dup/qwqbegun false put dup/qwqpages 0 put put setglobal\n"
      "userdict/qwqbp{userdict/qwqInfo get dup/qwqbegun get not 1 index/qwqpages get 0 eq true not or and"
      "{userdict/qwqwb known{gsave initgraphics userdict begin qwqwb end grestore}if}if/qwqbegun true put}bind put\n"
      "userdict/qwqep{dup 0 eq{userdict/qwqInfo get dup/qwqdone get not 1 index/qwqpages get 0 eq true not or and"
      "{userdict/qwqwm known{gsave initgraphics userdict begin qwqwm end grestore}if}if"
      " dup/qwqdone false put dup/qwqbegun false put dup/qwqpages get 1 add/qwqpages exch put}if}bind put\n"
      "userdict/qwqrenew{dup where{1 index get type/savetype eq}{false}ifelse"
      "{dup load restore save store}{pop}ifelse}bind put\n"
      "userdict/qwqwm{\n" +
      textLines +
      "}bind put\n"
      "<</EndPage[userdict/qwqep get/exec load currentpagedevice/EndPage get/exec load]cvx>>setpagedevice\n"
      "}if\n";
  // Before ep the page sets qwqdone, so the EndPage hook skips its drawing, and draws textLines
  // inline; their position matches centring the 100 by 20 box on 612 by 792 paper: (612-100)/2 =
  // 256, (792-20)/2 = 386.
  const std::string body = "%!PS-Adobe-3.0\n%%BeginProlog\n" + procset +
                           "%%EndProlog\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\n"
                           "qwqbp\nbp\n(page one) show\n"
                           "userdict/qwqInfo known{userdict/qwqInfo get/qwqdone true put}if\n"
                           "/pgsave qwqrenew gsave\n" +
                           textLines + "grestore\nep\n%%EOF\n\x04";
  EXPECT_EQ(Print(kJob, options), header + body);
}

TEST_F(CupsEndToEnd, ValuesSurviveTheScheduler) {
  // A comma, quotes, a slash and UTF-8 in a plain value; an apostrophe,
  // comma and backslash in a byte-string encoded one. Everything arrives;
  // the quotes are written as blanks, since they would end the PJL string.
  const std::string output = Print(
      kJob, {LpOption("JBAMacHostNameStringTicket", "B\xc3\xbcro \"Nord\", 2/3"),
             LpOption("JBAManageTypeListTicketKey", "2"), LpOption("JBAUserSettingRadioBtnTicket", "1"),
             LpOption("JBAAccountIDTextEditTicket", ByteString("A,B'C\\D")), LpOption("JBAUserIDTextEditTicket", "")});
  // The two-byte UTF-8 sequence arrives as the single byte 0xFC; with an empty user id no JOAU row
  // appears, and the rows run CNAM, LUNA, own address, NLPP, DAID, ACNA.
  EXPECT_EQ(output, kJobStart + AttrLF("CNAM", "B\xfcro  Nord , 2/3") + AttrLF("LUNA", "root") + OwnAddressRow() +
                        AttrLF("NLPP", "N1") + AttrCRLF("DAID", "A,B'C\\D") + AttrCRLF("ACNA", "Report") +
                        kEnterLanguage + kJob + "\x04");
}

TEST_F(CupsEndToEnd, PlainPostScriptGoesThroughTheWholeChain) {
  // Typed by the scheduler as plain PostScript, the job is first prepared by
  // the print system's own filter, then ours adds the header.
  const std::string output = Print(kJob, {LpOption("TabMarginSwitchTicket", "0")}, false);
  // Print's last argument false leaves typing to the scheduler; TabMarginSwitchTicket 0 becomes
  // TABS OFF. Only the header is compared exactly, since the print system's filter writes the
  // body; the page text must survive and the data must still end in 0x04.
  const std::string header = kJobStart + Rows(AttrLF("TABS", "OFF")) + kEnterLanguage;
  EXPECT_EQ(output.substr(0, header.size()), header);
  EXPECT_NE(output.find("(page one) show", header.size()), std::string::npos);
  EXPECT_EQ(output.back(), '\x04');
}

TEST_F(CupsEndToEnd, PrintCommandPrintsToTheQueueAndTheDefaultPrinter) {
  const std::string file = cups_->Root() + "/out/command-job.ps";
  std::ofstream(file, std::ios::binary) << kJob;
  // Removing the device file means the search below sees only this job's output.
  fs::remove(Device());
  // The printer's PPD comes from the scheduler; the job goes back to it.
  std::string output;
  // The print program takes the queue, a plug-in folder under the scheduler root, the title and
  // options in the same -o form lp uses.
  ASSERT_EQ(cups_->Run({QRK_PRINT_PATH, "-d", kQueue, "--plugins", cups_->Root() + "/no-plug-ins", "-t", "Report", "-o",
                        LpOption("PrintTypeTicketKey", "2"), "-o", LpOption("PrintTypeUserNameTicketKey", "bob"), "-o",
                        "document-format=application/vnd.cups-postscript", file},
                       &output),
            0)
      << output;
  const size_t id = output.find("request id is " + kQueue + "-");
  ASSERT_NE(id, std::string::npos) << output;
  // "request id is " is 14 characters and the dash one more, so in "request id is demo-7" the
  // offset id + 15 + 4 lands on 7.
  ASSERT_TRUE(cups_->WaitForJob(kQueue, std::stoi(output.substr(id + 15 + kQueue.size())))) << cups_->ErrorLog();
  std::ifstream device(Device(), std::ios::binary);
  std::stringstream bytes;
  bytes << device.rdbuf();
  EXPECT_NE(bytes.str().find("@PJL SET USERNAME=\"bob\"\r\n"), std::string::npos) << bytes.str();

  // Without -d the dialog opens for the default destination.
  ASSERT_EQ(cups_->Run({"lpadmin", "-d", kQueue}, &output), 0) << output;
  // The lpadmin -d run before this made demo the default destination; the --options run's output
  // is expected to list number-up='1' and media='A4' in name='value' form.
  ASSERT_EQ(
      cups_->Run({QRK_PRINT_PATH, "--plugins", cups_->Root() + "/no-plug-ins", "--options", "-o", "media=A4"}, &output),
      0)
      << output;
  EXPECT_NE(output.find("number-up='1'"), std::string::npos) << output;
  EXPECT_NE(output.find("media='A4'"), std::string::npos) << output;
}

}  // namespace
