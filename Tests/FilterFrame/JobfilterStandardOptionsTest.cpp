// Settings from print dialogs without the driver's plug-ins and from IPP:
// the built filter, run as CUPS runs it, must give the job the plug-ins'
// keys would give, leave out values that fail the plug-ins' field rules
// with a warning, stop a stored job that cannot be kept, and never show a
// secret.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "FilterRun.h"
#include "PasswordProtection.h"
#include "QSPKey.h"
#include "TestSupport.h"

namespace {

using qrk::test::ScopedEnvironment;
using qrk::test::TemporaryFolder;

// An option as the scheduler passes it, under its own name.
std::string Raw(const std::string& name, const std::string& value) {
  // Escapes each quote and backslash with a backslash, quotes the value and ends with a blank so
  // calls can be chained: value a"b gives name="a\"b" and a blank.
  std::string quoted;
  for (char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return name + "=\"" + quoted + "\" ";
}

// A custom option's value as the dialogs send it.
std::string Custom(const std::string& name, const std::string& value) { return Raw(name, "Custom." + value); }

// Expected protected form of a passcode under kQSPDefaultKey. The fixture's PPD has no *QRQSPKey
// line and the cases compare the filter's rows with this, so they expect the default key there. A
// nonzero return fails the test, and the text is returned as it stands.
std::string Protected(const std::string& password) {
  std::string text;
  EXPECT_EQ(ProtectPassword(password, kQSPDefaultKey, &text), 0);
  return text;
}

// A job with the places where the finishing blocks go.
const std::string kJob =
    "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\nshowpage\n%%EOF\n";

// The queue of these tests: passcodes of at least 6 digits, mailboxes 1 to 50.
class StandardOptions : public ::testing::Test {
 protected:
  // Written before each test at the path the PPD variable names. Its mailbox setting bounds
  // mailbox numbers to 50 and its 6-digit minimum sets the shortest passcode. The paper dimensions
  // feed the watermark keys: 612 by 792 for the default Letter, 595 by 842 for A4.
  void SetUp() override {
    qrk::test::WriteFile(ppd_,
                         "*PPD-Adobe: \"4.3\"\n*QRQMailBoxSettings: \"050\"\n*DefaultQRMinDigitPasscode: 6Digits\n"
                         "*DefaultPageSize: Letter\n*PaperDimension Letter/US Letter: \"612 792\"\n"
                         "*PaperDimension A4/A4: \"595 842\"\n");
  }
  // Every run has the same job number, owner, title, copy count and kJob on standard input, so two
  // runs differ only by their options. The owner is also the user an IPP job password makes a
  // secure job for.
  static FilterRun Run(const std::string& options) { return RunFilter({"7", "alice", "Report", "1", options}, kJob); }

  // Members are built in declaration order: folder_ exists before ppd_ takes a path inside it, and
  // ppd_ exists before variable_ reads it.
  TemporaryFolder folder_;
  std::filesystem::path ppd_ = folder_.path() / "queue.ppd";
  // Points the filter at the queue's PPD; a test can unset it with its own ScopedEnvironment, as
  // the no-PPD test does.
  ScopedEnvironment variable_{"PPD", ppd_.string()};
};

// The keys the plug-ins write for a stored job of the print-type panel.
std::string PrintTypeKeys(const std::string& type) {
  // Product type 0 and document-name type 1 go with every stored-job case; the type numbers as the
  // cases use them are 1 normal, 2 secure, 3 sample and 5 mailbox.
  return Opt("PrintTypeProductTypeTicketKey", "0") + Opt("PrintTypeTicketKey", type) +
         Opt("DocumentNameTypeTicketKey", "1");
}

// The keys of a text watermark of the dialog component: grey, 45 degrees,
// in the fixed-pitch font, on a portrait page unless said otherwise.
std::string WatermarkKeys(const std::string& name, const std::string& text, const std::string& size,
                          const std::string& width, const std::string& paperWidth, const std::string& paperHeight,
                          const std::string& orientation = "1") {
  // The height key repeats the font size. The expected widths are 0.6 of the size per character: 5
  // × 120 × 0.6 = 360 for "DRAFT", 9 characters at 120 give 648, and 40 at 32 give 768.
  std::string keys = Opt("WMARKNameTicket", name) + Opt("WMARKTextTicket", text) + Opt("WMARKFontSizeTicket", size) +
                     Opt("WMARKWidthTicket", width) + Opt("WMARKHeightTicket", size) +
                     Opt("WMARKPaperWidthTicket", paperWidth) + Opt("WMARKPaperHeightTicket", paperHeight) +
                     Opt("WMARKOrientationTicket", orientation);
  // The fixed keys follow the variable ones, each added by Opt in this order.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"WMARKTypeTicket", "0"},
                                                                                   {"WMARKOptionsTicket", "0"},
                                                                                   {"WMARKOnlyFirstTicket", "0"},
                                                                                   {"WMARKFontTicket", "Courier-Bold"},
                                                                                   {"WMARKFontTypeTicket", "1"},
                                                                                   {"WMARKColorRTicket", "0.5"},
                                                                                   {"WMARKColorGTicket", "0.5"},
                                                                                   {"WMARKColorBTicket", "0.5"},
                                                                                   {"WMARKColorATicket", "1"},
                                                                                   {"WMARKDensityTicket", "100"},
                                                                                   {"WMARKAngleTicket", "45"},
                                                                                   {"WMARKScaleTicket", "100"},
                                                                                   {"WMARKPosHorizontalTicket", "0"},
                                                                                   {"WMARKPosVerticalTicket", "0"},
                                                                                   {"WMARKhOffsetTicket", "0"},
                                                                                   {"WMARKvOffsetTicket", "0"}}) {
    keys += Opt(key, value);
  }
  return keys;
}

// The one-page layout the print command writes with every job.
const std::string kLayoutKeys = Opt("com.apple.print.PrintSettings.PMLayoutRows..n.", "1") +
                                Opt("com.apple.print.PrintSettings.PMLayoutColumns..n.", "1") +
                                Opt("com.apple.print.PrintSettings.PMLayoutDirection..n.", "1");

// List value "2" goes with an entered user ID and "1" with none, where the login name stands in,
// as the cases below show.
std::string AccountKeys(const std::string& idList) {
  return Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserSettingRadioBtnTicket", "1") +
         Opt("JBAUserIDListCtrlTicket", idList) + Opt("JBAInfoListTicketKey", "0");
}

// One pair of option sets that must give byte-identical filter output.
struct SameAsKeysCase {
  std::string name;
  std::string options;  // from a dialog without the plug-ins, or IPP
  std::string keys;     // what the plug-ins write for the same choices
};

TEST_F(StandardOptions, EachOptionGivesWhatThePlugInsKeysGive) {
  // Conversions the cases pin down: mailbox "007" becomes 7; tab shift 8.5 becomes 85 and trim
  // width 202.1 becomes 2021, both in tenths; booklet shift 5 becomes 10; the page list "10,3, 5"
  // becomes the sorted "3 5 10". Switching a feature on without an amount gives the window's
  // defaults 127, 3 and 2. Separator pages, booklet shift and watermarks also bring the one-page
  // layout keys.
  const std::vector<SameAsKeysCase> cases = {
      {"secure print",
       Raw("QRPrintType", "Secure") + Custom("QRJobUserName", "bob") + Custom("QRJobPasscode", "123456"),
       PrintTypeKeys("2") + Opt("PrintTypeUserNameTicketKey", "bob") +
           Opt("PrintTypePasswordTicketKey", Protected("123456"))},
      {"IPP job password: secure print for the job's owner", Raw("job-password", "654321"),
       PrintTypeKeys("2") + Opt("PrintTypeUserNameTicketKey", "alice") +
           Opt("PrintTypePasswordTicketKey", Protected("654321"))},
      {"sample print, blank escaped by the dialog", Raw("QRPrintType", "Sample") + Custom("QRJobUserName", "Ann\\ Lee"),
       PrintTypeKeys("3") + Opt("PrintTypeUserNameTicketKey", "Ann Lee")},
      {"entered document name",
       Raw("QRPrintType", "Sample") + Custom("QRJobUserName", "bob") + Custom("QRJobDocumentName", "Plan B"),
       PrintTypeKeys("3") + Opt("PrintTypeUserNameTicketKey", "bob") + Opt("DocumentNameTypeTicketKey", "2") +
           Opt("DocumentNameTicketKey", "Plan B")},
      {"mailbox",
       Raw("QRPrintType", "Mailbox") + Custom("QRMailboxNumber", "007") + Custom("QRMailboxPasscode", "4321"),
       PrintTypeKeys("5") + Opt("PrintTypeMBNTicketKey", "7") +
           Opt("PrintTypeMBNPasswordTicketKey", Protected("4321"))},
      {"normal print", Raw("QRPrintType", "Normal"), PrintTypeKeys("1")},
      {"accounting user, password and account",
       Custom("QRAccountUserID", "u1") + Custom("QRAccountPassword", "pa ss") + Custom("QRAccountID", "A-7"),
       AccountKeys("2") + Opt("JBAUserIDTextEditTicket", "u1") +
           Opt("JBAUserPasswordTextEditTicket", Protected("pa ss")) + Opt("JBAAccountIDTextEditTicket", "A-7")},
      {"IPP accounting user and account", Raw("job-accounting-user-id", "u2") + Raw("job-account-id", "B9"),
       AccountKeys("2") + Opt("JBAUserIDTextEditTicket", "u2") + Opt("JBAAccountIDTextEditTicket", "B9")},
      {"the driver's option before IPP's attribute", Custom("QRAccountID", "mine") + Raw("job-account-id", "ipp"),
       AccountKeys("1") + Opt("JBAAccountIDTextEditTicket", "mine")},
      {"account ID alone: the login name is the user", Custom("QRAccountID", "C3"),
       AccountKeys("1") + Opt("JBAAccountIDTextEditTicket", "C3")},
      {"tab margin shift on: the window's default amount", Raw("QRTabMarginShiftEx", "True"),
       Opt("TabMarginSwitchTicket", "1") + Opt("TabMarginMMShiftTicket", "127")},
      {"tab margin shift amount", Custom("QRTabShiftAmount", "8.5"),
       Opt("TabMarginSwitchTicket", "1") + Opt("TabMarginMMShiftTicket", "85")},
      {"booleans as the scheduler passes them on", "QRTabMarginShiftEx noQRTabNumberInSequence ",
       Opt("TabMarginSwitchTicket", "1") + Opt("TabMarginMMShiftTicket", "127") +
           Opt("NumInSequenceSwitchTicket", "0")},
      {"tab margin shift off", Raw("QRTabMarginShiftEx", "False") + Custom("QRTabShiftAmount", "8.5"),
       Opt("TabMarginSwitchTicket", "0") + Opt("TabMarginMMShiftTicket", "85")},
      {"trimming", Raw("QRTrimming", "True") + Custom("QRTrimWidth", "202.1"),
       Opt("TrimmerSwitchTicket", "1") + Opt("TrimmerMMCuttingSizeTicket", "2021")},
      {"separator pages", Raw("QRIntSheet", "Tray1") + Custom("QRSeparatorPages", "10,3,\\ 5"),
       Opt("SeparatorPageListTicket", "2") + Opt("SeparatorPageTicket", "3 5 10") + kLayoutKeys},
      {"separator page list alone", Custom("QRSeparatorPages", "4"),
       Opt("SeparatorPageListTicket", "2") + Opt("SeparatorPageTicket", "4") + kLayoutKeys},
      {"numbering on: the window's first number", Raw("QRTabNumberInSequence", "True"),
       Opt("NumInSequenceSwitchTicket", "1") + Opt("NumInSequenceLArrowTicket", "3")},
      {"numbering start", Custom("QRTabNumberStart", "12"),
       Opt("NumInSequenceSwitchTicket", "1") + Opt("NumInSequenceLArrowTicket", "12")},
      {"offset by copies", Raw("QRJog", "Copies") + Custom("QROffsetCount", "25"),
       Opt("OffsetStackingListTicket", "5") + Opt("OffsetStackingUnitsLArrowTicket", "25")},
      {"offset count alone: by pages", Custom("QROffsetCount", "64000"),
       Opt("OffsetStackingListTicket", "4") + Opt("OffsetStackingPagesLArrowTicket", "64000")},
      {"offset by pages: the window's count", Raw("QRJog", "Pages"),
       Opt("OffsetStackingListTicket", "4") + Opt("OffsetStackingPagesLArrowTicket", "2")},
      {"booklet image shift without auto fit", Custom("QRBookletShift", "5") + Raw("QRBookletAutoFit", "False"),
       Opt("BookletMarginSwitchTicket", "1") + Opt("BookletMarginMMShiftTicket", "10") +
           Opt("AutoFitSwitchTicket", "0") + kLayoutKeys},
      {"watermark preset on the job's paper", Raw("QRWatermark", "Draft") + Raw("PageSize", "A4"),
       Raw("PageSize", "A4") + WatermarkKeys("Draft", "DRAFT", "120", "360", "595", "842") + kLayoutKeys},
      {"watermark text of one's own, landscape, the queue's paper",
       Custom("QRWatermarkText", "Entwurf\\ 3") + Raw("orientation-requested", "4"),
       Raw("orientation-requested", "4") +
           WatermarkKeys("QRWatermarkText", "Entwurf 3", "120", "648", "612", "792", "2") + kLayoutKeys},
      {"a long watermark text gets smaller",
       Custom("QRWatermarkText", std::string(40, 'W')) + Raw("media", "A4,tray-1"),
       Raw("media", "A4,tray-1") + WatermarkKeys("QRWatermarkText", std::string(40, 'W'), "32", "768", "595", "842") +
           kLayoutKeys},
      {"emptied entries set nothing",
       Raw("QRJobPasscode", "") + Raw("QRAccountID", "Custom.") + Raw("QRTabShiftAmount", "None"), ""},
  };
  // Both runs go through the full filter. Only the option run is checked for status and warnings,
  // and its output must equal the key run's byte for byte.
  for (const SameAsKeysCase& c : cases) {
    const FilterRun fromOptions = Run(c.options);
    const FilterRun fromKeys = Run(c.keys);
    EXPECT_EQ(fromOptions.status, 0) << c.name << "\n" << fromOptions.err;
    EXPECT_EQ(fromOptions.err.find("WARNING"), std::string::npos) << c.name << "\n" << fromOptions.err;
    EXPECT_EQ(fromOptions.out, fromKeys.out) << c.name;
  }
}

TEST_F(StandardOptions, SecurePrintRows) {
  // The attribute rows themselves, for one case: the passcode is protected.
  const FilterRun run =
      Run(Raw("QRPrintType", "Secure") + Custom("QRJobUserName", "bob") + Custom("QRJobPasscode", "123456"));
  // Everything before the first JOBATTR row, in order: job start, hold rows, the user name, the
  // protected passcode as HOLDENCRYPTKEY and the job name.
  EXPECT_EQ(run.out.substr(0, run.out.find("@PJL SET JOBATTR")),
            kJobStart +
                "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET USERNAME=\"bob\"\r\n"
                "@PJL SET HOLDENCRYPTKEY=\"" +
                Protected("123456") + "\"\r\n@PJL SET JOBNAME=\"Report\"\r\n");
  // The passcode in clear appears nowhere in the output.
  EXPECT_EQ(run.out.find("123456"), std::string::npos);
}

TEST_F(StandardOptions, SeparatorPagesAndBookletShiftReachThePostScript) {
  const FilterRun run = Run(Raw("QRIntSheet", "Tray2") + Custom("QRSeparatorPages", "9,4") +
                            Custom("QRBookletShift", "3") + Raw("QRBookletAutoFit", "False"));
  // The list "9,4" is sorted into [4 9] in the block placed right after %%BeginProlog.
  EXPECT_NE(run.out.find("%%BeginProlog\n[{\n%%BeginNonPPDFeatures\n1 dict dup/SeparatorPages[4 9]put"),
            std::string::npos)
      << run.out;
  // A shift of 3 becomes 6.000, twice the option's value, in the block after %%BeginSetup.
  EXPECT_NE(
      run.out.find("%%BeginSetup\n[{\n%%BeginNonPPDFeatures\n6.000/Custom/ProcSet findresource/setsignatureimageshift"),
      std::string::npos)
      << run.out;
  // QRBookletAutoFit False selects the false branch of the auto-scale call.
  EXPECT_NE(run.out.find("{get false exch exec}"), std::string::npos);
}

TEST_F(StandardOptions, DelayedPrintTakesTheTimeOfDay) {
  const FilterRun run = Run(Raw("QRPrintType", "Delayed") + Custom("QRJobDelayTime", "7:05"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Only the hour and minute are fixed, with the hour padded to 07; the date part is matched by
  // its shape alone.
  EXPECT_TRUE(
      std::regex_search(run.out, std::regex("@PJL SET JOBATTR=\"@PRTM=20[0-9]{2}:[01][0-9]:[0-3][0-9]:07:05\"\r\n")))
      << run.out;
}

TEST_F(StandardOptions, ThePlugInsKeysWin) {
  // Keys for every feature the options below touch, with switches off wherever the panel allows
  // it.
  const std::string keys = PrintTypeKeys("2") + Opt("PrintTypeUserNameTicketKey", "bob") +
                           Opt("PrintTypePasswordTicketKey", "YWJj") + AccountKeys("2") +
                           Opt("JBAUserIDTextEditTicket", "u1") + Opt("JBAUserPasswordTextEditTicket", "") +
                           Opt("JBAAccountIDTextEditTicket", "A1") + Opt("TabMarginSwitchTicket", "0") +
                           Opt("SeparatorPageListTicket", "1") + Opt("OffsetStackingListTicket", "1") +
                           Opt("NumInSequenceSwitchTicket", "0") + Opt("TrimmerSwitchTicket", "0") +
                           Opt("BookletMarginSwitchTicket", "0") + Opt("WMARKNameTicket", "");
  // Options that would change every one of those features. Some would stop a job on their own,
  // such as a mailbox job without a number.
  const std::string others = Raw("QRPrintType", "Mailbox") + Custom("QRJobUserName", "eve") +
                             Custom("QRJobPasscode", "999999") + Raw("job-password", "888888") +
                             Custom("QRAccountUserID", "eve") + Custom("QRAccountPassword", "secret") +
                             Raw("job-account-id", "X9") + Raw("QRTabMarginShiftEx", "True") +
                             Custom("QRSeparatorPages", "3") + Raw("QRJog", "Pages") + Custom("QRTabNumberStart", "9") +
                             Raw("QRTrimming", "True") + Custom("QRBookletShift", "4") + Raw("QRWatermark", "Draft");
  const FilterRun both = Run(keys + others);
  EXPECT_EQ(both.status, 0) << both.err;
  // With the keys present, the options change nothing, and none of their values draws a warning.
  EXPECT_EQ(both.out, Run(keys).out);
  EXPECT_EQ(both.err.find("WARNING"), std::string::npos) << both.err;
}

// A value the filter must drop with a warning while the job goes on.
struct LeftOutCase {
  std::string name;
  std::string options;
  std::string option;       // the option the warning names
  std::string without;      // the options as if the failing value had not been given
  // Text that may appear in neither the output nor the log; empty means there is nothing to check.
  std::string secret = "";  // never shown
};

TEST_F(StandardOptions, FailingValuesAreLeftOutWithAWarning) {
  // Limits the cases probe: a 25-byte user name, a 33-byte accounting user ID, mailbox 51 above
  // the PPD's 50, tab shift above 15 mm or in hundredths, numbering above 254, offset counts below
  // 2 or copies above 9999, and booklet shift above 25 mm. A passcode for a job that is not stored
  // only draws a warning; stored jobs are covered by the stop cases below.
  const std::vector<LeftOutCase> cases = {
      {"user name too long", Raw("QRPrintType", "Sample") + Custom("QRJobUserName", std::string(25, 'n')),
       "QRJobUserName", Raw("QRPrintType", "Sample")},
      {"document name not ISO Latin 1",
       Raw("QRPrintType", "Sample") + Custom("QRJobDocumentName", "\xe6\x97\xa5\xe5\xa0\xb1"), "QRJobDocumentName",
       Raw("QRPrintType", "Sample")},
      {"accounting user ID too long", Custom("QRAccountUserID", std::string(33, 'u')), "QRAccountUserID", ""},
      {"IPP accounting user ID of blanks", Raw("job-accounting-user-id", "   "), "job-accounting-user-id", ""},
      {"accounting password too short", Custom("QRAccountUserID", "u1") + Custom("QRAccountPassword", "xyz"),
       "QRAccountPassword", Custom("QRAccountUserID", "u1"), "xyz"},
      {"account ID not ISO Latin 1", Custom("QRAccountID", "\xe6\x97\xa5"), "QRAccountID", ""},
      {"passcode of a job that is not secure", Custom("QRJobPasscode", "12a4567"), "QRJobPasscode", "", "12a4567"},
      {"mailbox passcode of a job that is no mailbox job", Custom("QRMailboxPasscode", "77x7"), "QRMailboxPasscode", "",
       "77x7"},
      {"mailbox beyond the printer's", Custom("QRMailboxNumber", "51"), "QRMailboxNumber", ""},
      {"print type the printer has not", Raw("QRPrintType", "Fax"), "QRPrintType", ""},
      {"tab shift beyond 15 mm", Custom("QRTabShiftAmount", "15.1"), "QRTabShiftAmount", ""},
      {"tab shift in hundredths", Raw("QRTabMarginShiftEx", "True") + Custom("QRTabShiftAmount", "1.25"),
       "QRTabShiftAmount", Raw("QRTabMarginShiftEx", "True")},
      {"separator before page 1", Custom("QRSeparatorPages", "1,5"), "QRSeparatorPages", ""},
      {"separator list with PostScript in it", Custom("QRSeparatorPages", "3]pop(x"), "QRSeparatorPages", ""},
      {"numbering beyond 254", Custom("QRTabNumberStart", "255"), "QRTabNumberStart", ""},
      {"offset count below 2", Raw("QRJog", "Pages") + Custom("QROffsetCount", "1"), "QROffsetCount",
       Raw("QRJog", "Pages")},
      {"offset by copies beyond 9999", Raw("QRJog", "Copies") + Custom("QROffsetCount", "10000"), "QROffsetCount",
       Raw("QRJog", "Copies")},
      {"booklet shift beyond 25 mm", Custom("QRBookletShift", "26"), "QRBookletShift", ""},
      {"watermark text not ISO Latin 1", Custom("QRWatermarkText", "\xe6\x97\xa5"), "QRWatermarkText", ""},
      {"watermark the printer has not", Raw("QRWatermark", "Secret"), "QRWatermark", ""},
      {"trim width with letters", Raw("QRTrimming", "True") + Custom("QRTrimWidth", "wide"), "QRTrimWidth",
       Raw("QRTrimming", "True")},
  };
  for (const LeftOutCase& c : cases) {
    const FilterRun run = Run(c.options);
    EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
    // The blank after the name keeps a warning about a longer option with the same start from
    // matching.
    EXPECT_NE(run.err.find("WARNING: The option " + c.option + " "), std::string::npos) << c.name << "\n" << run.err;
    // The output must equal a run in which the failing option was never given.
    EXPECT_EQ(run.out, Run(c.without).out) << c.name;
    if (!c.secret.empty()) {
      EXPECT_EQ(run.err.find(c.secret), std::string::npos) << c.name;
      EXPECT_EQ(run.out.find(c.secret), std::string::npos) << c.name;
    }
  }
}

// A stored-job setting that makes the filter refuse the whole job.
struct StopCase {
  std::string name;
  std::string options;
  std::string secret;
};

TEST_F(StandardOptions, AStoredJobThatCannotBeKeptStops) {
  // The limits: at least the PPD's 6 digits and at most 12, digits only, a passcode present for
  // secure print, a job-password not sent as md5, a mailbox number from 1 to the PPD's 50, and a
  // time of day below 24:00.
  const std::vector<StopCase> cases = {
      {"passcode shorter than the printer's minimum", Raw("QRPrintType", "Secure") + Custom("QRJobPasscode", "12345"),
       "12345"},
      {"passcode with a letter", Raw("QRPrintType", "Secure") + Custom("QRJobPasscode", "12a456"), "12a456"},
      {"passcode longer than 12 digits", Raw("QRPrintType", "Secure") + Custom("QRJobPasscode", "1234567890123"),
       "1234567890123"},
      {"secure print without a passcode", Raw("QRPrintType", "Secure"), ""},
      {"IPP job password sent as a hash", Raw("job-password", "a1b2c3d4e5") + Raw("job-password-encryption", "md5"),
       "a1b2c3d4e5"},
      {"mailbox beyond the printer's", Raw("QRPrintType", "Mailbox") + Custom("QRMailboxNumber", "51"), ""},
      {"mailbox without a number", Raw("QRPrintType", "Mailbox"), ""},
      {"mailbox passcode with a letter",
       Raw("QRPrintType", "Mailbox") + Custom("QRMailboxNumber", "7") + Custom("QRMailboxPasscode", "12x4"), "12x4"},
      {"delayed print at no time of day", Raw("QRPrintType", "Delayed") + Custom("QRJobDelayTime", "24:00"), ""},
  };
  for (const StopCase& c : cases) {
    const FilterRun run = Run(c.options);
    // Status 1 and no output: nothing reaches the printer, not even the job start.
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    // An ERROR line either opens the log or starts after a newline.
    EXPECT_EQ(run.err.rfind("ERROR: ", 0) == 0 || run.err.find("\nERROR: ") != std::string::npos, true)
        << c.name << "\n"
        << run.err;
    if (!c.secret.empty()) {
      EXPECT_EQ(run.err.find(c.secret), std::string::npos) << c.name << "\n" << run.err;
    }
  }
}

TEST_F(StandardOptions, WithoutTheQueuesPPDThereIsNoMailboxAndNoMinimum) {
  // Unsets PPD for this test on top of the fixture's setting.
  const ScopedEnvironment noPPD("PPD", std::nullopt);
  // Without the PPD's mailbox setting, any mailbox number stops the job.
  EXPECT_EQ(Run(Raw("QRPrintType", "Mailbox") + Custom("QRMailboxNumber", "1")).status, 1);
  // Without the 6-digit minimum, a one-digit passcode is kept and protected.
  const FilterRun shortPasscode = Run(Raw("QRPrintType", "Secure") + Custom("QRJobPasscode", "1"));
  EXPECT_EQ(shortPasscode.status, 0) << shortPasscode.err;
  EXPECT_NE(shortPasscode.out.find("@PJL SET HOLDENCRYPTKEY=\"" + Protected("1") + "\""), std::string::npos);
}

TEST_F(StandardOptions, TheQueuesKeyProtectsThePasscode) {
  // Replaces the whole PPD that SetUp wrote, so this test's queue has only a key line.
  qrk::test::WriteFile(ppd_, "*QRQSPKey: \"0x01020304\"\n");
  std::string expected;
  // The expected text is built with the same key; ASSERT is used because every check below needs
  // it.
  ASSERT_EQ(ProtectPassword("2468", 0x01020304u, &expected), 0);
  const FilterRun run = Run(Raw("QRPrintType", "Secure") + Custom("QRJobPasscode", "2468"));
  EXPECT_NE(run.out.find("@PJL SET HOLDENCRYPTKEY=\"" + expected + "\""), std::string::npos) << run.out;
}

}  // namespace
