// The any-user password file: text kept as given beside the preference
// files, one change at a time under the lock, damaged files kept aside,
// and only administrators writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Credentials/SharedCredentials.h"
#include "PlatformMatchers.h"
#include "Preferences/Preferences.h"
#include "PropertyList/PropertyList.h"
#include "TestSupport.h"

namespace platform {
namespace {

using qrk::test::Succeeds;

// One key used for every store and lookup below; suffixing "2" gives a second, distinct key.
const std::string kKey = "Office_Printer_2com.kelvarion.qrn.printsettings.JBAUserPasswordReference";

// Fixes the application to the any-application domain; the host defaults to the current host.
CredentialStatus Store(const std::string& key, const std::string& text,
                       std::string_view host = kCFPreferencesCurrentHost) {
  return StoreSharedCredential(key, text, kCFPreferencesAnyApplication, host);
}

// The output starts as "stale" so a failed lookup can be seen clearing it; any status other than
// Ok yields nullopt.
std::optional<std::string> Lookup(const std::string& key, std::string_view host = kCFPreferencesCurrentHost) {
  std::string text = "stale";
  const CredentialStatus status = LookupSharedCredential(key, &text, kCFPreferencesAnyApplication, host);
  if (status != CredentialStatus::Ok) {
    EXPECT_EQ(text, "") << "cleared when nothing is found";
    return std::nullopt;
  }
  return text;
}

CredentialStatus Remove(const std::string& key) {
  return RemoveSharedCredential(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost);
}

// Dereferences SharedCredentialFile's result directly, so the helper relies on a path being
// produced for these arguments.
std::filesystem::path File(std::string_view host = kCFPreferencesCurrentHost) {
  return *SharedCredentialFile(kCFPreferencesAnyApplication, host);
}

TEST(SharedCredentials, KeepsTheGivenTextBesideThePreferencesForEveryUserToRead) {
  qrk::test::PrivatePreferenceFolders folders;
  // Before any store there is no file, and a lookup reports nothing rather than an error that
  // would fail the test.
  EXPECT_EQ(Lookup(kKey), std::nullopt) << "no file yet";

  ASSERT_THAT(Store(kKey, "c2VjcmV0"), Succeeds());
  ASSERT_THAT(Store(kKey + "2", "b3RoZXI="), Succeeds());
  ASSERT_THAT(Store(kKey, "bmV3"), Succeeds());  // replaces
  EXPECT_EQ(Lookup(kKey), "bmV3");
  EXPECT_EQ(Lookup(kKey + "2"), "b3RoZXI=");

  const std::filesystem::path file = File();
  EXPECT_EQ(file.parent_path(), folders.anyUserFolder());
  // "AnyApplication.<host>.passcodes" beside "AnyApplication.<host>.plist".
  const auto preferences =
      *PreferencesFile(kCFPreferencesAnyApplication, kCFPreferencesAnyUser, kCFPreferencesCurrentHost);
  EXPECT_EQ(file.filename().string(), preferences.stem().string() + ".passcodes");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits and keeps permissions plus the setuid, setgid and
  // sticky bits, so 0664 is checked exactly.
  EXPECT_EQ(info.st_mode & 07777, 0664u) << "every user reads it, the administrators' group writes it";
  // The file is a property list whose top dictionary holds just the two keys left after the
  // replacement.
  auto values = ReadPropertyListFile(file);
  ASSERT_TRUE(values && values->asDictionary());
  EXPECT_EQ(values->asDictionary()->size(), 2u);

  // Nothing reaches the preference file, and the hosts are kept apart.
  EXPECT_EQ(
      CFPreferencesCopyValue(kKey, kCFPreferencesAnyApplication, kCFPreferencesAnyUser, kCFPreferencesCurrentHost),
      std::nullopt);
  // Storing a credential never creates the preference file itself.
  EXPECT_FALSE(std::filesystem::exists(preferences));
  // A value stored for the current host is not found under the any-host domain.
  EXPECT_EQ(Lookup(kKey, kCFPreferencesAnyHost), std::nullopt);

  EXPECT_THAT(Remove(kKey), Succeeds());
  EXPECT_EQ(Lookup(kKey), std::nullopt);
  EXPECT_EQ(Lookup(kKey + "2"), "b3RoZXI=");
  EXPECT_THAT(Remove(kKey), Succeeds()) << "nothing left: still fine";
}

TEST(SharedCredentials, RefusesWhatItCannotKeepAndSaysWhy) {
  qrk::test::PrivatePreferenceFolders folders;
  struct Case {
    const char* name;
    std::string key, text;
    std::string_view application;
  };
  const Case cases[] = {
      {"empty key", "", "x", kCFPreferencesAnyApplication},
      {"key not UTF-8", "k\xFF", "x", kCFPreferencesAnyApplication},
      {"text not UTF-8", kKey, "\xC3", kCFPreferencesAnyApplication},
      {"text with NUL", kKey, std::string("a\0b", 3), kCFPreferencesAnyApplication},
      {"application unfit for a file name", kKey, "x", "../other"},
  };
  for (const Case& c : cases) {
    // Every case is refused with BadInput before touching the disk; "../other" would leave the
    // folder if used in a file name.
    EXPECT_EQ(StoreSharedCredential(c.key, c.text, c.application, kCFPreferencesCurrentHost),
              CredentialStatus::BadInput)
        << c.name;
  }
  // A null output pointer for a lookup is BadInput as well.
  EXPECT_EQ(LookupSharedCredential(kKey, nullptr, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost),
            CredentialStatus::BadInput);
  // The folder stays empty, so none of the refused calls created a file there.
  EXPECT_TRUE(std::filesystem::is_empty(folders.anyUserFolder()));

  // The installation creates the folder; the store never does.
  std::filesystem::remove(folders.anyUserFolder());
  // With the folder removed, a store answers Unavailable and names the folder in its error instead
  // of recreating it.
  EXPECT_EQ(Store(kKey, "eA=="), CredentialStatus::Unavailable);
  EXPECT_NE(CredentialLastError().find(folders.anyUserFolder().string()), std::string::npos) << CredentialLastError();
  EXPECT_FALSE(std::filesystem::exists(folders.anyUserFolder()));
}

TEST(SharedCredentials, ADamagedFileIsKeptAsideByTheNextStore) {
  qrk::test::PrivatePreferenceFolders folders;
  // Truncated XML: the dictionary holds a key with no value and is never closed.
  const std::string damage = "<?xml version=\"1.0\"?><plist><dict><key>x</key>";
  qrk::test::WriteFile(File(), damage);
  std::string text;
  // A damaged file makes a lookup Unavailable, not merely not-found, with "damaged" in the error.
  EXPECT_EQ(LookupSharedCredential(kKey, &text, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost),
            CredentialStatus::Unavailable);
  EXPECT_NE(CredentialLastError().find("damaged"), std::string::npos) << CredentialLastError();

  // The next store succeeds by starting a fresh file; the damaged bytes are moved unchanged to the
  // ".corrupt-1" name beside it.
  ASSERT_THAT(Store(kKey, "bmV3"), Succeeds());
  EXPECT_EQ(Lookup(kKey), "bmV3");
  std::filesystem::path aside = File();
  aside += ".corrupt-1";
  EXPECT_EQ(qrk::test::ReadFile(aside), damage);
}

TEST(SharedCredentials, OnlyTheAdministratorsGroupWritesEveryUserReads) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a writer as user nobody";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs setpriv to run a writer as user nobody";
  qrk::test::PrivatePreferenceFolders folders;
  // As installed: not writable by others, readable by everyone.
  ASSERT_EQ(::chmod(folders.anyUserFolder().c_str(), 0755), 0);
  ASSERT_THAT(Store(kKey, "YWRtaW4="), Succeeds());
  const std::string before = qrk::test::ReadFile(File());

  // setpriv runs the writer as user nobody with no supplementary groups; its store-shared mode
  // prints the store status and the text a lookup then finds.
  auto result = qrk::test::RunProgram({"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                       PREFERENCES_WRITER, "store-shared", kKey, "aW50cnVkZXI="});
  // The store is refused, while the lookup still finds the text stored by root.
  EXPECT_EQ(result.output, "store not-stored lookup YWRtaW4=\n");
  // The refused store leaves the file byte for byte as it was.
  EXPECT_EQ(qrk::test::ReadFile(File()), before);
}

}  // namespace
}  // namespace platform
