// The settings and input windows driven as a user drives them: each
// field's message for bad input, the info-set modes, the masked fields,
// what ordinary users may change, and values taken from the preferences.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AccountTestSupport.h"
#include "Bundle/Bundle.h"
#include "HostInformation.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "Preferences/Preferences.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"
#include "UserGroups.h"

namespace jba::test {
namespace {

using U = SettingsTags<kUserWindowTagBase>;
using A = SettingsTags<kAdminWindowTagBase>;
using I = InputTags;
using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesCurrentHost;

// The name is stored under this test's printer prefix, and synchronizing at once lets a panel
// built afterwards read the value.
void Prefer(std::string_view user, const std::string& name, const std::string& value) {
  ASSERT_TRUE(platform::CFPreferencesSetValue(PrinterOfThisTest() + name, value, kCFPreferencesAnyApplication, user,
                                              kCFPreferencesCurrentHost));
  ASSERT_TRUE(platform::CFPreferencesSynchronize(kCFPreferencesAnyApplication, user, kCFPreferencesCurrentHost));
}

// Expected messages come from the bundle's own localized strings; a missing key yields "no
// translation".
std::string Text(const std::string& key) { return AccountBundle()->localizedStringForKey(key, "no translation", ""); }

std::string FieldText(platform::Window& window, int tag) {
  auto* field = dynamic_cast<platform::TextField*>(window.viewWithTag(tag));
  return field ? field->stringValue() : "<none>";
}

bool ControlEnabled(JBAPDEqrk& panel, CtrlID tag) {
  BaseControlMNAccount* control = panel.GetPanelControl(&tag);
  // False also when the panel knows no control for the tag or that control has no platform
  // control.
  return control && control->GetControlPtr() && control->GetControlPtr()->isEnabled();
}

// Opens the per-user settings window and runs the steps in it.
std::vector<std::string> InSettingsWindow(JBAPDEqrk& panel, std::vector<ScriptedUser::Step> steps) {
  ScriptedUser user(std::move(steps));
  // The handler runs the window modally, so the hook plays the steps before it returns.
  panel.getjbaInfoWndPushCtrlPtr()->UIEventHandler();
  // Copied because the user object and its failures go when this function returns; steps still
  // unplayed count as a failure, so a window that closed early shows up.
  std::vector<std::string> failures = user.failures();
  if (!user.allDone()) failures.push_back("steps left over");
  return failures;
}

TEST(AccountWindows, BadInputInEveryFieldGetsItsMessageAndKeepsWhatWasTyped) {
  // All cases but the billing-password ones also set that password to "1234", four digits, so only
  // the field under test is refused and its alert is the one shown.
  const struct {
    std::vector<ScriptedUser::Step> entry;
    int field;
    std::string typed;
    std::string message;
  } cases[] = {
      {{Pick(U::kSourceList, 1)}, U::kUserID, "", Text("Warning32")},
      {{Replace(U::kUserPassword, "abc"), Replace(U::kStoragePassword, "1234")},
       U::kUserPassword,
       "abc",
       Text("Warning33")},
      {{Replace(U::kAccountID, "   "), Replace(U::kStoragePassword, "1234")}, U::kAccountID, "   ", Text("Warning34")},
      {{Replace(U::kStorageID, "  "), Replace(U::kStoragePassword, "1234")}, U::kStorageID, "  ", Text("Warning38")},
      // The billing password needs the PPD's minimum of 4 digits, empty too.
      {{Replace(U::kStoragePassword, "123")},
       U::kStoragePassword,
       "123",
       "A numeric password or passcode must have 4 to 12 digits (0 to 9), and nothing else."},
      {{},
       U::kStoragePassword,
       "",
       "A numeric password or passcode must have 4 to 12 digits (0 to 9), and nothing else."},
  };
  for (const auto& c : cases) {
    // A fresh panel per case keeps an entry accepted in one case from being restored in the next.
    PanelUnderTest t;
    std::string shown, kept;
    std::vector<ScriptedUser::Step> steps = c.entry;
    steps.push_back(Click(U::kOK));
    steps.push_back(AnswerAlert(&shown));
    // The window is still open with the entry as typed.
    steps.push_back([&](platform::Window& window) {
      // Runs inside InSettingsWindow, while c and kept, captured by reference, are still alive.
      kept = FieldText(window, c.field);
      return platform::user::ClickButton(window, U::kCancel);
    });
    const auto failures = InSettingsWindow(*t.panel, steps);
    EXPECT_TRUE(failures.empty()) << c.message << ": " << (failures.empty() ? "" : failures.front());
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(kept, c.typed) << c.message;
  }
}

TEST(AccountWindows, FieldsRefuseWhatTheyCannotHoldWhileTyping) {
  PanelUnderTest t;
  // Both start true so that, should the step never run, the EXPECT_FALSE checks below fail.
  bool tooLong = true, letter = true;
  std::string account, password;
  const auto failures = InSettingsWindow(*t.panel, {[&](platform::Window& window) {
    // TypeText is expected to answer false when the field refuses any character: 33 'a's are cut
    // to 32, and from "12a4" only the letter is dropped, leaving "124".
    tooLong = platform::user::TypeText(window, U::kAccountID, std::string(33, 'a'));
    letter = platform::user::TypeText(window, U::kStoragePassword, "12a4");
    account = FieldText(window, U::kAccountID);
    password = FieldText(window, U::kStoragePassword);
    return platform::user::ClickButton(window, U::kCancel);
  }});
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(tooLong);
  EXPECT_FALSE(letter);
  EXPECT_EQ(account, std::string(32, 'a'));
  EXPECT_EQ(password, "124");
}

TEST(AccountWindows, AcceptedEntriesAreThereWhenTheWindowOpensAgain) {
  PanelUnderTest t;
  // The first opening accepts a user ID from source entry 1, a password of four spaces and a
  // billing password, then OK; the second opening only reads the fields back and cancels.
  ASSERT_TRUE(InSettingsWindow(*t.panel,
                               {Pick(U::kSourceList, 1), Replace(U::kUserID, "dora"), Replace(U::kUserPassword, "    "),
                                Replace(U::kStoragePassword, "2468"), Click(U::kOK)})
                  .empty());
  std::string userID, password;
  ASSERT_TRUE(InSettingsWindow(*t.panel, {[&](platform::Window& window) {
                userID = FieldText(window, U::kUserID);
                password = FieldText(window, U::kStoragePassword);
                return platform::user::ClickButton(window, U::kCancel);
              }}).empty());
  EXPECT_EQ(userID, "dora");
  EXPECT_EQ(password, "2468");
}

TEST(AccountWindows, MaskedEntryIsWhatThePlainFieldsCarry) {
  PanelUnderTest t;
  // Switching to print-time entry makes shouldPrint open the input window; the scripted user lives
  // in its own block, so its hook is gone before the checks below.
  ASSERT_TRUE(InSettingsWindow(*t.panel, {Click(U::kInputRadio), Click(U::kOK)}).empty());
  bool masked = false;
  {
    ScriptedUser user({[&](platform::Window& window) {
                         auto* field = dynamic_cast<platform::TextField*>(window.viewWithTag(I::kUserIDMasked));
                         // Only the masked user ID field may show, and as a secure field, while
                         // the plain one stays hidden.
                         masked = field && field->isSecure() && !field->isHidden() &&
                                  window.viewWithTag(I::kUserID)->isHidden();
                         return platform::user::TypeText(window, I::kUserIDMasked, "eve");
                       },
                       Type(I::kAccountIDMasked, "A-9"), Type(I::kUserPassword, "1357"), Click(I::kOK)});
    EXPECT_TRUE(t.panel->shouldPrint());
    EXPECT_TRUE(user.allDone());
  }
  EXPECT_TRUE(masked);
  // Entries typed in the masked fields are expected under the plain fields' ticket keys, with the
  // input radio stored as "1".
  EXPECT_EQ(t.host.setting(JBAInputUserIDTextEditTicket, kAbsent), "eve");
  EXPECT_EQ(t.host.setting(JBAInputAccountIDTextEditTicket, kAbsent), "A-9");
  EXPECT_EQ(t.host.setting(JBAUserInputRadioBtnTicket, kAbsent), "1");
  const auto summary = t.panel->summaryInfo();
  EXPECT_EQ(summary.count(Text("User ID")), 0u) << "print-time entries are not in the summary";
}

TEST(AccountWindows, RadioSourceListAndRestoreActOnTheirFields) {
  PanelUnderTest t;
  std::string message, passwordAfterSourceChange, userIDAfterRestore;
  int inputRadio = -1;
  // One step runs per modal wait, so the alert raised by the refused radio click is answered by
  // its own step before the later steps act in the window again.
  const auto failures = InSettingsWindow(
      *t.panel, {Pick(U::kSourceList, 1), Replace(U::kUserID, "zed"), Replace(U::kUserPassword, "abc"),
                 // A bad password refuses the change to print-time entry.
                 Click(U::kInputRadio), AnswerAlert(&message),
                 [&](platform::Window& window) {
                   // The radio is expected to be off (0) after the refusal.
                   inputRadio = static_cast<platform::Button*>(window.viewWithTag(U::kInputRadio))->state();
                   // Another user ID source empties the password.
                   return platform::user::PickMenuItem(window, U::kSourceList, 0);
                 },
                 [&](platform::Window& window) {
                   passwordAfterSourceChange = FieldText(window, U::kUserPassword);
                   return platform::user::ClickButton(window, U::kRestore);
                 },
                 [&](platform::Window& window) {
                   userIDAfterRestore = FieldText(window, U::kUserID);
                   return platform::user::ClickButton(window, U::kCancel);
                 }});
  // Picking source 0 is expected to empty the password, and Restore to empty the user ID.
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures.front());
  EXPECT_EQ(message, Text("Warning33"));
  EXPECT_EQ(inputRadio, 0);
  EXPECT_EQ(passwordAfterSourceChange, "");
  EXPECT_EQ(userIDAfterRestore, "");
}

TEST(AccountWindows, CancelInThePrintTimeWindowStopsTheJob) {
  PanelUnderTest t;
  ASSERT_TRUE(InSettingsWindow(*t.panel, {Click(U::kInputRadio), Click(U::kOK)}).empty());
  // Cancel in the input window is expected to stop the job with a cancel status and leave both the
  // typed user ID and the account mode unwritten.
  ScriptedUser user({Type(I::kUserIDMasked, "eve"), Click(I::kCancel)});
  EXPECT_FALSE(t.panel->shouldPrint());
  EXPECT_EQ(t.panel->getJobStatus(), kJobStatusCancel);
  EXPECT_EQ(t.host.setting(JBAInputUserIDTextEditTicket, kAbsent), "<absent>");
  EXPECT_EQ(t.host.setting(JBAManageTypeListTicketKey, kAbsent), "<absent>");
}

TEST(AccountWindows, PreviewGetsNoAccountingAndNoWindow) {
  PanelUnderTest t;
  t.host.printSession()->setDestinationType(platform::kPMDestinationPreview);
  // With no steps, any window that opens is aborted at once instead of waiting; the empty print
  // settings are what show that no accounting ran.
  ScriptedUser nobody({});
  EXPECT_TRUE(t.panel->shouldPrint());
  EXPECT_TRUE(t.host.printSettings()->entries().empty());
}

TEST(AccountWindows, InfoSetModesDisableTheIdentificationThatIsNotUsed) {
  const struct {
    const char* infoList;
    int mode;
    std::vector<CtrlID> disabled, enabled;
  } cases[] = {
      {"2", 9, {U::kUserID, U::kUserPassword, U::kSourceList, U::kAccountID}, {U::kStorageID, U::kStoragePassword}},
      {"1", 5, {U::kStorageID, U::kStoragePassword}, {U::kSourceList, U::kUserPassword, U::kAccountID}},
      {"3", 1, {}, {U::kStorageID, U::kUserPassword, U::kAccountID}},
  };
  for (const auto& c : cases) {
    // Folders made per case, before a panel told not to make its own, hold the shared info-list
    // value; they go at the end of each case.
    qrk::test::PrivatePreferenceFolders folders;
    Prefer(platform::kCFPreferencesAnyUser, "com.kelvarion.XXX.printsettings.JBAInfoListReference", c.infoList);
    PanelUnderTest t(false);
    // Each info-list value is expected to give its info-set mode number; the window's disabled and
    // enabled fields are then checked for that mode.
    EXPECT_EQ(t.panel->getInfoSetMode(), c.mode);
    std::vector<bool> disabled, enabled;
    ASSERT_TRUE(InSettingsWindow(*t.panel, {[&](platform::Window& window) {
                  for (CtrlID tag : c.disabled) {
                    disabled.push_back(static_cast<platform::Control*>(window.viewWithTag(tag))->isEnabled());
                  }
                  for (CtrlID tag : c.enabled) {
                    enabled.push_back(static_cast<platform::Control*>(window.viewWithTag(tag))->isEnabled());
                  }
                  return platform::user::ClickButton(window, U::kCancel);
                }}).empty());
    // Failures name the mode and the tag that was wrong.
    for (std::size_t i = 0; i < disabled.size(); ++i) EXPECT_FALSE(disabled[i]) << c.mode << " " << c.disabled[i];
    for (std::size_t i = 0; i < enabled.size(); ++i) EXPECT_TRUE(enabled[i]) << c.mode << " " << c.enabled[i];
  }
}

TEST(AccountWindows, OrdinaryUsersSeeTheSharedSettingsButChangeNothing) {
  // The check is that a non-administrator can change nothing, so it has no meaning when run as an
  // administrator.
  if (IsUserAdmin()) GTEST_SKIP() << "this user is an administrator";
  qrk::test::PrivatePreferenceFolders folders;
  // Shared account mode "1" is expected to make the administrator's window the one in force,
  // read-only here together with the panel's manage-type list.
  Prefer(platform::kCFPreferencesAnyUser, "com.kelvarion.qrn.printsettings.JBAManageTypeListReference", "1");
  PanelUnderTest t(false);
  EXPECT_EQ(t.panel->getWindowInForce(), t.panel->getjbaInfoAdminWnd());
  EXPECT_FALSE(ControlEnabled(*t.panel, jbaMngTypeLboxID));
  std::vector<bool> enabled;
  ScriptedUser user({[&](platform::Window& window) {
    // Every control a user could change in the admin window, each expected disabled.
    for (CtrlID tag : {A::kFixedRadio, A::kInputRadio, A::kUserPassword, A::kLogin, A::kLastInput, A::kRestore}) {
      enabled.push_back(static_cast<platform::Control*>(window.viewWithTag(tag))->isEnabled());
    }
    return platform::user::ClickButton(window, A::kCancel);
  }});
  t.panel->getjbaInfoWndPushCtrlPtr()->UIEventHandler();
  ASSERT_TRUE(user.allDone());
  for (bool on : enabled) EXPECT_FALSE(on);
}

// Regression: every job carried both key sets, the shared and the
// per-user one, with their passwords, whatever the account mode.
TEST(AccountWindows, WritesOnlyTheKeysOfTheAccountModeInForce) {
  // Mode "1" (shared) expects only the admin keys and "2" only the per-user keys, each with its
  // password; new folders per mode keep one mode's value out of the other.
  for (const char* mode : {"1", "2"}) {
    qrk::test::PrivatePreferenceFolders folders;
    Prefer(platform::kCFPreferencesAnyUser, "com.kelvarion.qrn.printsettings.JBAManageTypeListReference", mode);
    PanelUnderTest t(false);
    ASSERT_TRUE(t.panel->shouldPrint());
    const bool shared = std::string(mode) == "1";
    EXPECT_EQ(t.host.setting(JBAManageTypeListTicketKey, kAbsent), mode);
    EXPECT_EQ(t.host.setting(JBAAdminUserIDListCtrlTicket, kAbsent) != "<absent>", shared) << mode;
    EXPECT_EQ(t.host.setting(JBAAdminUserPasswordTextEditTicket, kAbsent) != "<absent>", shared) << mode;
    EXPECT_EQ(t.host.setting(JBAUserIDListCtrlTicket, kAbsent) != "<absent>", !shared) << mode;
    EXPECT_EQ(t.host.setting(JBAUserPasswordTextEditTicket, kAbsent) != "<absent>", !shared) << mode;
    // Without print-time entry the input window's keys stay out too.
    EXPECT_EQ(t.host.setting(JBAInputUserPasswordTextEditTicket, kAbsent), "<absent>") << mode;
  }
}

// Regression: values read back from the preferences were taken unchecked.
TEST(AccountWindows, StoredValuesAreCheckedAsTypedInput) {
  qrk::test::PrivatePreferenceFolders folders;
  const auto user = platform::kCFPreferencesCurrentUser;
  // Every stored value but the account ID and the source choice is bad: refused values are
  // expected back empty, the unknown mode as "2" and the checkbox's "5" as "1".
  Prefer(platform::kCFPreferencesAnyUser, "com.kelvarion.qrn.printsettings.JBAManageTypeListReference", "7");
  // The login name is the user ID here: a refused user ID "typed below"
  // stops the job instead (AccountPrintCommand).
  Prefer(user, "com.kelvarion.qrn.printsettings.JBAUserIDListCtrlReference", "1");
  Prefer(user, "com.kelvarion.qrn.printsettings.JBAUserIDTextEditReference", std::string(40, 'x'));
  Prefer(user, "com.kelvarion.qrn.printsettings.JBAAccountIDTextEditReference", "ok-account");
  Prefer(user, "com.kelvarion.qrn.printsettings.JBAStorageIDTextEditReference", "bad\x01id");
  Prefer(user, "com.kelvarion.qrn.printsettings.JBAStoragePasswordTextEditReference", "12ab");
  Prefer(user, "com.kelvarion.qrn.printsettings.JBALastInfoCheckboxReference", "5");
  PanelUnderTest t(false);
  ASSERT_TRUE(t.panel->shouldPrint());
  EXPECT_EQ(t.host.setting(JBAManageTypeListTicketKey, kAbsent), "2") << "an unknown mode falls back to the default";
  EXPECT_EQ(t.host.setting(JBAUserIDListCtrlTicket, kAbsent), "1");
  EXPECT_EQ(t.host.setting(JBAUserIDTextEditTicket, kAbsent), "");
  EXPECT_EQ(t.host.setting(JBAAccountIDTextEditTicket, kAbsent), "ok-account");
  EXPECT_EQ(t.host.setting(JBAStorageIDTextEditTicket, kAbsent), "");
  EXPECT_EQ(t.host.setting(JBAStoragePasswordTextEditTicket, kAbsent), "");
  EXPECT_EQ(t.host.setting(JBALastInfoCheckboxTicket, kAbsent), "1");
}

// Regression: the login name was cut by bytes (splitting a character the
// settings writer then refused) and taken from getlogin, which may answer
// nothing.
TEST(AccountWindows, LoginNameIsCutAtACharacterAndChecked) {
  // The cases run the login-name check alone with a 32-byte limit; names that end up empty or hold
  // refused characters come back as "UnknownUser".
  const struct {
    std::string login;
    std::string shown;
  } cases[] = {
      {"alice", "alice"},
      {std::string(31, 'a') + "\xC3\xA9", std::string(31, 'a')},  // 33 bytes: the é does not fit whole
      {"\xE5\x90\x8D\xE5\x89\x8D", "UnknownUser"},                // outside the field's characters
      {"", "UnknownUser"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JBAWndLoginTECtrlMN::LoginNameFor(c.login, &jbaWndLoginEtxtFltrData, 32), c.shown) << c.login;
  }
  PanelUnderTest t;
  // The real login, checked the same way, must reach the ticket neither empty nor missing.
  ASSERT_TRUE(t.panel->shouldPrint());
  EXPECT_NE(t.host.setting(JBALoginTextEditTicket, kAbsent), "");
  EXPECT_NE(t.host.setting(JBALoginTextEditTicket, kAbsent), "<absent>");
}

// Regression: the address lookup at print time had no time limit on the
// dialog's thread.
TEST(AccountWindows, HostLookupIsBoundedInTime) {
  // The flag is shared and the resolver holds its own copy, so a lookup left running past the time
  // limit can still read it after this test has returned.
  auto released = std::make_shared<std::atomic<bool>>(false);
  const HostResolver hanging = [released](const char*, char* out, int size) {
    while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::snprintf(out, static_cast<std::size_t>(size), "10.0.0.5");
    return true;
  };
  char host[65], address[40];
  // The 20 ms limit runs out first: the call answers false, keeps the host name and leaves the
  // address empty; the flag is then set so the hanging resolver can finish.
  EXPECT_FALSE(GetClientIPAddressWithin("office-mac", host, address, std::chrono::milliseconds(20), hanging));
  EXPECT_STREQ(host, "office-mac");
  EXPECT_STREQ(address, "");
  *released = true;

  const HostResolver answering = [](const char*, char* out, int size) {
    std::snprintf(out, static_cast<std::size_t>(size), "10.0.0.5");
    return true;
  };
  // With a resolver that answers at once and a 30 s limit the call succeeds, and the address is
  // stored in the form compared below rather than as dotted text.
  EXPECT_TRUE(GetClientIPAddressWithin("office-mac", host, address, std::chrono::seconds(30), answering));
  EXPECT_STREQ(address, "I0A000005");
}

}  // namespace
}  // namespace jba::test
