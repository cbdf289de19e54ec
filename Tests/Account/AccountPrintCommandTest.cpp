// The built qrk-print with the Account bundle, run as a user runs it: each
// account mode with fixed and print-time identification, the job
// attributes the filter makes of what the panel wrote, and where the
// passwords end up.
#include <gtest/gtest.h>

#include <fstream>

#include "AccountTestSupport.h"
#include "Bundle/Bundle.h"
#include "Credentials/CredentialStore.h"
#include "Credentials/SharedCredentials.h"
#include "KeyringProbe.h"
#include "PasswordProtection.h"
#include "Preferences/Preferences.h"
#include "QSPKeySetting.h"
#include "Tickets/TicketKeys.h"

namespace jba::test {
namespace {

namespace fs = std::filesystem;
using qrk::test::ReadFile;
using qrk::test::TemporaryFolder;

struct CommandRun {
  int status = -1;
  std::string out;  // standard output and error
};

// The attribute row the filter writes for a value (CR LF rows).
std::string Row(const std::string& name, const std::string& value) {
  return "@PJL SET JOBATTR=\"@" + name + "=" + value + "\"\r\n";
}

std::string Protected(const std::string& password) {
  std::string text;
  EXPECT_EQ(ProtectPassword(password, kQSPDefaultKey, &text), 0);
  return text;
}

class AccountPrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // A printer of this test alone: the keyring is shared by the tests
    // that run at the same time, and its items are keyed by printer.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    ppd = folder.path() / (std::string(test->name()) + "_" + std::to_string(::getpid()) + ".ppd");
    fs::copy_file(kFixtures / "account.ppd", ppd);
    printer = ppd.stem().string();
  }

  CommandRun Print(const std::string& actions, std::vector<std::string> arguments,
                   const std::vector<std::string>& environment = {}) {
    std::ofstream(folder.path() / "actions") << actions;
    std::vector<std::string> argv = {
        QRK_PRINT, "--plugins", QRK_PLUGINS, "--ppd", ppd.string(), "-a", (folder.path() / "actions").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.insert(argv.begin(), {"sh", "-c", "exec \"$0\" \"$@\" 2>&1"});
    std::vector<std::string> variables = {"XDG_CONFIG_HOME=" + preferences.currentUserRoot().string(),
                                          "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.anyUserFolder().string()};
    variables.insert(variables.end(), environment.begin(), environment.end());
    const auto result = qrk::test::RunProgram(argv, variables);
    return {result.status, result.output};
  }

  std::string Job(const std::string& actions, const std::vector<std::string>& extra = {}) {
    const fs::path output = folder.path() / "job.prn";
    std::vector<std::string> arguments = {"--output", output.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back(EXAMPLE_JOB);
    const CommandRun run = Print(actions, arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    return ReadFile(output);
  }

  // What an administrator set for every user of this computer.
  void ShareValue(const std::string& name, const std::string& value) {
    ASSERT_TRUE(platform::CFPreferencesSetValue(printer + name, value, platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesAnyUser, platform::kCFPreferencesCurrentHost));
    ASSERT_TRUE(platform::CFPreferencesSynchronize(
        platform::kCFPreferencesAnyApplication, platform::kCFPreferencesAnyUser, platform::kCFPreferencesCurrentHost));
  }

  // What this user chose earlier (or what was put in the user's file).
  void UserValue(const std::string& name, const std::string& value) {
    ASSERT_TRUE(platform::CFPreferencesSetValue(printer + name, value, platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesCurrentUser,
                                                platform::kCFPreferencesCurrentHost));
    ASSERT_TRUE(platform::CFPreferencesSynchronize(platform::kCFPreferencesAnyApplication,
                                                   platform::kCFPreferencesCurrentUser,
                                                   platform::kCFPreferencesCurrentHost));
  }

  qrk::test::PrivatePreferenceFolders preferences;
  TemporaryFolder folder;
  fs::path ppd;
  std::string printer;
};

constexpr char kFixedIdentification[] =
    "panel \"Job Accounting\"\n"
    "click 1002\n"
    "pick 3006 \"The name typed below\"\n"
    "set 3007 \"alice\"\n"
    "set 3009 \"pass1234\"\n"
    "set 3018 \"ACC-7\"\n"
    "set 3013 \"B-42\"\n"
    "set 3014 \"98765\"\n"
    "click 3001\n";

TEST_F(AccountPrintCommand, FixedIdentificationReachesTheJobWithProtectedPasswords) {
  const std::string job = Job(kFixedIdentification);
  EXPECT_NE(job.find(Row("JOAU", "alice")), std::string::npos) << job.substr(0, 600);
  EXPECT_NE(job.find(Row("JOEP", Protected("pass1234"))), std::string::npos);
  EXPECT_NE(job.find(Row("DAID", "ACC-7")), std::string::npos);
  EXPECT_NE(job.find(Row("ACID", "B-42")), std::string::npos);
  EXPECT_NE(job.find(Row("ACEP", Protected("98765"))), std::string::npos);
  EXPECT_EQ(job.find("pass1234"), std::string::npos);

  // The option string carries the protected forms only, and only the keys
  // of the per-user mode.
  const CommandRun options = Print(kFixedIdentification, {"--options"});
  ASSERT_EQ(options.status, 0) << options.out;
  EXPECT_NE(options.out.find(std::string(JBAManageTypeListTicketKey) + "='2'"), std::string::npos);
  EXPECT_EQ(options.out.find("JBAAdmin"), std::string::npos) << options.out;
  EXPECT_EQ(options.out.find("pass1234"), std::string::npos);
  EXPECT_EQ(options.out.find("98765"), std::string::npos);

  // Nothing written anywhere holds a password in clear.
  for (const char* secret : {"pass1234", "98765"}) {
    EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), secret).empty()) << secret;
    EXPECT_TRUE(FilesHolding(preferences.anyUserFolder(), secret).empty()) << secret;
  }
}

TEST_F(AccountPrintCommand, NonASCIIIdentifiersArriveInTheJobsCharacterSet) {
  const std::string job =
      Job("panel \"Job Accounting\"\nclick 1002\npick 3006 1\nset 3007 \"J\xC3\xBCrgen\"\n"
          "set 3009 \"p\xC3\xA4ss1\"\nset 3018 \"Caf\xC3\xA9, Ltd\"\nset 3014 \"1234\"\nclick 3001\n");
  EXPECT_NE(job.find(Row("JOAU", "J\xFCrgen")), std::string::npos) << job.substr(0, 600);
  EXPECT_NE(job.find(Row("JOEP", Protected("p\xC3\xA4ss1"))), std::string::npos);
  EXPECT_NE(job.find(Row("DAID", "Caf\xE9, Ltd")), std::string::npos);
}

// Regression: the print-time window kept typed passwords even when the
// last input was not to be remembered.
TEST_F(AccountPrintCommand, PrintTimeIdentificationIsAskedAndRememberedOnlyWhenWanted) {
  if (!qrk::test::KeyringAvailable()) GTEST_SKIP() << "no unlocked keyring on a session bus";
  const std::string passwordKey = printer + "com.kelvarion.qrn.printsettings.JBAInputUserPasswordTextEditReference";
  const std::string settings = "panel \"Job Accounting\"\nclick 1002\nclick 3017\nclick 3021\n%sclick 3001\nprint\n";
  auto script = [&](const std::string& remember, const std::string& input) {
    char text[512];
    std::snprintf(text, sizeof text, settings.c_str(), remember.c_str());
    return std::string(text) + input;
  };
  // Remembered: the second job's window opens with the first job's entry.
  std::string job = Job(script("", "type 4006 \"bob\"\ntype 4008 \"secret1\"\ntype 4018 \"A-1\"\nclick 4001\n"));
  EXPECT_NE(job.find(Row("JOAU", "bob")), std::string::npos) << job.substr(0, 600);
  EXPECT_NE(job.find(Row("JOEP", Protected("secret1"))), std::string::npos);
  EXPECT_NE(job.find(Row("DAID", "A-1")), std::string::npos);
  std::string kept;
  ASSERT_EQ(platform::LookupCredential(passwordKey, &kept, platform::kCFPreferencesAnyApplication,
                                       platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);
  EXPECT_EQ(kept, "secret1");
  EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), "secret1").empty()) << "in the keyring only";
  job = Job(script("", "click 4001\n"));
  EXPECT_NE(job.find(Row("JOAU", "bob")), std::string::npos);
  EXPECT_NE(job.find(Row("JOEP", Protected("secret1"))), std::string::npos);

  // Not remembered: the window opens empty, and an empty user ID gets the
  // user ID's message until one is typed.
  const fs::path output = folder.path() / "job.prn";
  CommandRun run = Print(script("click 3020\n", "click 4001\nanswer 0\ntype 4006 \"carol\"\nclick 4001\n"),
                         {"--output", output.string(), EXAMPLE_JOB});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(ReadFile(output).find(Row("JOAU", "carol")), std::string::npos);
  EXPECT_EQ(platform::LookupCredential(passwordKey, &kept, platform::kCFPreferencesAnyApplication,
                                       platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost),
            platform::CredentialStatus::NotFound)
      << "the remembered password is removed once remembering is off";
  EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), "secret1").empty());
  // Nothing typed at print time is kept, and what was kept is gone.
  EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), "carol").empty());
  EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), ">bob<").empty());

  // Cancel in the window stops the job.
  run = Print(script("", "click 4002\n"), {"--options"});
  EXPECT_EQ(run.status, 3) << run.out;
}

TEST_F(AccountPrintCommand, SharedSettingsOfAnAdministratorReachEveryUsersJob) {
  // An administrator chose the shared mode and fixed the identification
  // for every user; this user is no administrator.
  ShareValue("com.kelvarion.qrn.printsettings.JBAManageTypeListReference", "1");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserIDListCtrlReference", "2");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserIDTextEditReference", "team");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminAccountIDTextEditReference", "DEPT-9");
  ASSERT_EQ(platform::StoreSharedCredential(
                printer + "com.kelvarion.qrn.printsettings.JBAAdminUserPasswordTextEditReference",
                Protected("teampass"), platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentHost),
            platform::CredentialStatus::Ok);

  const std::string job = Job("");
  EXPECT_NE(job.find(Row("JOAU", "team")), std::string::npos) << job.substr(0, 600);
  EXPECT_NE(job.find(Row("JOEP", Protected("teampass"))), std::string::npos);
  EXPECT_NE(job.find(Row("DAID", "DEPT-9")), std::string::npos);

  // The shared settings window shows them but lets this user change nothing.
  const CommandRun run = Print("panel \"Job Accounting\"\nclick 1002\nset 2007 \"mine\"\n", {"--options"});
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("refused it"), std::string::npos) << run.out;

  // Identification at print time, as the administrator chose for everyone:
  // each user answers the window. The typed password is remembered, which
  // without a keyring shows the not-remembered alert first.
  if (!qrk::test::KeyringAvailable()) GTEST_SKIP() << "the print-time half needs an unlocked keyring on a session bus";
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserSettingRadioBtnReference", "0");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserInputRadioBtnReference", "1");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserIDFormatCheckboxReference", "0");
  const std::string asked = Job("print\ntype 4006 \"frank\"\ntype 4008 \"frankpw\"\nclick 4001\n");
  EXPECT_NE(asked.find(Row("JOAU", "frank")), std::string::npos) << asked.substr(0, 600);
  EXPECT_NE(asked.find(Row("JOEP", Protected("frankpw"))), std::string::npos);
  EXPECT_EQ(asked.find("@JOAU=team"), std::string::npos);
}

// Regression: "your password could not be remembered" showed on every run
// without a keyring, also with nothing typed and when the job then failed,
// as an alert that a script after "print" had to answer.
TEST_F(AccountPrintCommand, APasswordNotRememberedIsANoticeOnlyWhenTypedAndPrinted) {
  const std::string notice =
      AccountBundle()->localizedStringForKey("Password Not Remembered Message", "no translation", "");
  const std::string noKeyring = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder.path() / "no-bus").string();
  const struct {
    const char* name;
    std::string actions;
    int status;
    bool told;
  } cases[] = {
      {"nothing typed", "print\n", 0, false},
      {"typed and printed", std::string(kFixedIdentification) + "print\n", 0, true},
      {"typed, the script then fails", std::string(kFixedIdentification) + "print\nclick 9999\n", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = Print(c.actions, {"--options"}, {noKeyring});
    EXPECT_EQ(run.status, c.status) << run.out;
    const std::string line = "qrk-print: notice: " + notice + "\n";
    const std::size_t at = run.out.find(line);
    EXPECT_EQ(at != std::string::npos, c.told) << run.out;
    if (at != std::string::npos) {
      EXPECT_EQ(run.out.find(notice, at + line.size()), std::string::npos) << "told once";
    }
  }
}

// Regression: a password written in clear into a preference file (the
// user's, or the shared one) was taken into the job.
TEST_F(AccountPrintCommand, APasswordInAPlainPreferenceFileIsNeverTakenAndIsDropped) {
  const std::string passwordName = "com.kelvarion.qrn.printsettings.JBAUserPasswordTextEditReference";
  (void)Job(kFixedIdentification);
  // The keyring's copy (if any) gone, the password planted in clear.
  (void)platform::RemoveCredential(printer + passwordName, platform::kCFPreferencesAnyApplication,
                                   platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost);
  UserValue(passwordName, "12345678");
  std::string job = Job("");
  EXPECT_NE(job.find(Row("JOAU", "alice")), std::string::npos) << job.substr(0, 600);
  EXPECT_EQ(job.find(Protected("12345678")), std::string::npos);
  EXPECT_TRUE(FilesHolding(preferences.currentUserRoot(), "12345678").empty()) << "dropped by the print's write";

  // The shared file: an administrator's fixed identification with its
  // password in clear beside it.
  ShareValue("com.kelvarion.qrn.printsettings.JBAManageTypeListReference", "1");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserIDListCtrlReference", "2");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserIDTextEditReference", "team");
  ShareValue("com.kelvarion.qrn.printsettings.JBAAdminUserPasswordTextEditReference", "87654321");
  job = Job("");
  EXPECT_NE(job.find(Row("JOAU", "team")), std::string::npos) << job.substr(0, 600);
  EXPECT_EQ(job.find(Protected("87654321")), std::string::npos);
}

// Regression: a remembered "the name typed below" with an empty or refused
// user ID gave a job without @JOAU and @JOEP, exit 0.
TEST_F(AccountPrintCommand, ARememberedTypedUserIDThatIsEmptyOrRefusedStopsTheJob) {
  const std::string refusal = AccountBundle()->localizedStringForKey("Warning32", "no translation", "");
  UserValue("com.kelvarion.qrn.printsettings.JBAUserIDListCtrlReference", "2");
  for (const std::string& userID : {std::string(), std::string(40, 'a'), std::string("\xE4\xB8\x80 CJK")}) {
    SCOPED_TRACE(userID);
    UserValue("com.kelvarion.qrn.printsettings.JBAUserIDTextEditReference", userID);
    const CommandRun run = Print("", {"--options"});
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find(refusal), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("JBAUserIDTextEditTicket"), std::string::npos) << "no options printed";
  }
  UserValue("com.kelvarion.qrn.printsettings.JBAUserIDTextEditReference", "alice");
  EXPECT_NE(Job("").find(Row("JOAU", "alice")), std::string::npos);
}

TEST_F(AccountPrintCommand, FixedIdentificationOfTheInfoSetModes) {
  const struct {
    const char* infoList;  // as an administrator set it
    std::string actions;
    std::vector<std::string> present, absent;
  } cases[] = {
      // "User ID only": the billing ID and its password are sent empty.
      {"1",
       "panel \"Job Accounting\"\nclick 1002\npick 3006 1\nset 3007 \"alice\"\nset 3018 \"ACC-7\"\nclick 3001\n",
       {Row("JOAU", "alice"), Row("DAID", "ACC-7")},
       {"@ACID="}},
      // "Billing ID only": the user ID goes as UnknownUser, account and
      // user password empty.
      {"2",
       "panel \"Job Accounting\"\nclick 1002\nset 3013 \"B-42\"\nset 3014 \"98765\"\nclick 3001\n",
       {"@JOAU=UnknownUser\"", Row("ACID", "B-42"), Row("ACEP", Protected("98765"))},
       {"@DAID=ACC"}},
  };
  for (const auto& c : cases) {
    ShareValue("com.kelvarion.XXX.printsettings.JBAInfoListReference", c.infoList);
    const std::string job = Job(c.actions);
    for (const std::string& row : c.present) EXPECT_NE(job.find(row), std::string::npos) << c.infoList << " " << row;
    for (const std::string& row : c.absent) EXPECT_EQ(job.find(row), std::string::npos) << c.infoList << " " << row;
  }
}

// The example printers: each offers the panel with its variant, texts and
// help, and prints the fixed identification.
TEST_F(AccountPrintCommand, ExamplePrintersPrintTheAccountingAttributes) {
  const fs::path examples = fs::path(EXAMPLES) / "ppd";
  if (!fs::exists(examples)) GTEST_SKIP() << "no example printers";
  std::size_t printers = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".ppd") continue;
    if (ReadFile(entry.path()).find("*QRQAccountingSettings:") == std::string::npos) continue;
    ++printers;
    ppd = folder.path() / ("Example_" + entry.path().stem().string() + "_" + std::to_string(::getpid()) + ".ppd");
    fs::copy_file(entry.path(), ppd, fs::copy_options::overwrite_existing);
    const fs::path output = folder.path() / "job.prn";
    const CommandRun run = Print(kFixedIdentification, {"--summary", "--output", output.string(), EXAMPLE_JOB});
    ASSERT_EQ(run.status, 0) << entry.path() << run.out;
    EXPECT_NE(run.out.find("Job Accounting\nAccounting settings: My own settings\n"), std::string::npos)
        << entry.path() << run.out;
    EXPECT_EQ(run.out.find("no translation"), std::string::npos) << entry.path() << run.out;
    const std::string job = ReadFile(output);
    EXPECT_NE(job.find(Row("JOAU", "alice")), std::string::npos) << entry.path();
    EXPECT_NE(job.find(Row("JOEP", Protected("pass1234"))), std::string::npos) << entry.path();
  }
  EXPECT_GT(printers, 0u);
}

}  // namespace
}  // namespace jba::test
