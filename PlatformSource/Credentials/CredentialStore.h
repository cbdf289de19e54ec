// The protected credential store for the current user's remembered
// passwords: the desktop's Secret Service (through libsecret), which keeps
// them encrypted for this user alone; items keyed by the same application,
// host and key as the plain preferences. Without a reachable service
// nothing is stored anywhere: the store answers Unavailable, and a lookup
// answers that nothing is stored. Passwords kept for every user cannot live
// in one user's keyring: see SharedCredentials.h.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class CredentialStatus {
  Ok,
  NotFound,     // nothing stored under the key
  Unavailable,  // no Secret Service, or it refused (locked keyring)
  BadInput,     // not a current-user domain, or text that is not UTF-8
};

// Stores the secret under the key in the domain (the preference domain
// names of Preferences.h; the user must be kCFPreferencesCurrentUser).
[[nodiscard]] CredentialStatus StoreCredential(std::string_view key, std::string_view secret,
                                               std::string_view applicationID, std::string_view userName,
                                               std::string_view hostName);

// Finds the secret; *secret is cleared first and filled only on Ok.
[[nodiscard]] CredentialStatus LookupCredential(std::string_view key, std::string* secret,
                                                std::string_view applicationID, std::string_view userName,
                                                std::string_view hostName);

// Removes the secret; Ok also when nothing was stored.
[[nodiscard]] CredentialStatus RemoveCredential(std::string_view key, std::string_view applicationID,
                                                std::string_view userName, std::string_view hostName);

// Why the last call failed; never contains a secret.
std::string CredentialLastError();

// Once the Secret Service has refused (no service, no keyring, a locked
// keyring whose unlock was declined), the calls above ask it nothing more
// and answer Unavailable with the same reason: a dialog raises at most one
// create or unlock prompt. A new dialog in the same process may ask again
// after calling this.
void ForgetKeyringRefusal();

// The requests that reached the Secret Service in this process, by kind:
// what a dialog asked of the keyring (a diagnostic, and for tests).
struct CredentialRequests {
  std::size_t lookups = 0;
  std::size_t stores = 0;
  std::size_t removals = 0;
  std::size_t total() const { return lookups + stores + removals; }
};
CredentialRequests CredentialRequestCount();

// Each call to the Secret Service runs on a thread of its own; the calling
// thread waits for it, calling `whileWaiting` (when set) again and again in
// the meantime, so that a desktop window keeps drawing and answering while
// the service prompts (a GUI passes its event processing). Empty: the
// caller simply waits.
void SetCredentialWaitHook(std::function<void()> whileWaiting);

// Overwrites a secret's bytes before the string lets them go.
void WipeSecret(std::string& secret);

// Whether the user is still to be told that a password was not remembered:
// true the first time it is asked in this process, false afterwards. This
// library is one per process, so the plug-ins share the answer and the user
// is told once, whichever plug-in failed first.
[[nodiscard]] bool ClaimNotStoredNotice();

}  // namespace platform
