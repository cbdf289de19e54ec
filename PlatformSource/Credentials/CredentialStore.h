// The protected credential store for remembered passwords: the desktop's
// Secret Service (through libsecret), items keyed by the same application,
// user domain, host and key as the plain preferences. Without a reachable
// service nothing is stored anywhere: the store answers Unavailable, and a
// lookup answers that nothing is stored.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class CredentialStatus {
  Ok,
  NotFound,     // nothing stored under the key
  Unavailable,  // no Secret Service, or it refused (locked keyring)
  BadInput,     // unknown domain, or text that is not UTF-8
};

// Stores the secret under the key in the domain (the preference domain
// names of Preferences.h).
CredentialStatus StoreCredential(std::string_view key, std::string_view secret, std::string_view applicationID,
                                 std::string_view userName, std::string_view hostName);

// Finds the secret; *secret is cleared first and filled only on Ok.
CredentialStatus LookupCredential(std::string_view key, std::string* secret, std::string_view applicationID,
                                  std::string_view userName, std::string_view hostName);

// Removes the secret; Ok also when nothing was stored.
CredentialStatus RemoveCredential(std::string_view key, std::string_view applicationID, std::string_view userName,
                                  std::string_view hostName);

// Why the last call failed; never contains a secret.
std::string CredentialLastError();

// Overwrites a secret's bytes before the string lets them go.
void WipeSecret(std::string& secret);

}  // namespace platform
