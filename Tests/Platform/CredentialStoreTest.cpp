// The protected credential store: a round trip through the Secret Service,
// no clear text in any file, and "not stored" without a service. The tests
// share the session's keyring: each uses keys of its own.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "Credentials/CredentialStore.h"
#include "PlatformMatchers.h"
#include "Preferences/Preferences.h"
#include "TestSupport.h"

namespace platform {
namespace {

using qrk::test::Succeeds;

// Each test derives its own key from this base with KeyOfThisTest, so tests that share the
// session's keyring do not collide.
const std::string kKeyBase = "Office_Printer_2com.kelvarion.qrn.printsettings.PrintTypePasswordReference";

// Files anywhere below the folder that hold the bytes.
std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, const std::string& bytes) {
  std::vector<std::filesystem::path> found;
  std::error_code code;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, code);
       it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
    if (it->is_regular_file(code) && qrk::test::ReadFile(it->path()).find(bytes) != std::string::npos) {
      found.push_back(it->path());
    }
  }
  return found;
}

class CredentialStoreTest : public ::testing::Test {
 protected:
  // Skips the test when HOME equals the effective user's home from the password database. It also
  // skips when a probe lookup reports Unavailable, and the message then carries the store's last
  // error.
  void SetUp() override {
    // Only a keyring of a test session: never the real user's.
    const char* home = std::getenv("HOME");
    const passwd* user = ::getpwuid(::geteuid());
    if (!home || (user && user->pw_dir && std::string(home) == user->pw_dir)) {
      GTEST_SKIP() << "HOME is the real home folder; run the tests through scripts/test, which starts a private "
                      "session bus and keyring";
    }
    std::string probe;
    if (LookupCredential("probe", &probe, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                         kCFPreferencesCurrentHost) == CredentialStatus::Unavailable) {
      GTEST_SKIP() << "no Secret Service reachable (" << CredentialLastError()
                   << "); run under dbus-run-session with an unlocked gnome-keyring";
    }
  }

  // These helpers fix the application to any-application and vary only the argument under test:
  // the user for Store, the host for Lookup and Remove.
  CredentialStatus Store(const std::string& secret, std::string_view user = kCFPreferencesCurrentUser) {
    return StoreCredential(key, secret, kCFPreferencesAnyApplication, user, kCFPreferencesCurrentHost);
  }
  CredentialStatus Lookup(std::string* secret, std::string_view host = kCFPreferencesCurrentHost) {
    return LookupCredential(key, secret, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser, host);
  }
  CredentialStatus Remove(std::string_view host = kCFPreferencesCurrentHost) {
    return RemoveCredential(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser, host);
  }

  // A key of this test alone, plus preference folders private to the test.
  const std::string key = qrk::test::KeyOfThisTest(kKeyBase);
  qrk::test::PrivatePreferenceFolders folders;
};

// Storing twice for the current host replaces the value, while the any-host entry stays separate.
// After Remove, Lookup gives NotFound and resets the output to "", and a second Remove still
// succeeds. The any-user domain, another user's name or a lone 0xFF byte as the secret each give
// BadInput.
TEST_F(CredentialStoreTest, RoundTripPerHostAndOnlyForTheCurrentUser) {
  std::string secret = "not-this";
  ASSERT_THAT(Store("1234"), Succeeds());
  ASSERT_THAT(Store("98765432"), Succeeds());  // replaces
  ASSERT_EQ(
      StoreCredential(key, "5555", kCFPreferencesAnyApplication, kCFPreferencesCurrentUser, kCFPreferencesAnyHost),
      CredentialStatus::Ok);

  ASSERT_THAT(Lookup(&secret), Succeeds());
  EXPECT_EQ(secret, "98765432");
  ASSERT_THAT(Lookup(&secret, kCFPreferencesAnyHost), Succeeds());
  EXPECT_EQ(secret, "5555");

  EXPECT_THAT(Remove(), Succeeds());
  EXPECT_EQ(Lookup(&secret), CredentialStatus::NotFound);
  EXPECT_EQ(secret, "");
  EXPECT_THAT(Remove(), Succeeds());  // nothing left: still fine
  EXPECT_THAT(Remove(kCFPreferencesAnyHost), Succeeds());

  // One user's keyring cannot serve every user: the any-user domain is refused.
  EXPECT_EQ(Store("5555", kCFPreferencesAnyUser), CredentialStatus::BadInput);
  EXPECT_EQ(
      LookupCredential(key, &secret, kCFPreferencesAnyApplication, kCFPreferencesAnyUser, kCFPreferencesCurrentHost),
      CredentialStatus::BadInput);
  EXPECT_EQ(StoreCredential(key, "x", kCFPreferencesAnyApplication, "someone-else", kCFPreferencesCurrentHost),
            CredentialStatus::BadInput);
  EXPECT_EQ(Store("\xFF"), CredentialStatus::BadInput);
}

TEST_F(CredentialStoreTest, NoPasswordAppearsInAnyFile) {
  // The process id makes the secret unlikely to be in any file already.
  const std::string secret = "Passcode-7f3a9c-" + std::to_string(::getpid());
  ASSERT_THAT(Store(secret), Succeeds());
  // Plain preferences written in the same session.
  ASSERT_TRUE(CFPreferencesSetValue("Office_Printer_2PrintTypeUserName", "alice", kCFPreferencesAnyApplication,
                                    kCFPreferencesCurrentUser, kCFPreferencesCurrentHost));
  ASSERT_TRUE(
      CFPreferencesSynchronize(kCFPreferencesAnyApplication, kCFPreferencesCurrentUser, kCFPreferencesCurrentHost));

  std::vector<std::filesystem::path> folders_ = {folders.currentUserRoot(), folders.anyUserFolder(),
                                                 std::getenv("HOME")};
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) folders_.emplace_back(runtime);
  // None of the preference folders, HOME or XDG_RUNTIME_DIR may hold the secret, even after a
  // plain preference has been written and synchronized.
  for (const auto& folder : folders_) EXPECT_TRUE(FilesHolding(folder, secret).empty()) << folder;
  // Removes the credential again, so the shared keyring ends the test without it.
  EXPECT_THAT(Remove(), Succeeds());
}

// A session bus without a keyring refuses once, and nothing more is asked;
// with no session bus at all the keyring library is not even loaded.
TEST(CredentialStoreWithoutServiceTest, StoresNothingAnywhere) {
  // Runs PREFERENCES_WRITER with HOME, the XDG config, data and runtime folders all pointing at
  // one temporary folder, and with DISPLAY empty.
  qrk::test::TemporaryFolder home;
  const std::string secret = "Passcode-without-service";
  const std::string homeVariables[] = {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.path().string(),
                                       "XDG_DATA_HOME=" + home.path().string(),
                                       "XDG_RUNTIME_DIR=" + home.path().string(), "DISPLAY="};
  // Two bus settings are tried. One is an address whose socket path does not exist: one request is
  // made and the keyring library is loaded. The other is an empty address: no request is made and
  // the library is not loaded. Both runs report not-stored and not-found.
  const struct {
    std::string bus;
    std::string answer;
  } cases[] = {
      {"unix:path=" + (home.path() / "no-bus").string(),
       "store not-stored lookup not-found requests 1 keyring library loaded\n"},
      {"", "store not-stored lookup not-found requests 0 keyring library not loaded\n"},
  };
  for (const auto& c : cases) {
    // The environment is rebuilt for each case, so only that case's bus address is set.
    std::vector<std::string> environment(std::begin(homeVariables), std::end(homeVariables));
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + c.bus);
    auto result = qrk::test::RunProgram(
        {PREFERENCES_WRITER, "store-credential", qrk::test::KeyOfThisTest(kKeyBase), secret}, environment);
    EXPECT_EQ(result.status, 0) << c.bus;
    EXPECT_EQ(result.output, c.answer) << c.bus;
  }
  // After both runs, no file in the temporary home holds the secret.
  EXPECT_TRUE(FilesHolding(home.path(), secret).empty());
}

}  // namespace
}  // namespace platform
