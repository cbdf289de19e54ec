// Remembered passwords: the keyring for the current user, the shared file
// in the protected form for every user.
#include "RememberedPassword.h"

#include <memory>

#include "Credentials/CredentialStore.h"
#include "Credentials/SharedCredentials.h"
#include "LocalizedText.h"
#include "PasswordProtection.h"
#include "Preferences/Preferences.h"
#include "QSPKeySetting.h"
#include "Toolkit/Application.h"

namespace pde::QRK_PDE_NAMESPACE {

using platform::CredentialStatus;
using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesCurrentHost;

bool StoreRememberedPassword(std::string_view key, std::string_view password, std::string_view userDomain,
                             const platform::Bundle* bundle) {
  // The current user's password goes to the keyring as it is.
  if (userDomain == platform::kCFPreferencesCurrentUser) {
    return platform::StoreCredential(key, password, kCFPreferencesAnyApplication, userDomain,
                                     kCFPreferencesCurrentHost) == CredentialStatus::Ok;
  }
  // Any domain other than the current user or any user is refused.
  if (userDomain != platform::kCFPreferencesAnyUser) return false;
  std::uint32_t qspKey = 0;
  std::string protectedText;
  // Both the key and the protected form must be obtained before anything is stored; either failure
  // stores nothing.
  if (GetQSPKeyFromBundle(bundle, &qspKey) != 0 || ProtectPassword(password, qspKey, &protectedText) != 0) {
    return false;
  }
  const bool stored = platform::StoreSharedCredential(key, protectedText, kCFPreferencesAnyApplication,
                                                      kCFPreferencesCurrentHost) == CredentialStatus::Ok;
  // The protected form is wiped whatever the store answered.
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
  // The key is read first; without it the shared store is not consulted.
  if (GetQSPKeyFromBundle(bundle, &qspKey) != 0 ||
      platform::LookupSharedCredential(key, &text, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost) !=
          CredentialStatus::Ok) {
    return std::nullopt;
  }
  std::string password;
  const bool revealed = RevealPassword(text, qspKey, &password) == 0;
  // The stored form is wiped before the outcome is checked.
  platform::WipeSecret(text);
  if (!revealed) return std::nullopt;
  return password;
}

namespace {

// A password held for a deferred write, wiped when the write is done or
// dropped.
struct HeldPassword {
  explicit HeldPassword(std::string_view text) : text(text) {}
  // The copy is wiped when the last holder goes away, even if the write never runs.
  ~HeldPassword() { platform::WipeSecret(text); }
  HeldPassword(const HeldPassword&) = delete;
  HeldPassword& operator=(const HeldPassword&) = delete;
  std::string text;
};

// The same domain rules as for storing apply: keyring for the current user, shared store for any
// user, false otherwise.
bool ForgetPassword(std::string_view key, std::string_view userDomain) {
  if (userDomain == platform::kCFPreferencesCurrentUser) {
    return platform::RemoveCredential(key, kCFPreferencesAnyApplication, userDomain, kCFPreferencesCurrentHost) ==
           CredentialStatus::Ok;
  }
  if (userDomain != platform::kCFPreferencesAnyUser) return false;
  return platform::RemoveSharedCredential(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost) ==
         CredentialStatus::Ok;
}

}  // namespace

void RememberPassword(std::string_view key, std::string_view password, std::string_view userDomain,
                      const platform::Bundle* bundle, const std::optional<std::string>& table) {
  // Shared so that every copy of the lambda refers to one text, which is wiped once the last copy
  // is destroyed.
  auto held = std::make_shared<HeldPassword>(password);
  // Key and domain are copied into strings, since the views may not outlive a deferred call. The
  // bundle pointer is captured as it is.
  auto write = [held, key = std::string(key), domain = std::string(userDomain), bundle, table] {
    // Nothing empty is stored: an empty password removes the kept one.
    const bool typed = !held->text.empty();
    const bool done = typed ? StoreRememberedPassword(key, held->text, domain, bundle) : ForgetPassword(key, domain);
    // Wiped at once after use; the holder's destructor wipes it again.
    platform::WipeSecret(held->text);
    // Only a typed password that was not kept is worth telling: the user
    // will be asked for it again.
    if (!done && typed) TellPasswordNotRemembered(bundle, table);
  };
  // The write is keyed by domain and key. When it cannot be deferred it runs now.
  if (platform::DeferUntilCommit("password " + std::string(userDomain) + " " + std::string(key), write)) return;
  write();
}

void TellPasswordNotRemembered(const platform::Bundle* bundle, const std::optional<std::string>& table) {
  // Without a bundle no notice is posted. When there is no localised text, the message key itself
  // is shown.
  if (!bundle || !platform::ClaimNotStoredNotice()) return;
  platform::Application::shared().postNotice(
      LocalizedText(bundle, kPasswordNotRememberedMessageKey, table).value_or(kPasswordNotRememberedMessageKey));
}

}  // namespace pde::QRK_PDE_NAMESPACE
