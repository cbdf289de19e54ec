// Where the remembered value of a password-type control is kept, by the
// preference user domain of the control:
// - the current user: the user's keyring, which keeps it encrypted for that
//   user alone;
// - every user (set by an administrator): the shared password file of the
//   any-user preferences folder, which every user who prints must read.
//   Only the protected form goes there (the QSP scramble with the bundle's
//   QRQSPKey, as Base64: what the printer receives in the job anyway), and
//   it is reversed here after the lookup. It is a scramble, not encryption:
//   anyone who can read the file and knows the key can reverse it.
// Passwords never go to a preference file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PDEClassLibCopy.h"

namespace platform {
class Bundle;
}

namespace pde::QRK_PDE_NAMESPACE {

// Stores the password under the key for the user domain (the preference
// constants). Answers whether it was kept: false without a reachable
// keyring, when the shared file cannot be written, for a domain that is
// neither, or when the bundle's QSP key is malformed (nothing is scrambled
// with a guessed key).
bool StoreRememberedPassword(std::string_view key, std::string_view password, std::string_view userDomain,
                             const platform::Bundle* bundle);

// The password kept under the key for the user domain; nothing when none is
// kept or it cannot be read back (no keyring, a damaged value, another key).
std::optional<std::string> LookupRememberedPassword(std::string_view key, std::string_view userDomain,
                                                    const platform::Bundle* bundle);

// Keeps a typed password (or, when it is empty, removes the one kept) once
// the job is printed: while a preference write batch is open the change is
// deferred to its commit, a later change of the same key replacing it, and
// dropped when the job is not printed; without a batch it is made at once.
// A password that cannot be kept is told with the notice below; the job
// goes on.
void RememberPassword(std::string_view key, std::string_view password, std::string_view userDomain,
                      const platform::Bundle* bundle, const std::optional<std::string>& table);

// The localization key of the message telling the user that a password was
// not remembered and printing goes on.
inline constexpr char kPasswordNotRememberedMessageKey[] = "Password Not Remembered Message";

// Posts that message as the application's notice (which needs no answer),
// the first time in this process only (whichever plug-in asks first);
// nothing without bundle.
void TellPasswordNotRemembered(const platform::Bundle* bundle, const std::optional<std::string>& table);

}  // namespace pde::QRK_PDE_NAMESPACE
