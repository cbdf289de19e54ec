// Passwords that an administrator keeps for every user of this computer.
// A user's keyring cannot hold them (no other user can read it), so they
// live in a file of the any-user preferences folder, beside the preference
// file of the same domain: "<name>.passcodes" next to "<name>.plist" (see
// PreferencesFile), an XML property list of strings, mode 0664 in the
// administrators' folder. Every user can read it; only the administrators'
// group can write it.
//
// The store keeps the text it is given as it is and adds no protection of
// its own: callers hand it only a form that every user may read (the
// plug-ins give the scrambled form the printer receives anyway), never a
// password in clear. Writing follows the preference files' rules: under
// the file's lock, the file as it is now plus this one change, written
// whole or not at all; a damaged file is kept aside ("<file>.corrupt-N")
// by the next write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Credentials/CredentialStore.h"

namespace platform {

// Stores the text under the key. Unavailable when the file cannot be
// written (a user outside the administrators' group, no folder); BadInput
// for a domain that is not ours, or a key or text that is not UTF-8 or
// holds NUL. CredentialLastError() tells why.
[[nodiscard]] CredentialStatus StoreSharedCredential(std::string_view key, std::string_view text,
                                                     std::string_view applicationID, std::string_view hostName);

// Finds the text; *text is cleared first and filled only on Ok. NotFound
// also without a file; Unavailable when the file cannot be read or is
// damaged.
[[nodiscard]] CredentialStatus LookupSharedCredential(std::string_view key, std::string* text,
                                                      std::string_view applicationID, std::string_view hostName);

// Removes the key; Ok also when nothing was stored (then nothing is written).
[[nodiscard]] CredentialStatus RemoveSharedCredential(std::string_view key, std::string_view applicationID,
                                                      std::string_view hostName);

// The file of a domain; nothing for a domain that is not ours.
[[nodiscard]] std::optional<std::filesystem::path> SharedCredentialFile(std::string_view applicationID,
                                                                        std::string_view hostName);

}  // namespace platform
