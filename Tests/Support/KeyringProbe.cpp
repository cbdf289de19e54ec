// The keyring probe.
#include "KeyringProbe.h"

#include "Credentials/CredentialStore.h"
#include "Preferences/Preferences.h"
#include "TestSupport.h"

namespace qrk::test {

bool KeyringAvailable() {
  const std::string key = KeyOfThisTest("keyring-probe");
  const bool stored = platform::StoreCredential(key, "probe", platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesCurrentUser,
                                                platform::kCFPreferencesCurrentHost) == platform::CredentialStatus::Ok;
  // The probe is the test's own; a probe that stays harms nothing.
  (void)platform::RemoveCredential(key, platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                   platform::kCFPreferencesCurrentHost);
  return stored;
}

}  // namespace qrk::test
