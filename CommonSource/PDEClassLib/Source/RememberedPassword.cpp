// Remembered passwords: the keyring for the current user, the shared file
// in the protected form for every user.
#include "RememberedPassword.h"

#include "Credentials/CredentialStore.h"
#include "Credentials/SharedCredentials.h"
#include "LocalizedText.h"
#include "PasswordProtection.h"
#include "Preferences/Preferences.h"
#include "QSPKeySetting.h"

namespace pde::QRK_PDE_NAMESPACE {

using platform::CredentialStatus;
using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesCurrentHost;

bool StoreRememberedPassword(std::string_view key, std::string_view password, std::string_view userDomain,
                             const platform::Bundle* bundle) {
  if (userDomain == platform::kCFPreferencesCurrentUser) {
    return platform::StoreCredential(key, password, kCFPreferencesAnyApplication, userDomain,
                                     kCFPreferencesCurrentHost) == CredentialStatus::Ok;
  }
  if (userDomain != platform::kCFPreferencesAnyUser) return false;
  std::uint32_t qspKey = 0;
  std::string protectedText;
  if (GetQSPKeyFromBundle(bundle, &qspKey) != 0 || ProtectPassword(password, qspKey, &protectedText) != 0) {
    return false;
  }
  const bool stored = platform::StoreSharedCredential(key, protectedText, kCFPreferencesAnyApplication,
                                                      kCFPreferencesCurrentHost) == CredentialStatus::Ok;
  platform::WipeSecret(protectedText);
  return stored;
}

std::optional<std::string> LookupRememberedPassword(std::string_view key, std::string_view userDomain,
                                                    const platform::Bundle* bundle) {
  std::string text;
  if (userDomain == platform::kCFPreferencesCurrentUser) {
    if (platform::LookupCredential(key, &text, kCFPreferencesAnyApplication, userDomain, kCFPreferencesCurrentHost) !=
        CredentialStatus::Ok) {
      return std::nullopt;
    }
    return text;
  }
  if (userDomain != platform::kCFPreferencesAnyUser) return std::nullopt;
  std::uint32_t qspKey = 0;
  if (GetQSPKeyFromBundle(bundle, &qspKey) != 0 ||
      platform::LookupSharedCredential(key, &text, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost) !=
          CredentialStatus::Ok) {
    return std::nullopt;
  }
  std::string password;
  const bool revealed = RevealPassword(text, qspKey, &password) == 0;
  platform::WipeSecret(text);
  if (!revealed) return std::nullopt;
  return password;
}

void TellPasswordNotRemembered(const platform::Bundle* bundle, const std::optional<std::string>& table) {
  if (!bundle || !platform::ClaimNotStoredNotice()) return;
  RunLocalizedAlert(bundle, kPasswordNotRememberedMessageKey, table);
}

}  // namespace pde::QRK_PDE_NAMESPACE
