// The print-type panel and its windows: the print types a printer offers,
// the limits of the fields, the delayed time, values read back from the
// preferences, the passcode warning, and qrk-print with each print type.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "AccountPlugIn.h"
#include "AccountTestSupport.h"
#include "Bundle/Bundle.h"
#include "Bundle/TextArguments.h"
#include "Credentials/CredentialStore.h"
#include "Interface/InterfaceDocument.h"
#include "KeyringProbe.h"
#include "PTWindows.h"
#include "PasswordProtection.h"
#include "PlatformMatchers.h"
#include "Preferences/Preferences.h"
#include "PrintTypePDEqrk.h"
#include "QSPKeySetting.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace jba::test {
namespace {

using qrk::test::Made;

namespace fs = std::filesystem;
using qrk::test::ReadFile;
using qrk::test::ScopedEnvironment;
using qrk::test::TemporaryFolder;

// EXAMPLES is a path given to the build, so the tests read the example printers from the source
// tree.
const fs::path kExamplePPD = fs::path(EXAMPLES) / "ppd" / "Default00.ppd";

// Passes "no translation" as the fallback, so a test can tell a missing key from a real text.
std::string Text(const std::string& key) { return AccountBundle()->localizedStringForKey(key, "no translation", ""); }

// A copy of an example PPD with some lines replaced (a regular expression
// each), under a name of its own.
fs::path EditedPPD(const TemporaryFolder& folder, const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& edits, const fs::path& from = kExamplePPD) {
  std::string text = ReadFile(from);
  // The edits run in order, each on the previous result, and std::regex_replace replaces every
  // match, not just the first. A pattern that matches nothing leaves the text unchanged.
  for (const auto& [pattern, replacement] : edits) text = std::regex_replace(text, std::regex(pattern), replacement);
  const fs::path file = folder.path() / name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before any panel reads it.
  std::ofstream(file) << text;
  return file;
}

// A print-type panel built as the dialog builds it.
struct PrintTypePanelUnderTest {
  // The members are built in declaration order, so the preference folders exist before the host
  // and panel. The panel keeps a pointer to host and is destroyed first.
  explicit PrintTypePanelUnderTest(const fs::path& ppd = kExamplePPD, bool restore = true)
      : host(ppd, PrinterOfThisTest()) {
    panel = std::make_unique<PrintTypePDEqrk>(AccountBundle(), &host);
    ppd_file_t* file = host.ppdFile();
    // setPDEType is called only when PrintTypePanelType yields a value. Otherwise the panel keeps
    // its default type.
    if (auto type = PrintTypePanelType(file, AccountBundle())) panel->setPDEType(*type);
    EXPECT_NE(panel->panelView(), nullptr);
    std::string error;
    // With restore false, a test can store preferences first and then call
    // restoreValuesAndReturnError itself, so that the panel reads them.
    if (restore) {
      EXPECT_TRUE(panel->restoreValuesAndReturnError(&error)) << error;
    }
  }
  // Picks the print type item (from 0) as the user does, with the steps for
  // the window it opens.
  std::vector<std::string> PickPrintType(int index, std::vector<ScriptedUser::Step> steps) {
    // The scripted user is in place before the pick, because the window for the chosen type opens
    // during performSelectItem and its steps must answer it there.
    ScriptedUser user(std::move(steps));
    auto* popUp = dynamic_cast<platform::PopUpButton*>(panel->getPrintTypeListCtrlPtr()->GetControlPtr());
    EXPECT_TRUE(popUp && popUp->performSelectItem(index));
    std::vector<std::string> failures = user.failures();
    // Steps the window never used count as a failure, so an empty result means the script ran
    // exactly as written.
    if (!user.allDone()) failures.push_back("steps left over");
    return failures;
  }
  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::HostFake host;
  std::unique_ptr<PrintTypePDEqrk> panel;
};

std::vector<std::string> Titles(const PrintTypePDEqrk& panel) {
  auto* popUp = dynamic_cast<platform::PopUpButton*>(panel.getPrintTypeListCtrlPtr()->GetControlPtr());
  std::vector<std::string> titles;
  for (int i = 0; i < popUp->numberOfItems(); ++i) {
    // A disabled item gets " (off)" added, so the expected strings can tell offered types from
    // ones present but unusable, e.g. "Secure print (off)".
    titles.push_back(popUp->itemAtIndex(i)->title() + (popUp->itemAtIndex(i)->isEnabled() ? "" : " (off)"));
  }
  return titles;
}

TEST(PrintTypePanel, PrintTypesOfferedByTheDiskOptions) {
  TemporaryFolder folder;
  // The expected titles are joined with "|" in list order, matching how the loop below joins the
  // panel's titles.
  const std::string all = "Normal print|Secure print|Sample print|Delayed print|Save to mailbox";
  const std::string none =
      "Normal print|Secure print (off)|Sample print (off)|Delayed print (off)|Save to mailbox (off)";
  const fs::path withRAM = fs::path(EXAMPLES) / "ppd" / "Default01.ppd";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    fs::path from;
    std::string offered;
  } cases[] = {
      {"hard disk", {}, kExamplePPD, all},
      {"no hard disk, RAM disk", {}, withRAM, all},
      {"neither", {{"DefaultQRRAMDisk: True", "DefaultQRRAMDisk: False"}}, withRAM, none},
      {"no hard disk, no RAM disk option", {{R"([^\n]*QRRAMDisk[^\n]*\n)", ""}}, withRAM, none},
      {"RAM disk of another kind",
       {{"DefaultQRRAMDisk: True", "DefaultQRRAMDisk: Half"}, {R"(\*QRRAMDisk False/Off)", "*QRRAMDisk Half/Half"}},
       withRAM,
       all},
      {"no disk option at all", {{R"([^\n]*QRHardDisk[^\n]*\n)", ""}}, kExamplePPD, all},
      {"no mailbox attribute",
       {{R"(\*QRQMailBoxSettings[^\n]*\n)", ""}},
       kExamplePPD,
       "Normal print|Secure print|Sample print|Delayed print"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own file (P0.ppd, P1.ppd, ...), so no case reads edits made for
    // another.
    PrintTypePanelUnderTest t(EditedPPD(folder, "P" + std::to_string(n++) + ".ppd", c.edits, c.from));
    std::string offered;
    for (const std::string& title : Titles(*t.panel)) offered += (offered.empty() ? "" : "|") + title;
    EXPECT_EQ(offered, c.offered);
  }
}

TEST(PrintTypePanel, AStoredTypeThePrinterCannotTakeIsShownAndWrittenAsNormal) {
  TemporaryFolder folder;
  const fs::path noDisk = EditedPPD(folder, "N.ppd", {{"DefaultQRRAMDisk: True", "DefaultQRRAMDisk: False"}},
                                    fs::path(EXAMPLES) / "ppd" / "Default01.ppd");
  const fs::path noMailBox = EditedPPD(folder, "M.ppd", {{R"(\*QRQMailBoxSettings[^\n]*\n)", ""}});
  // The ticket value is the list index plus one (index 1 gives "2" in the test below), so "4"
  // stores Delayed, which is off without a disk, and "5" stores Mailbox, which is not in the list
  // without the mailbox attribute.
  for (const auto& [ppd, stored] : {std::pair{noDisk, "4"}, std::pair{noMailBox, "5"}}) {
    PrintTypePanelUnderTest t(ppd, false);
    ASSERT_TRUE(platform::CFPreferencesSetValue(
        PrinterOfThisTest() + kPrintTypeReference, std::string(stored), platform::kCFPreferencesAnyApplication,
        platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost));
    std::string error;
    ASSERT_TRUE(t.panel->restoreValuesAndReturnError(&error)) << error;
    // The list's index starts at 0 and the print type constants at 1, hence the +1 before
    // comparing with kPrintTypeNone.
    EXPECT_EQ(t.panel->getPrintTypeListCtrlPtr()->GetCurrentControlArrayNumber() + 1, kPrintTypeNone);
    ASSERT_TRUE(t.panel->shouldPrint());
    // Only shouldPrint writes the ticket here; "1" is the value for the normal type.
    EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "1");
    // The Setup button has nothing to open.
    CtrlID setup = SetupButtonTag;
    EXPECT_FALSE(t.panel->GetPanelControl(&setup)->GetControlPtr()->isEnabled());
  }
}

// Index 1 is Secure print, answered with a user name, a passcode and OK.
TEST(PrintTypePanel, ChoosingATypeOpensItsWindowAndReachesThePrintSettingsAtOnce) {
  PrintTypePanelUnderTest t;
  EXPECT_EQ(t.PickPrintType(1, {Replace(SecureTags::kUserName, "alice"), Replace(SecureTags::kPasscode, "1234"),
                                Click(SecureTags::kOK)}),
            std::vector<std::string>{});
  // The Features panel of the same dialog reads it before anything prints.
  EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "2");
  CtrlID setup = SetupButtonTag;
  EXPECT_TRUE(t.panel->GetPanelControl(&setup)->GetControlPtr()->isEnabled());
  // Normal print opens no window, so it gets no steps. Picking it disables Setup and sets the
  // ticket back to "1".
  EXPECT_EQ(t.PickPrintType(0, {}), std::vector<std::string>{});
  EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "1");
  EXPECT_FALSE(t.panel->GetPanelControl(&setup)->GetControlPtr()->isEnabled());
}

TEST(PrintTypePanel, CancelWithoutAUserNameFallsBackToNormal) {
  PrintTypePanelUnderTest t;
  // The typed name is dropped along with the type, so after Cancel the stored user name stays
  // empty.
  EXPECT_EQ(t.PickPrintType(2, {Replace(SampleTags::kUserName, "typed but cancelled"), Click(SampleTags::kCancel)}),
            std::vector<std::string>{});
  EXPECT_EQ(t.panel->getPrintTypeListCtrlPtr()->GetCurrentControlArrayNumber() + 1, kPrintTypeNone);
  EXPECT_EQ(t.panel->getPrintTypeUserNameDataBlk().text(), "");
}

// Regression: Cancel in the window of a newly picked type kept that type
// selected (Secure print without a passcode) or dropped to a normal job
// instead of the type chosen before.
TEST(PrintTypePanel, CancellingTheWindowOfANewTypeGoesBackToTheTypeBefore) {
  PrintTypePanelUnderTest t;
  // The list index plus one gives a value comparable with the kPrintType constants.
  auto shown = [&] { return t.panel->getPrintTypeListCtrlPtr()->GetCurrentControlArrayNumber() + 1; };
  // Sample print is set up first with the name "bob", so each cancel below has an earlier type and
  // name to return to.
  ASSERT_EQ(t.PickPrintType(2, {Replace(SampleTags::kUserName, "bob"), Click(SampleTags::kOK)}),
            std::vector<std::string>{});
  ASSERT_EQ(shown(), kPrintTypeSample);
  const struct {
    const char* name;
    int index;
    std::vector<ScriptedUser::Step> steps;
  } cases[] = {
      {"secure, the stored name and no passcode", 1, {Click(SecureTags::kCancel)}},
      {"secure, a passcode typed", 1, {Replace(SecureTags::kPasscode, "123456"), Click(SecureTags::kCancel)}},
      {"mailbox, a number typed", 4, {Replace(MailBoxTags::kNumber, "7"), Click(MailBoxTags::kCancel)}},
  };
  // The same panel serves every case, so each one must leave Sample print, ticket "3" (index 2
  // plus one) and "bob", or later cases would start from something else.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.PickPrintType(c.index, c.steps), std::vector<std::string>{});
    EXPECT_EQ(shown(), kPrintTypeSample);
    EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "3");
    EXPECT_EQ(t.panel->getPrintTypeUserNameDataBlk().text(), "bob");
  }
}

TEST(PrintTypePanel, EachSetupWindowIsTitledByItsPrintType) {
  PrintTypePanelUnderTest t;
  const std::vector<std::string> items = Titles(*t.panel);
  std::set<std::string> titles;
  // Indexed by list position. The 0 entry is never used, because Normal print opens no window, and
  // the loop starts at 1.
  const CtrlID cancelOf[] = {0, SecureTags::kCancel, SampleTags::kCancel, DelayedTags::kCancel, MailBoxTags::kCancel};
  for (int index = 1; index < static_cast<int>(items.size()); ++index) {
    std::string title;
    // The step is a function of the opened window: it records the title before clicking that
    // window's own Cancel button.
    auto cancel = [&](platform::Window& window) {
      title = window.title();
      return platform::user::ClickButton(window, cancelOf[index]);
    };
    EXPECT_EQ(t.PickPrintType(index, {cancel}), std::vector<std::string>{}) << items[index];
    auto lower = [](std::string text) {
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return text;
    };
    // The window names the type as the list does.
    EXPECT_NE(lower(title).find(lower(items[index])), std::string::npos) << title << " / " << items[index];
    titles.insert(title);
  }
  // With one title per window, a set of equal size shows that no two setup windows share a title.
  EXPECT_EQ(titles.size(), items.size() - 1);
}

// Regression: every dialog asked the keyring for each passcode as it
// opened, and stored each one (empty ones too) at every save and print.
TEST(PrintTypePanel, TheKeyringIsAskedOnlyForAPasscodeTypedOrNeeded) {
  // The probe itself asks the keyring, so it must run before the counts are taken, or its requests
  // would be counted against the panel.
  const bool keyring = qrk::test::KeyringAvailable();  // first: the probe asks the keyring too
  PrintTypePanelUnderTest t;
  // The write batch is committed after shouldPrint, so the count includes every store made by
  // saving and printing.
  auto print = [&] {
    platform::PreferenceWriteBatch batch;
    std::string error;
    EXPECT_TRUE(t.panel->saveValuesAndReturnError(&error)) << error;
    EXPECT_TRUE(t.panel->shouldPrint());
    EXPECT_TRUE(batch.commit(nullptr));
  };
  const platform::CredentialRequests before = platform::CredentialRequestCount();
  print();
  EXPECT_EQ(platform::CredentialRequestCount().total(), before.total()) << "a normal print, nothing typed";

  // Secure print with a passcode typed: the window reads the remembered
  // one, and the print keeps the typed one, once.
  ASSERT_EQ(t.PickPrintType(1, {Replace(SecureTags::kUserName, "alice"), Replace(SecureTags::kPasscode, "24680"),
                                Click(SecureTags::kOK)}),
            std::vector<std::string>{});
  const platform::CredentialRequests opened = platform::CredentialRequestCount();
  // Opening the Secure window reads the remembered passcode once when a keyring is available, and
  // not at all when it is not.
  EXPECT_EQ(opened.lookups - before.lookups, keyring ? 1u : 0u) << "none after the keyring's refusal";
  print();
  const platform::CredentialRequests printed = platform::CredentialRequestCount();
  // Printing adds no lookup and stores the typed passcode once; no credential is removed.
  EXPECT_EQ(printed.lookups, opened.lookups);
  EXPECT_EQ(printed.stores - opened.stores, keyring ? 1u : 0u) << "none after the keyring's refusal";
  EXPECT_EQ(printed.removals, before.removals);
  (void)platform::RemoveCredential(PrinterOfThisTest() + QRN_TICKET_PREFIX "PrintTypePasswordReference",
                                   platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                   platform::kCFPreferencesCurrentHost);
}

TEST(PrintTypeFields, LimitsOfTheMailBoxNumberAndThePasscodes) {
  TemporaryFolder folder;
  // The example printer gives a minimum passcode of 4 and mailbox numbers up to 100.
  PrintTypePanelUnderTest t;  // minimum passcode 4, mailbox numbers up to 100
  const PTMBNTextEditCtrlMN* number = t.panel->getMailBoxPrintWndPtr()->getNumberPtr();
  const PTPWTextEditCtrlMN* passcode = t.panel->getSecurePrintWndPtr()->getSecurePasscodePtr();
  CtrlID mailBoxPasscodeTag = MailBoxTags::kPasscode;
  auto* mailBoxPasscode = dynamic_cast<PTMBNTextEditCtrlExtMN*>(t.panel->GetPanelControl(&mailBoxPasscodeTag));
  ASSERT_TRUE(number && passcode && mailBoxPasscode);
  // The refusal texts are built from the same keys, with the "[n]" marker replaced by the same
  // strings, trailing spaces included, so they compare equal only when the panel fills them in the
  // same way.
  const std::string range = platform::ReplaceFirstMarker(Text("Warning22"), "[n]", "100 ");
  const std::string tooShort = platform::ReplaceFirstMarker(Text("Message60"), "[n]", "4 ");
  const std::string tooLong = platform::ReplaceFirstMarker(Text(kPasscodeTooLongKey), "[n]", "12");
  const struct {
    const PTTextEditCtrlMN* field;
    std::string text;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {number, "0", range},
      {number, "007", ""},
      {number, "100", ""},
      {number, "101", range},
      {number, "0100", range},
      {number, "", range},
      {number, "1a", range},
      {passcode, "123", tooShort},
      {passcode, "1234", ""},
      {passcode, "123456789012", ""},
      {passcode, "1234567890123", tooLong},
      {passcode, std::string(5000, '9'), tooLong},
      {passcode, "12a4", tooShort},
      {mailBoxPasscode, std::string(20, '7'), ""},
      {mailBoxPasscode, std::string(21, '7'), Text("Message40")},
      {mailBoxPasscode, "12 4", Text("Message40")},
      {mailBoxPasscode, "", ""},
  };
  for (const auto& c : cases) {
    // Refusal is asked only when PreRefusal accepts. value_or("") maps an accepted text to the
    // empty string that the table uses for acceptance.
    auto refused = c.field->PreRefusal(c.text);
    if (!refused) refused = c.field->Refusal(c.text);
    EXPECT_EQ(refused.value_or(""), c.refusal) << c.text;
  }
}

TEST(PrintTypeFields, LeadingZerosOfTheMailBoxNumberAreDropped) {
  PrintTypePanelUnderTest t;
  EXPECT_EQ(t.PickPrintType(4, {Replace(MailBoxTags::kNumber, "007"), Click(MailBoxTags::kOK)}),
            std::vector<std::string>{});
  ASSERT_TRUE(t.panel->shouldPrint());
  // The number typed as "007" reaches the ticket as "7".
  EXPECT_EQ(t.host.setting(PrintTypeMBNTicketKey, kAbsent), "7");
}

TEST(PrintTypeFields, ThePrintersSmallestPasscodeLength) {
  TemporaryFolder folder;
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    int minimum;
    bool warns;  // the passcode warning is shown at print time
  } cases[] = {
      {"4 digits", {}, 4, true},
      {"missing", {{R"([^\n]*QRMinDigitPasscode[^\n]*\n)", ""}}, 0, false},
      {"larger than the field",
       {{"DefaultQRMinDigitPasscode: 4Digits", "DefaultQRMinDigitPasscode: 16Digits"},
        {R"(\*QRMinDigitPasscode 8Digits/8 Digits)", "*QRMinDigitPasscode 16Digits/16"}},
       12,
       true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintTypePanelUnderTest t(EditedPPD(folder, "P" + std::to_string(n++) + ".ppd", c.edits));
    EXPECT_EQ(t.panel->getSecurePrintWndPtr()->getSecurePasscodePtr()->minimumLength(), c.minimum);
    EXPECT_EQ(t.panel->IsPPDkeyPassCodeExist(), c.warns);
    // 12 digits always pass; 3 only without a minimum.
    EXPECT_FALSE(t.panel->getSecurePrintWndPtr()->getSecurePasscodePtr()->PreRefusal("123456789012"));
    // "123" is refused exactly when the minimum is above 3. With the three cases, 4 refuses it, 0
    // accepts it and 12 refuses it.
    EXPECT_EQ(t.panel->getSecurePrintWndPtr()->getSecurePasscodePtr()->PreRefusal("123").has_value(), c.minimum > 3);
  }
}

TEST(PrintTypeFields, APrinterNamingAMissingTableGetsTheDefaultTexts) {
  // A printer naming a table this bundle lacks: the texts come from the
  // default table, with the range filled in (not "no translation").
  TemporaryFolder folder;
  PrintTypePanelUnderTest t(EditedPPD(
      folder, "L.ppd", {{R"(\*QRQMailBoxSettings)", "*QRLocalizableFileIndex: \"77\"\n*QRQMailBoxSettings"}}));
  PrintTypePanelUnderTest plain;
  const std::string refusal = t.panel->getMailBoxPrintWndPtr()->getNumberPtr()->PreRefusal("0").value_or("");
  EXPECT_EQ(refusal.find("no translation"), std::string::npos) << refusal;
  // The unedited printer is the reference. value_or("-") makes the comparison fail if the
  // reference accepted "0" instead of matching an empty text.
  EXPECT_EQ(refusal, plain.panel->getMailBoxPrintWndPtr()->getNumberPtr()->PreRefusal("0").value_or("-"));
}

TEST(PrintTypeClock, DelayedTimesAcrossMidnightAndDaylightSavingChanges) {
  ScopedEnvironment zone("TZ", "Europe/Berlin");
  // tzset makes the C library read the new TZ, so mktime and DelayedPrintDateText use the same
  // zone.
  tzset();
  auto at = [](int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // -1 lets mktime decide whether summer time applies on that date, so each "now" is the local
    // wall-clock time given.
    local.tm_isdst = -1;
    return std::mktime(&local);
  };
  const struct {
    std::time_t now;
    int hour, minute;
    const char* expected;
  } cases[] = {
      {at(2026, 3, 1, 9, 0), 8, 5, "2026:03:02:08:05"},      // passed: tomorrow
      {at(2026, 3, 1, 7, 0), 8, 5, "2026:03:01:08:05"},      // still to come: today
      {at(2026, 3, 1, 8, 5), 8, 5, "2026:03:01:08:05"},      // exactly now: today
      {at(2026, 12, 31, 23, 59), 0, 0, "2027:01:01:00:00"},  // across the year's end
      // The day before summer time has 24 hours, the day it starts 23:
      // now + 24 h would be the day after tomorrow.
      {at(2026, 3, 28, 23, 30), 23, 0, "2026:03:29:23:00"},
      {at(2026, 3, 29, 3, 30), 1, 0, "2026:03:30:01:00"},
      // The day winter time starts has 25 hours: now + 24 h would be today.
      {at(2026, 10, 25, 0, 30), 0, 15, "2026:10:26:00:15"},
      {at(2026, 10, 24, 23, 30), 2, 30, "2026:10:25:02:30"},
  };
  // The result has the form year:month:day:hour:minute. With now at 09:00 on 1 March and 08:05
  // asked, the time has passed, so it gives "2026:03:02:08:05".
  for (const auto& c : cases) EXPECT_EQ(DelayedPrintDateText(c.hour, c.minute, c.now), c.expected) << c.expected;
  tzset();
}

TEST(PrintTypePreferences, ValuesReadBackAreCheckedAsTypedOnes) {
  const struct {
    const char* name;
    std::string value;
  } stored[] = {
      {kDocumentNameTypeReference, "x"},
      {kPrintTypeUserNameReference, std::string(30, 'a')},  // longer than 24
      {kDocumentNameReference, "tab\there"},                // a character outside the filter
      {QRN_TICKET_PREFIX "DelayPrintReference", "25:99"},
  };
  // Restoring is left off, so the bad values are stored before the panel reads them.
  PrintTypePanelUnderTest t(kExamplePPD, false);
  for (const auto& s : stored) {
    ASSERT_TRUE(
        platform::CFPreferencesSetValue(PrinterOfThisTest() + s.name, s.value, platform::kCFPreferencesAnyApplication,
                                        platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost));
  }
  std::string error;
  ASSERT_TRUE(t.panel->restoreValuesAndReturnError(&error)) << error;
  EXPECT_EQ(t.panel->getPrintTypeDocumentListDataBlk().intValue(), kDocumentNameAuto);
  EXPECT_EQ(t.panel->getPrintTypeUserNameDataBlk().text(), "");
  EXPECT_EQ(t.panel->getPrintTypeDocumentNameDataBlk().text(), "");
  const LongDateRec time = t.panel->getDelayedPrintWndPtr()->getClockPtr()->committed();
  // hour * 100 + minute packs the time into one number, so 0 means 00:00 and 21:45 gives 2145.
  EXPECT_EQ(time.hour * 100 + time.minute, 0);

  // Good values are taken.
  for (const auto& [name, value] :
       {std::pair{kDocumentNameTypeReference, "2"}, std::pair{kPrintTypeUserNameReference, "alice"},
        std::pair{QRN_TICKET_PREFIX "DelayPrintReference", "21:45"}}) {
    ASSERT_TRUE(platform::CFPreferencesSetValue(
        PrinterOfThisTest() + name, std::string(value), platform::kCFPreferencesAnyApplication,
        platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost));
  }
  ASSERT_TRUE(t.panel->restoreValuesAndReturnError(&error)) << error;
  // The stored "2" selects kDocumentNameEntered, where "x" above fell back to kDocumentNameAuto.
  EXPECT_EQ(t.panel->getPrintTypeDocumentListDataBlk().intValue(), kDocumentNameEntered);
  EXPECT_EQ(t.panel->getPrintTypeUserNameDataBlk().text(), "alice");
  const LongDateRec later = t.panel->getDelayedPrintWndPtr()->getClockPtr()->committed();
  EXPECT_EQ(later.hour * 100 + later.minute, 2145);
}

TEST(PrintTypeWarning, OKPrintsANormalJobAndCancelGoesBackToSetup) {
  TemporaryFolder folder;
  const fs::path eight =
      EditedPPD(folder, "E.ppd", {{"DefaultQRMinDigitPasscode: 4Digits", "DefaultQRMinDigitPasscode: 8Digits"}});
  // Cancel runs first, then OK, each on a fresh panel built from the 8-digit printer.
  for (const CtrlID answer : {PrintTypeAboutWndCancelBtnTag, PrintTypeAboutWndOKBtnTag}) {
    SCOPED_TRACE(answer);
    PrintTypePanelUnderTest t(eight);
    ASSERT_EQ(t.PickPrintType(1, {Replace(SecureTags::kUserName, "alice"), Replace(SecureTags::kPasscode, "13572468"),
                                  Click(SecureTags::kOK)}),
              std::vector<std::string>{});
    // A passcode kept from when the printer asked for fewer digits.
    PTPWTextEditCtrlMN* passcode = t.panel->getSecurePrintWndPtr()->getSecurePasscodePtr();
    // Puts a 3-digit passcode behind the field after setup, below the printer's 8, so shouldPrint
    // raises the passcode warning.
    ASSERT_TRUE(passcode->setExternalValueToData("135", 3, 0));
    ScriptedUser user({Click(answer)});
    const bool printed = t.panel->shouldPrint();
    EXPECT_TRUE(user.allDone());
    CtrlID setup = SetupButtonTag;
    if (answer == PrintTypeAboutWndOKBtnTag) {
      EXPECT_TRUE(printed);
      // OK in the warning prints a normal job, ticket "1", instead of Secure print.
      EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "1");
    } else {
      EXPECT_FALSE(printed);
      EXPECT_EQ(t.host.setting(PrintTypeTicketKey, kAbsent), "2");  // as the list published it; nothing printed
      EXPECT_TRUE(t.panel->GetPanelControl(&setup)->GetControlPtr()->isEnabled());
    }
  }
}

TEST(PrintTypeWarning, ItsButtonsEndItsLoopEvenWithoutAPanel) {
  std::string error;
  auto document = platform::LoadInterfaceFromBundle(*AccountBundle(), kPassCodeWarningInterface, &error);
  ASSERT_THAT(document, Made(error));
  for (const auto& [tag, answer] : {std::pair{PrintTypeAboutWndOKBtnTag, kAboutAnswerOK},
                                    std::pair{PrintTypeAboutWndCancelBtnTag, kAboutAnswerCancel}}) {
    AboutWindow warning;
    // The warning is built straight from its interface file, with no panel (nullptr) behind it.
    warning.AboutWindowWith(*document, AccountBundle());
    warning.InitializeUserPane(AccountBundle(), nullptr);
    ScriptedUser user({Click(tag)});
    EXPECT_EQ(warning.RunModel(), answer);
    EXPECT_TRUE(user.allDone());
    // A modal depth of 0 shows that the button ended the modal loop and did not leave it running.
    EXPECT_EQ(platform::Application::shared().modalDepth(), 0);
  }
}

// ---- Through qrk-print -------------------------------------------------------------------

class PrintTypeCommand : public ::testing::Test {
 protected:
  struct Run {
    // -1 stays only if no status was filled in. out holds stdout and stderr together, and job is
    // the output file or "" when none was written.
    int status = -1;
    std::string out;
    std::string job;
  };
  Run Print(const fs::path& ppd, const std::string& actions, const fs::path& plugIns = QRK_PLUGINS) {
    std::ofstream(folder.path() / "actions") << actions;
    const fs::path output = folder.path() / "job.prn";
    // The old output is removed first, so a run that prints nothing reads as an empty job rather
    // than the last run's file.
    fs::remove(output);
    // sh runs QRK_PRINT as $0 with the rest as its arguments and sends stderr to stdout before
    // exec, so out holds both streams.
    const auto result = qrk::test::RunProgram(
        {"sh", "-c", "exec \"$0\" \"$@\" 2>&1", QRK_PRINT, "--plugins", plugIns.string(), "--ppd", ppd.string(), "-a",
         (folder.path() / "actions").string(), "--output", output.string(), "-t", "Plans", EXAMPLE_JOB},
        {"XDG_CONFIG_HOME=" + preferences.currentUserRoot().string(),
         "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.anyUserFolder().string()});
    return {result.status, result.output, fs::exists(output) ? ReadFile(output) : ""};
  }
  // A copy of the example printer under a name of this test alone (the
  // keyring is shared by the tests that run at the same time).
  fs::path Printer(const std::string& folderName, const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    fs::create_directories(folder.path() / folderName);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name joins the test name, the folder name and the process id, e.g.
    // EachPrintTypeWithItsWindowAnswered_secure_1234.ppd. The same folder name in one test gives
    // the same printer, and its stored values carry over between runs.
    const std::string name = std::string(test->name()) + "_" + folderName + "_" + std::to_string(::getpid()) + ".ppd";
    std::string text = ReadFile(kExamplePPD);
    for (const auto& [pattern, replacement] : edits) text = std::regex_replace(text, std::regex(pattern), replacement);
    std::ofstream(folder.path() / folderName / name) << text;
    return folder.path() / folderName / name;
  }
  static std::string Protected(const std::string& password) {
    std::string text;
    // The expected encrypted passcode comes from the same function and default key, and
    // ProtectPassword must return 0.
    EXPECT_EQ(ProtectPassword(password, kQSPDefaultKey, &text), 0);
    return text;
  }
  TemporaryFolder folder;
  qrk::test::PrivatePreferenceFolders preferences;
};

TEST_F(PrintTypeCommand, EachPrintTypeWithItsWindowAnswered) {
  const struct {
    const char* name;
    std::string actions;
    std::vector<std::string> lines;  // in the job header, in this order
  } cases[] = {
      {"secure",
       "pick 101 1\nset 1022 \"alice\"\nset 1026 \"2468\"\nclick 1027\n",
       {"@PJL SET HOLD=STORE", "@PJL SET HOLDTYPE=PRIVATE", "@PJL SET USERNAME=\"alice\"\r\n",
        "@PJL SET HOLDENCRYPTKEY=\"" + Protected("2468") + "\"\r\n", "@PJL SET JOBNAME=\"Plans\"\r\n"}},
      {"sample",
       "pick 101 2\nset 1012 \"bob\"\npick 1014 1\nset 1015 \"Proof A\"\nclick 1017\n",
       {"@PJL SET HOLD=PROOF", "@PJL SET USERNAME=\"bob\"\r\n", "@PJL SET JOBNAME=\"Proof A\"\r\n"}},
      {"delayed",
       "pick 101 3\ndate 1031 2026-03-01 21:45\nclick 1037\n",
       {"@PJL SET JOBNAME=\"Plans\"\r\n", "@PJL SET JOBATTR=\"@PRTM="}},
      {"mailbox",
       "pick 101 4\nset 1041 \"042\"\nset 1042 \"97531\"\nclick 1047\n",
       {"@PJL SET HOLD=BOXSTORE", "@PJL SET HOLDTYPE=PRIVATE", "@PJL SET BOXNUMBER=42\r\n",
        "@PJL SET BOXENCRYPTKEY=\"" + Protected("97531") + "\"\r\n"}},
      {"normal", "pick 101 0\n", {"@PJL ENTER LANGUAGE=POSTSCRIPT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Run run = Print(Printer(c.name), "panel \"Print Type\"\n" + c.actions + "print\n");
    ASSERT_EQ(run.status, 0) << run.out;
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      // The search resumes after the previous match, so the lines must appear in the listed order.
      // A missing line does not move the position.
      const std::size_t found = run.job.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << "\n" << run.job.substr(0, 600);
      if (found != std::string::npos) at = found + line.size();
    }
    if (std::string(c.name) == "delayed") {
      // Today's or tomorrow's date, and the time chosen.
      EXPECT_TRUE(std::regex_search(run.job, std::regex("@PRTM=[0-9]{4}:[0-9]{2}:[0-9]{2}:21:45\"")));
    }
    if (std::string(c.name) == "normal") {
      // A normal job must have no HOLD line of any kind.
      EXPECT_EQ(run.job.find("HOLD"), std::string::npos);
    }
  }
}

TEST_F(PrintTypeCommand, ATooShortPasscodeStopsPrintingWithTheWarning) {
  // Secure print set up while the printer asked for 4 digits...
  const fs::path four = Printer("same");
  const Run first = Print(four,
                          "panel \"Print Type\"\npick 101 1\nset 1022 \"alice\"\n"
                          "set 1026 \"24680\"\nclick 1027\nprint\n");
  ASSERT_EQ(first.status, 0) << first.out;
  // ...then the printer asks for 8: printing stops at the warning.
  fs::remove(four);
  const fs::path eight =
      Printer("same", {{"DefaultQRMinDigitPasscode: 4Digits", "DefaultQRMinDigitPasscode: 8Digits"}});
  const Run stopped = Print(eight, "print\n");
  // Status 3 with the warning text and no job marks a print stopped before any output.
  EXPECT_EQ(stopped.status, 3) << stopped.out;
  EXPECT_NE(stopped.out.find(Text("Message61")), std::string::npos) << stopped.out;
  EXPECT_EQ(stopped.job, "");
}

// Regression: a damaged interface file left its panel without controls and
// said nothing, and a remembered Secure print went out as a normal job.
TEST_F(PrintTypeCommand, APanelWhoseInterfaceFileIsDamagedIsNotOfferedAndAStoredJobStops) {
  const fs::path secure = fs::path("Account.plugin") / "Contents" / "Resources" / "PTSecurePrintWindow.ui";
  const std::string intact = ReadFile(fs::path(QRK_PLUGINS) / secure);
  // The printer file is made once, so every damaged case reads the Secure print settings stored by
  // the first run.
  const fs::path printer = Printer("damaged");
  // Secure print set up and remembered with the intact bundle.
  const Run first = Print(printer,
                          "panel \"Print Type\"\npick 101 1\nset 1022 \"alice\"\nset 1026 \"2468\"\n"
                          "click 1027\nprint\n");
  ASSERT_EQ(first.status, 0) << first.out;
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"cut short", intact.substr(0, intact.size() / 2)},
      {"not an interface file", "\x89PNG\r\n"},
      {"the passcode field removed",
       std::regex_replace(intact,
                          std::regex(R"(<widget class="QLineEdit" name="sePrintTypePassword">[\s\S]*?</widget>)"), "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh copy of the plug-ins, so only this case's damaged file differs from
    // the built ones.
    const fs::path plugIns = folder.path() / "plugins";
    fs::remove_all(plugIns);
    fs::copy(QRK_PLUGINS, plugIns, fs::copy_options::recursive);
    qrk::test::WriteFile(plugIns / secure, c.contents);
    const Run run = Print(printer, "", plugIns);
    EXPECT_EQ(run.status, 3) << run.out;
    // The notice must name the damaged file, and the output must also name the stored Secure type
    // that cannot be carried.
    EXPECT_NE(run.out.find("panel is not offered: PTSecurePrintWindow.ui: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Text("Job Type Secure")), std::string::npos) << run.out;
    EXPECT_EQ(run.job, "");
    // Without a stored-job type to carry, the job prints, still with the
    // notice.
    const Run normal = Print(Printer("normal"), "", plugIns);
    EXPECT_EQ(normal.status, 0) << normal.out;
    EXPECT_NE(normal.out.find("PTSecurePrintWindow.ui"), std::string::npos) << normal.out;
  }
}

// Regression: a remembered passcode of 5000 digits was called shorter than
// the printer demands (a typed one is in the table of the field's limits).
TEST_F(PrintTypeCommand, AnOverlongRememberedPasscodeIsToldAsTooLong) {
  const std::string tooLong = platform::ReplaceFirstMarker(Text(kPasscodeTooLongKey), "[n]", "12");
  const std::string digits(5000, '7');
  const fs::path printer = Printer("long");
  // The test is skipped when no keyring is reachable, since the passcode is kept there.
  if (!qrk::test::KeyringAvailable()) GTEST_SKIP() << "no unlocked keyring on a session bus";
  // The printer's file stem is the name that prefixes its preference keys and credential.
  const std::string id = printer.stem().string();
  for (const auto& [name, value] : {std::pair{kPrintTypeReference, std::string("2")},
                                    std::pair{kPrintTypeUserNameReference, std::string("alice")}}) {
    ASSERT_TRUE(platform::CFPreferencesSetValue(id + name, value, platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesCurrentUser,
                                                platform::kCFPreferencesCurrentHost));
  }
  // Synchronizing writes the values out, so the separate qrk-print process reads them.
  ASSERT_TRUE(platform::CFPreferencesSynchronize(platform::kCFPreferencesAnyApplication,
                                                 platform::kCFPreferencesCurrentUser,
                                                 platform::kCFPreferencesCurrentHost));
  ASSERT_EQ(platform::StoreCredential(id + QRN_TICKET_PREFIX "PrintTypePasswordReference", digits,
                                      platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                      platform::kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);
  // The credential is removed right after the run, before the checks, so a failed expectation does
  // not leave 5000 digits in the keyring.
  const Run remembered = Print(printer, "print\n");
  (void)platform::RemoveCredential(id + QRN_TICKET_PREFIX "PrintTypePasswordReference",
                                   platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                   platform::kCFPreferencesCurrentHost);
  EXPECT_EQ(remembered.status, 3) << remembered.out;
  EXPECT_NE(remembered.out.find(tooLong), std::string::npos) << remembered.out;
  // The too-short warning must not appear; the overlong passcode is reported only as too long.
  EXPECT_EQ(remembered.out.find(Text("Message61")), std::string::npos);
  EXPECT_EQ(remembered.job, "");
}

TEST_F(PrintTypeCommand, ARememberedMailBoxNumberIsCheckedAgainAtPrint) {
  // Mailbox 75 set up while the printer had 100 boxes...
  const fs::path hundred = Printer("same");
  const Run first = Print(hundred,
                          "panel \"Print Type\"\npick 101 4\nset 1041 \"75\"\n"
                          "set 1042 \"97531\"\nclick 1047\nprint\n");
  ASSERT_EQ(first.status, 0) << first.out;
  // ...then the printer's largest changes: 75 prints only while it fits.
  const struct {
    const char* largest;
    bool prints;
  } cases[] = {{"75", true}, {"74", false}, {"50", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largest);
    fs::remove(hundred);
    // The file is removed and written again under the same name, so the remembered mailbox 75 is
    // read against the changed limit.
    const fs::path changed =
        Printer("same", {{"QRQMailBoxSettings: \"100\"", std::string("QRQMailBoxSettings: \"") + c.largest + "\""}});
    const Run run = Print(changed, "print\n");
    if (c.prints) {
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NE(run.job.find("@PJL SET BOXNUMBER=75\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(run.status, 3) << run.out;
      // The refusal must name the printer's new largest number.
      EXPECT_NE(run.out.find(c.largest), std::string::npos) << run.out;
      EXPECT_EQ(run.job, "");
    }
  }
}

}  // namespace
}  // namespace jba::test
