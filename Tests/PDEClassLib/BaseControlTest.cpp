// The base control: counted enabling and hiding, the print-settings
// encodings, preferences with their scope rules, event order, and bounded
// value copies.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "ControlsTestSupport.h"
#include "Credentials/CredentialStore.h"
#include "Credentials/SharedCredentials.h"
#include "PasswordProtection.h"
#include "PlatformMatchers.h"
#include "Printing/PrintSession.h"
#include "QSPKeySetting.h"
#include "TestControls.h"
#include "TestPPD.h"
#include "TestSupport.h"
#include "TicketValueEncoding.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/Window.h"
#include "UserGroups.h"

namespace pde::test {
namespace {

using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesAnyUser;
using platform::kCFPreferencesCurrentHost;
using platform::kCFPreferencesCurrentUser;
using qrk::test::Made;

// The preference key is the printer name followed by kPreferenceName, as the lookups of kPrinter +
// kPreferenceName below show. The ticket key is used as is.
constexpr char kKey[] = "com.kelvarion.qrn.printsettings.TestValueTicket";
constexpr char kPreferenceName[] = "com.kelvarion.qrn.printsettings.TestValueReference";
constexpr char kPrinter[] = "Office_Printer_2";

// Disable and Enable move one counter, and Hide and Show move another, with no floor at zero. "ED"
// ends enabled because the Disable only cancels the earlier Enable. "DDE" stays disabled until a
// second Enable. ResetStatus clears both counters, as "DHR" shows.
TEST(BaseControl, DisableAndHideAreCountedAndNotClamped) {
  struct Case {
    const char* ops;  // D disable, E enable, H hide, S show, R reset
    bool enabled, hidden;
  };
  const Case cases[] = {
      {"DDE", false, false}, {"DDEE", true, false}, {"ED", true, false}, {"EDD", false, false},
      {"HHS", true, true},   {"HHSS", true, false}, {"SH", true, false}, {"DHR", true, false},
  };
  // Each case starts from a new view and control, so the counters begin untouched.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ops);
    platform::Button view;
    TwoStateControl control(&view, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
    for (const char* op = c.ops; *op; ++op) {
      switch (*op) {
        case 'D':
          control.Disable();
          break;
        case 'E':
          control.Enable();
          break;
        case 'H':
          control.Hide();
          break;
        case 'S':
          control.Show();
          break;
        case 'R':
          control.ResetStatus();
          break;
      }
    }
    // The results are read from the view, so the test checks what the counters did to the view
    // itself.
    EXPECT_EQ(view.isEnabled(), c.enabled);
    EXPECT_EQ(view.isHidden(), c.hidden);
  }
}

// A panel with a printer, print settings and one text control.
class ControlOnPanel : public ::testing::Test {
 protected:
  // The printer is set on the session before SetCurrentPrintSettings receives that session.
  // Preference keys are then built from kPrinter.
  void SetUp() override {
    window = std::make_unique<platform::Window>();
    panel.CreatePanel(window.get());
    session.setCurrentPrinter(platform::Printer(kPrinter));
    ASSERT_TRUE(panel.SetCurrentPrintSettings(&settings, nullptr, nullptr, &session));
  }
  // Tests that hold more than one control give each a different tag, so each has its own view. The
  // panel adopts and registers the control, then it is initialized with no bundle and no PPD.
  TextControl* AddText(const CtrlAccessInfo* access, std::string_view user = kCFPreferencesCurrentUser,
                       bool sendEmpty = false, int tag = 1) {
    auto* view = window->contentView()->addSubview(std::make_unique<platform::TextField>());
    view->setTag(tag);
    auto* control = panel.AdoptControl(std::make_unique<TextControl>(view, &ini, access, user, sendEmpty));
    panel.RunTimeAddNewControl(control);
    control->InitializeCtrl(nullptr, nullptr);
    return control;
  }
  // This returns nullopt when the key was never written, which tells "not written" apart from an
  // empty value.
  std::optional<std::string> Ticket(const char* key = kKey) {
    std::string value;
    if (platform::PMPrintSettingsGetValue(&settings, key, &value) != platform::kPMNoError) return std::nullopt;
    return value;
  }

  static constexpr TextEditIniData ini = {"", "dflt", 0, 255};
  std::unique_ptr<platform::Window> window;
  BasePrintPanelMNFeatures panel;
  platform::PrintSettings settings;
  platform::PrintSession session;
  // Preferences written by these tests land in these private folders. The password tests search
  // them for clear text.
  qrk::test::PrivatePreferenceFolders folders;
};

// In these cases plain text is written as is. Text that begins with '/' or holds ',', '\'' or '\\'
// becomes "/" plus each byte in decimal. For example, "a,b" becomes /97/44/98.
TEST_F(ControlOnPanel, TicketTextTakesTheByteStringFormOnlyWhenItMust) {
  static constexpr CtrlAccessInfo access = {kValueTypeString, kValueTypeString, kKey, nullptr};
  struct Case {
    std::string text, written;
  };
  // The 255-comma case checks the length limit: 255 × "/44" is 765 bytes, and it is written
  // without being cut.
  const Case cases[] = {
      {"abc", "abc"},
      {"/abc", "/47/97/98/99"},
      {"a,b", "/97/44/98"},
      {"it's", "/105/116/39/115"},
      {"a\\b", "/97/92/98"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},  // accented, nothing special: as is
      {"\xC3\xA9,", "/195/169/44"},    // every UTF-8 byte in decimal
      {std::string(255, ','),
       [] {  // the longest text: four bytes per byte, whole
         std::string s;
         for (int i = 0; i < 255; ++i) s += "/44";
         return s;
       }()},
  };
  // One control serves every case. Each write replaces the value under kKey, so each case checks
  // only its own text.
  TextControl* control = AddText(&access);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    control->setText(c.text);
    EXPECT_TRUE(control->SetValueToTicket(&settings, false));
    EXPECT_EQ(Ticket(), c.written);
  }
}

TEST_F(ControlOnPanel, TicketWritesFailOrSendEmptyAsTheControlSays) {
  static constexpr CtrlAccessInfo noKey = {kValueTypeString, kValueTypeString, nullptr, nullptr};
  static constexpr CtrlAccessInfo access = {kValueTypeString, kValueTypeString, kKey, nullptr};
  // With no ticket key the write fails and the settings stay empty.
  EXPECT_FALSE(AddText(&noKey)->SetValueToTicket(&settings, false));
  EXPECT_TRUE(settings.entries().empty());

  // Tag 2 keeps this view apart from the first control's. The sendEmpty control writes an empty
  // value instead of its text, and the call still succeeds.
  TextControl* empty = AddText(&access, kCFPreferencesCurrentUser, /*sendEmpty=*/true, 2);
  empty->setText("/secret,value");
  EXPECT_TRUE(empty->SetValueToTicket(&settings, true));
  EXPECT_EQ(Ticket(), "");

  // The key was stored locked: a later write is refused and reported.
  TextControl* later = AddText(&access, kCFPreferencesCurrentUser, false, 3);
  later->setText("new");
  EXPECT_FALSE(later->SetValueToTicket(&settings, false));
  EXPECT_EQ(Ticket(), "");
}

// The control's view is in the scramble list, so the text is written encoded with kQSPDefaultKey,
// and no clear "pass" appears.
TEST_F(ControlOnPanel, PasswordsInTheScrambleListAreNeverWrittenInClear) {
  static constexpr CtrlAccessInfo access = {kValueTypePassword, kValueTypePassword, kKey, nullptr};
  TextControl* password = AddText(&access, kCFPreferencesCurrentUser, false, 7);
  platform::TextField other;
  other.setTag(8);

  password->setText("pass,word");
  std::string expected;
  ASSERT_EQ(EncodeQSPTicketValue("pass,word", kQSPDefaultKey, &expected), 0);
  // The control's own view is the second entry, after an unrelated view with another tag.
  const ViewArray scrambleList = {&other, password->GetControlPtr()};
  EXPECT_TRUE(password->SetValueToTicket(&settings, false, &scrambleList));
  EXPECT_EQ(Ticket(), expected);
  EXPECT_EQ(Ticket()->find("pass"), std::string::npos);

  // Not in the list: the plain form.
  const ViewArray otherList = {&other};
  // "pass,word" holds a comma, so outside the list it takes the byte string form:
  // /112/97/115/115/44/119/111/114/100.
  EXPECT_TRUE(password->SetValueToTicket(&settings, false, &otherList));
  EXPECT_EQ(Ticket(), "/112/97/115/115/44/119/111/114/100");

  // An empty password is written as an empty value even when the control is in the scramble list.
  password->setText("");
  EXPECT_TRUE(password->SetValueToTicket(&settings, false, &scrambleList));
  EXPECT_EQ(Ticket(), "");
}

// The preference is stored for any application, the current user and the current host, under
// printer name plus preference name.
TEST_F(ControlOnPanel, PreferenceRoundTripUnderThePrinterKey) {
  static constexpr CtrlAccessInfo access = {kValueTypeString, kValueTypeString, kKey, kPreferenceName};
  TextControl* writer = AddText(&access);
  writer->setText("stored value");
  EXPECT_TRUE(writer->SetValueToPreference());
  EXPECT_EQ(platform::CFPreferencesCopyValue(std::string(kPrinter) + kPreferenceName, kCFPreferencesAnyApplication,
                                             kCFPreferencesCurrentUser, kCFPreferencesCurrentHost),
            "stored value");

  // The reader has another tag but the same access, so it reads the same key the writer stored.
  TextControl* reader = AddText(&access, kCFPreferencesCurrentUser, false, 2);
  EXPECT_TRUE(reader->GetValueFromPreference());
  EXPECT_EQ(reader->text(), "stored value");

  // A value that does not fit the 255-byte buffer is refused.
  ASSERT_TRUE(platform::CFPreferencesSetValue(std::string(kPrinter) + kPreferenceName, std::string(255, 'x'),
                                              kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                              kCFPreferencesCurrentHost));
  // The failed read leaves the reader's earlier text in place.
  EXPECT_FALSE(reader->GetValueFromPreference());
  EXPECT_EQ(reader->text(), "stored value");
}

// A control with no preference name reports success in both directions without touching any store.
TEST_F(ControlOnPanel, PreferencesNeedAKeyAPrinterAndForSharedValuesAnAdministrator) {
  static constexpr CtrlAccessInfo noPreference = {kValueTypeString, kValueTypeString, kKey, nullptr};
  static constexpr CtrlAccessInfo access = {kValueTypeString, kValueTypeString, kKey, kPreferenceName};
  TextControl* none = AddText(&noPreference);
  EXPECT_TRUE(none->SetValueToPreference());
  EXPECT_TRUE(none->GetValueFromPreference());

  TextControl* shared = AddText(&access, kCFPreferencesAnyUser, false, 2);
  shared->setText("for everyone");
  // A value for any user reports success either way. It is stored only when IsUserAdmin is true.
  EXPECT_TRUE(shared->SetValueToPreference()) << "skipped or stored, it counts as done";
  const auto stored =
      platform::CFPreferencesCopyValue(std::string(kPrinter) + kPreferenceName, kCFPreferencesAnyApplication,
                                       kCFPreferencesAnyUser, kCFPreferencesCurrentHost);
  EXPECT_EQ(stored.has_value(), IsUserAdmin());

  // Without a printer identifier both directions fail.
  platform::PrintSession noPrinter;
  // This call fails, and after it the panel has no printer string: the next store and read both
  // fail.
  EXPECT_FALSE(panel.SetCurrentPrinterString(&noPrinter));
  TextControl* control = AddText(&access, kCFPreferencesCurrentUser, false, 3);
  control->setText("x");
  EXPECT_FALSE(control->SetValueToPreference());
  EXPECT_FALSE(control->GetValueFromPreference());
}

// A password the printer receives protected; its control keeps it only in
// the protected stores.
constexpr CtrlAccessInfo kSecretAccess = {kValueTypePassword, kValueTypePassword, JBAUserPasswordTextEditTicket,
                                          kPreferenceName};

// A printer name unique to this test keeps its keyring key apart from other tests' keys.
TEST_F(ControlOnPanel, PasswordPreferencesNeverReachThePreferenceFile) {
  // The keyring is the session's, shared with tests running at the same
  // time: a printer of this test alone keeps the key apart.
  const std::string printer = qrk::test::KeyOfThisTest(kPrinter);
  session.setCurrentPrinter(platform::Printer(printer));
  ASSERT_TRUE(panel.SetCurrentPrinterString(&session));
  const std::string key = printer + kPreferenceName;

  // Regression: a password put in clear into the preference file was
  // taken into the job. It is never read, and the file's next write drops it.
  ASSERT_TRUE(platform::CFPreferencesSetValue(key, std::string("old-plain"), kCFPreferencesAnyApplication,
                                              kCFPreferencesCurrentUser, kCFPreferencesCurrentHost));
  ASSERT_TRUE(platform::CFPreferencesSynchronize(kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                                 kCFPreferencesCurrentHost));
  // The read reports success, but resolving yields nothing. The clear value planted in the file is
  // never put into the control.
  TextControl* planted = AddText(&kSecretAccess, kCFPreferencesCurrentUser, false, 3);
  EXPECT_TRUE(planted->GetValueFromPreference());
  planted->ResolveRememberedPassword();
  EXPECT_EQ(planted->text(), "");
  ASSERT_TRUE(platform::CFPreferencesSynchronize(kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                                 kCFPreferencesCurrentHost));
  EXPECT_FALSE(platform::CFPreferencesCopyValue(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                                kCFPreferencesCurrentHost));

  // Storing a password writes nothing to the preference file. No file under the current user's
  // folder holds any part of it.
  TextControl* password = AddText(&kSecretAccess);
  password->setText("s3cret-Value");
  EXPECT_TRUE(password->SetValueToPreference()) << "a password not kept never fails the store";
  EXPECT_FALSE(platform::CFPreferencesCopyValue(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                                kCFPreferencesCurrentHost));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.currentUserRoot())) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(qrk::test::ReadFile(entry.path()).find("s3cret"), std::string::npos) << entry.path();
    }
  }

  // The keyring half runs only when a lookup does not answer Unavailable and HOME differs from the
  // account's home directory. Otherwise the test skips.
  std::string kept;
  const bool keyring = platform::LookupCredential(key, &kept, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                                  kCFPreferencesCurrentHost) != platform::CredentialStatus::Unavailable;
  const char* home = std::getenv("HOME");
  const passwd* user = ::getpwuid(::geteuid());
  if (!keyring || !home || (user && user->pw_dir && std::string(home) == user->pw_dir)) {
    GTEST_SKIP() << "no private Secret Service; run through scripts/test for the keyring half";
  }
  EXPECT_EQ(kept, "s3cret-Value");
  // Read back only when needed.
  TextControl* reader = AddText(&kSecretAccess, kCFPreferencesCurrentUser, false, 2);
  // GetValueFromPreference leaves a password control empty. Only ResolveRememberedPassword puts
  // the remembered value into the text.
  EXPECT_TRUE(reader->GetValueFromPreference());
  EXPECT_EQ(reader->text(), "");
  reader->ResolveRememberedPassword();
  EXPECT_EQ(reader->text(), "s3cret-Value");
  // Clean-up of this test's own key; the store was checked above.
  (void)platform::RemoveCredential(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                   kCFPreferencesCurrentHost);
}

// A password for every user goes to the shared credential store. It is stored exactly as
// ProtectPassword makes it with kQSPDefaultKey, and neither preference folder holds it in clear.
TEST_F(ControlOnPanel, PasswordsForEveryUserAreKeptOnlyInTheFormThePrinterReceives) {
  static constexpr const CtrlAccessInfo& access = kSecretAccess;
  const platform::Bundle* bundle = ControlsTestBundle();
  const std::string key = std::string(kPrinter) + kPreferenceName;
  const std::string password = "s3cret-V\xC3\xA4lue";
  ASSERT_TRUE(StoreRememberedPassword(key, password, kCFPreferencesAnyUser, bundle));

  std::string expected, stored;
  ASSERT_EQ(ProtectPassword(password, kQSPDefaultKey, &expected), 0);
  ASSERT_EQ(platform::LookupSharedCredential(key, &stored, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);
  EXPECT_EQ(stored, expected);
  for (const auto& folder : {folders.currentUserRoot(), folders.anyUserFolder()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      EXPECT_EQ(qrk::test::ReadFile(entry.path()).find("s3cret"), std::string::npos) << entry.path();
    }
  }

  // Any user's control reads it back; reading needs no administrator.
  TextControl* reader = AddText(&access, kCFPreferencesAnyUser);
  // The panel gets the bundle whose key setting was used to store the value, so that the reader
  // can unprotect it.
  panel.InitializeUserPane(bundle, nullptr);
  EXPECT_TRUE(reader->GetValueFromPreference());
  reader->ResolveRememberedPassword();
  EXPECT_EQ(reader->text(), password);

  // A plug-in whose QSP key setting is malformed neither scrambles with a
  // guessed key nor unscrambles.
  qrk::test::TemporaryFolder other;
  // The "0xZZ" key setting makes the bundle unusable for protecting: storing fails, lookup gives
  // nullopt, and the shared value stays as it was.
  std::filesystem::create_directories(other.path() / "Bad.plugin/Contents/Resources");
  qrk::test::WriteFile(other.path() / "Bad.plugin/Contents/Info.plist",
                       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                       "<string>" +
                           qrk::test::KeyOfThisTest("com.kelvarion.qrk.test.BadKey") +
                           "</string><key>QRQSPKey</key><string>0xZZ</string></dict></plist>");
  std::string error;
  const platform::Bundle* badKey = platform::Bundle::load(other.path() / "Bad.plugin", &error);
  ASSERT_THAT(badKey, Made(error));
  EXPECT_FALSE(StoreRememberedPassword(key, "other", kCFPreferencesAnyUser, badKey));
  EXPECT_EQ(LookupRememberedPassword(key, kCFPreferencesAnyUser, badKey), std::nullopt);
  ASSERT_EQ(platform::LookupSharedCredential(key, &stored, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);
  EXPECT_EQ(stored, expected);

  // A value that does not unscramble to text reads as nothing kept.
  ASSERT_EQ(platform::StoreSharedCredential(key, "AA==", kCFPreferencesAnyApplication, kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);
  // Stored with no protection the bundle can undo, the value reads back as nullopt rather than as
  // text.
  EXPECT_EQ(LookupRememberedPassword(key, kCFPreferencesAnyUser, bundle), std::nullopt);
}

// In a process of its own (the user is told once per process), which never
// reaches a keyring.
TEST_F(ControlOnPanel, WithoutAKeyringPasswordsAreNotRememberedAndPrintingGoesOn) {
  // The threadsafe style re-runs the test binary for the child, so the scenario starts in a fresh
  // process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static constexpr const CtrlAccessInfo& password = kSecretAccess;
  static constexpr CtrlAccessInfo mailbox = {kValueTypePassword, kValueTypePassword, PrintTypeMBNPasswordTicketKey,
                                             "com.kelvarion.qrn.printsettings.MailboxPasswordReference"};
  static constexpr CtrlAccessInfo plain = {kValueTypeString, kValueTypeString, kKey,
                                           "com.kelvarion.qrn.printsettings.UserNameReference"};
  // Pointing the session bus at a socket in an empty folder and removing DISPLAY leaves no keyring
  // to reach. Problems are collected as text because the child cannot report through gtest.
  auto run = [&] {
    qrk::test::TemporaryFolder nowhere;
    qrk::test::ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (nowhere.path() / "bus").string());
    qrk::test::ScopedEnvironment noDisplay("DISPLAY", std::nullopt);
    std::vector<std::string> problems;
    auto check = [&](bool ok, const char* what) {
      if (!ok) problems.push_back(what);
    };
    // Two password controls and one plain control. Tags 1 to 3 keep their views apart.
    TextControl* first = AddText(&password);
    TextControl* second = AddText(&mailbox, kCFPreferencesCurrentUser, false, 2);
    TextControl* name = AddText(&plain, kCFPreferencesCurrentUser, false, 3);
    panel.InitializeUserPane(ControlsTestBundle(), nullptr);
    first->setText("1234");
    second->setText("5678");
    name->setText("alice");
    auto& app = platform::Application::shared();
    // Records are cleared after set-up, so only notices raised by the stores below are counted.
    app.clearRecords();

    check(first->SetValueToPreference(), "a password not kept does not fail the control's store");
    // Both passwords fail to be remembered, yet the panel's store answers 0 on each of two runs.
    check(panel.SetValueToPreference() == 0, "a password not remembered does not stop the job");
    check(panel.SetValueToPreference() == 0, "nor does it the second time");
    const std::vector<std::string> notices = app.takeNotices();
    // There is one notice for all three failures: both passwords and both panel stores.
    check(notices.size() == 1, "the user is told once");
    check(!notices.empty() && notices[0] == "A password was not remembered",
          "with the bundle's text for the message key");
    check(app.alerts().empty(), "as a notice that needs no answer, never an alert");
    // Exactly one keyring request across every store shows that the first refusal stops all later
    // asks.
    check(platform::CredentialRequestCount().total() == 1, "after its refusal the keyring is asked nothing more");
    check(platform::CFPreferencesCopyValue(std::string(kPrinter) + "com.kelvarion.qrn.printsettings.UserNameReference",
                                           kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                           kCFPreferencesCurrentHost) == "alice",
          "the other values are stored");
    // Without a printer there is no preference key, so even the plain value fails, and the panel
    // answers 1.
    platform::PrintSession noPrinter;  // no key for any value
    panel.SetCurrentPrinterString(&noPrinter);
    check(panel.SetValueToPreference() == 1, "any other failed store still answers failure");
    return problems;
  };
  // std::_Exit skips destructors, so the folders are removed by hand. Problems go to stderr, and
  // the exit code is 0 only when none were found.
  auto scenario = [&] {
    const std::vector<std::string> problems = run();
    // The process ends without unwinding: remove the fixture's folders here.
    std::filesystem::remove_all(folders.currentUserRoot());
    std::filesystem::remove_all(folders.anyUserFolder());
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::fflush(stderr);
    std::_Exit(problems.empty() ? 0 : 1);
  };
  // Only the exit code is checked. The empty pattern accepts any stderr text.
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

// A click runs update, self, hide and disable constraints in that order, and only then reads the
// value from the view.
TEST(BaseControl, EventsRunTheFourStepsInOrderThenReadTheView) {
  struct Ordered : TwoStateControl {
    using TwoStateControl::TwoStateControl;
    std::vector<std::string> steps;
    // Each override records its step through the comma operator and returns 0, so the chain goes
    // on.
    int DoControlUpdateConstrain() override { return steps.push_back("update"), 0; }
    int DoSelfUpdate() override { return steps.push_back("self"), 0; }
    int DoControlHideConstrain() override { return steps.push_back("hide"), 0; }
    int DoControlConstrain() override { return steps.push_back("disable"), 0; }
    void* GetValueFromUI() override { return steps.push_back("read"), TwoStateControl::GetValueFromUI(); }
  };
  platform::Button view({}, platform::ButtonType::Switch);
  Ordered control(&view, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  // Initialization comes before setTargetandAction, which ties the view's click to the control.
  control.InitializeCtrl(nullptr, nullptr);
  control.setTargetandAction();
  ASSERT_TRUE(view.performClick());
  EXPECT_EQ(control.steps, (std::vector<std::string>{"update", "self", "hide", "disable", "read"}));
}

// The handler resets the unique_ptr that owns its control, in the middle of the click.
TEST(BaseControl, AHandlerThatDestroysItsControlEndsTheAction) {
  platform::Button view;
  struct SelfDestroying : TwoStateControl {
    using TwoStateControl::TwoStateControl;
    std::unique_ptr<SelfDestroying>* owner = nullptr;
    int DoControlConstrain() override {
      owner->reset();
      return 0;
    }
  };
  auto control = std::make_unique<SelfDestroying>(&view, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  // The owner pointer is set after construction, because the control must point at the unique_ptr
  // that holds it.
  control->owner = &control;
  control->InitializeCtrl(nullptr, nullptr);
  control->setTargetandAction();
  // The click still reports success after its control is gone. The unique_ptr is null afterwards.
  EXPECT_TRUE(view.performClick());
  EXPECT_EQ(control, nullptr);
  EXPECT_TRUE(view.performClick()) << "the view outlives its control; its action does nothing";
}

TEST(BaseControl, ValueCopiesStayInsideTheBlocks) {
  platform::Button numberView;
  TwoStateControl number(&numberView, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  number.InitializeCtrl(nullptr, nullptr);
  const std::string longText(300, 'x');
  // A 300-byte copy into the number control stops at its block, which reads back as the
  // 3-character string "xxx".
  EXPECT_TRUE(number.setExternalValueToData(longText.data(), 300, 0));
  EXPECT_EQ(std::string(static_cast<const char*>(number.GetControlBlkPtr())), "xxx");
  const std::int32_t value = -42;
  // Four bytes with type 2 are stored as a number and read back as -42.
  EXPECT_TRUE(number.setExternalValueToData(&value, 4, 2));
  EXPECT_EQ(number.dataValue(), -42);
  // An oversized block size does not widen the copy: the UI value 9 still arrives whole.
  number.setDataBlkSize(1000);
  number.setUIValue(9);
  number.SetValueFromUIToControl();
  EXPECT_EQ(number.dataValue(), 9);

  platform::TextField textView;
  TextControl text(&textView, nullptr, nullptr, kCFPreferencesCurrentUser);
  text.InitializeCtrl(nullptr, nullptr);
  // The text control keeps 255 of the 300 bytes.
  EXPECT_TRUE(text.setExternalValueToData(longText.data(), 300, 0));
  EXPECT_EQ(text.text(), std::string(255, 'x'));
}

// Without a PPD there is no table name. constraints.ppd names "Localizable_T1".
TEST(BaseControl, TableNameComesFromThePPD) {
  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  ASSERT_TRUE(ppd);
  platform::Button view;
  TwoStateControl control(&view, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  EXPECT_TRUE(control.InitializeCtrl(nullptr, nullptr));
  EXPECT_FALSE(control.GetLocalizeTableName());
  EXPECT_TRUE(control.InitializeCtrl(nullptr, ppd.get()));
  EXPECT_EQ(control.GetLocalizeTableName(), "Localizable_T1");
}

// A control whose set-up never gave it value blocks has no value to write:
// it refuses the print settings instead of writing a made-up one.
TEST_F(ControlOnPanel, ControlsWithoutValueBlocksWriteNoPrintSettings) {
  static constexpr CtrlAccessInfo access = {kValueTypeNumber, 0, kKey, nullptr};
  static constexpr CtrlAccessInfo textAccess = {kValueTypeString, 0, kKey, nullptr};
  static constexpr CheckBoxIniData checkIni = {0, 1, -1, "Check"};
  static constexpr RadioButtonIniData radioIni = {0, 1, -1, "Radio", "Radio"};
  static constexpr ListCtrlIniData listIni = {0, 1, -1, nullptr};
  static constexpr LittleArrayIniData stepperIni = {0, 0, 0, 0, 10, 1};
  platform::Button button;
  platform::PopUpButton popUp;
  platform::Stepper stepper;
  platform::TextField field;
  CheckBoxMNFeatures check;
  check.CheckBox(&button, &checkIni, nullptr, &access, kCFPreferencesCurrentUser);
  RadioButtonMNFeatures radio;
  radio.RadioButton(&button, &radioIni, nullptr, &access, kCFPreferencesCurrentUser);
  PopupControlMNFeatures list;
  list.CreateControl(&popUp, &listIni, nullptr, &access, kCFPreferencesCurrentUser);
  LittleArrayVarnelMNFeatures arrows;
  arrows.LittleArrayControl(&stepper, &stepperIni, nullptr, &access, kCFPreferencesCurrentUser, "Arrows");
  TextEditCtrlMNFeatures text;
  text.CreateControl(&field, &ini, nullptr, &textAccess, nullptr, nullptr);
  // Each control is registered on the panel before its write. The typeid name in a failure tells
  // which type wrote a value.
  BaseControlMNFeatures* controls[] = {&check, &radio, &list, &arrows, &text};
  for (BaseControlMNFeatures* control : controls) {
    panel.RunTimeAddNewControl(control);
    // The write fails and the key stays absent, as opposed to holding an empty value.
    EXPECT_FALSE(control->SetValueToTicket(&settings, false)) << typeid(*control).name();
    EXPECT_EQ(Ticket(), std::nullopt) << typeid(*control).name();
  }
}

}  // namespace
}  // namespace pde::test
