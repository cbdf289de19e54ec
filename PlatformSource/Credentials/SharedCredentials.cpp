// The any-user password file: a property list of strings kept with the
// preference files' locking and whole-file writing.
#include "Credentials/SharedCredentials.h"

#include "Credentials/CredentialError.h"
#include "Preferences/AtomicFile.h"
#include "Preferences/Preferences.h"
#include "Preferences/PreferencesDomain.h"
#include "PropertyList/PropertyList.h"

namespace platform {
namespace {

// The owner and group can read and write the file; others can only read it.
constexpr mode_t kSharedFileMode = 0664;

bool ValidText(std::string_view text) { return IsValidUtf8(text) && text.find('\0') == std::string_view::npos; }

CredentialStatus BadInput() {
  internal::SetCredentialLastError("unknown preferences domain, or a key or text that is not UTF-8");
  return CredentialStatus::BadInput;
}

// Writes one change (a value, or nothing to remove the key) under the lock.
CredentialStatus Change(const std::filesystem::path& file, std::string_view key, std::optional<std::string> text) {
  // A domain object of its own: a change that fails is not kept for later.
  PreferencesDomain domain(file, kSharedFileMode, 0, true);
  // A nullopt text removes the key. synchronize writes the file under its lock, and its error text
  // becomes CredentialLastError.
  domain.setValue(std::string(key), std::move(text));
  std::string error;
  if (!domain.synchronize(&error)) {
    internal::SetCredentialLastError(error);
    return CredentialStatus::Unavailable;
  }
  return CredentialStatus::Ok;
}

}  // namespace

std::optional<std::filesystem::path> SharedCredentialFile(std::string_view applicationID, std::string_view hostName) {
  // PreferencesFile answers nothing for a domain that is not ours, and that answer passes through
  // unchanged.
  auto file = PreferencesFile(applicationID, kCFPreferencesAnyUser, hostName);
  // A preference file always ends in ".plist", so the two never meet.
  if (file) file->replace_extension(".passcodes");
  return file;
}

CredentialStatus StoreSharedCredential(std::string_view key, std::string_view text, std::string_view applicationID,
                                       std::string_view hostName) {
  const auto file = SharedCredentialFile(applicationID, hostName);
  if (!file || key.empty() || !ValidText(key) || !ValidText(text)) return BadInput();
  return Change(*file, key, std::string(text));
}

CredentialStatus LookupSharedCredential(std::string_view key, std::string* text, std::string_view applicationID,
                                        std::string_view hostName) {
  if (!text) return BadInput();
  // The text is cleared before the other checks, so every failure leaves it empty.
  text->clear();
  const auto file = SharedCredentialFile(applicationID, hostName);
  if (!file || key.empty() || !ValidText(key)) return BadInput();
  bool missing = false;
  std::string why;
  // The missing flag separates an absent file, which counts as NotFound, from one that cannot be
  // read, which counts as Unavailable.
  const auto bytes = ReadWholeFile(*file, &missing, &why, true);
  if (!bytes) {
    if (missing) return CredentialStatus::NotFound;
    internal::SetCredentialLastError(file->string() + ": cannot be read (" + why + ")");
    return CredentialStatus::Unavailable;
  }
  const auto values = ParsePropertyList(*bytes);
  const PlistDictionary* dictionary = values ? values->asDictionary() : nullptr;
  // A damaged file answers Unavailable, not NotFound, so a caller does not take it for an empty
  // store.
  if (!dictionary) {
    internal::SetCredentialLastError(file->string() + ": damaged file, read as empty");
    return CredentialStatus::Unavailable;
  }
  const auto found = dictionary->find(std::string(key));
  // A value under the key that is not a string counts as NotFound.
  if (found == dictionary->end() || !found->second.asString()) return CredentialStatus::NotFound;
  *text = *found->second.asString();
  return CredentialStatus::Ok;
}

CredentialStatus RemoveSharedCredential(std::string_view key, std::string_view applicationID,
                                        std::string_view hostName) {
  std::string text;
  // The lookup runs first so that an absent key writes nothing and bad input is refused. When the
  // lookup answers Unavailable (the file cannot be read or is damaged), the removal is still
  // attempted.
  const CredentialStatus found = LookupSharedCredential(key, &text, applicationID, hostName);
  if (found == CredentialStatus::NotFound) return CredentialStatus::Ok;
  if (found == CredentialStatus::BadInput) return found;
  // Reaching this line means the lookup passed the domain check, so SharedCredentialFile has a
  // value to dereference.
  return Change(*SharedCredentialFile(applicationID, hostName), key, std::nullopt);
}

}  // namespace platform
