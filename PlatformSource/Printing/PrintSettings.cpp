// Print settings values and their lock.
#include "Printing/PrintSettings.h"

#include "PropertyList/PropertyList.h"

namespace platform {
namespace {

// Both checks are needed, because IsValidUtf8 accepts a NUL byte as an ordinary one-byte
// character.
bool UsableText(std::string_view text) { return IsValidUtf8(text) && text.find('\0') == std::string_view::npos; }

}  // namespace

int PMPrintSettingsGetValue(const PrintSettings* settings, std::string_view key, std::string* value) {
  if (!settings || key.empty() || !value) return kPMInvalidParameter;
  auto found = settings->entries_.find(key);
  if (found == settings->entries_.end()) return kPMKeyNotFound;
  *value = found->second.value;
  return kPMNoError;
}

int PMPrintSettingsSetValue(PrintSettings* settings, std::string_view key, const std::string* value, bool locked) {
  // Validation comes before the lock check, so bad text reports kPMInvalidParameter even for a
  // locked key.
  if (!settings || key.empty() || !UsableText(key) || (value && !UsableText(*value))) return kPMInvalidParameter;
  auto found = settings->entries_.find(key);
  // Locking is one-way: a locked entry blocks both replacement and removal, including a call that
  // asks to lock it again.
  if (found != settings->entries_.end() && found->second.locked) return kPMKeyLocked;
  if (!value) {
    if (found != settings->entries_.end()) settings->entries_.erase(found);
    return kPMNoError;
  }
  // insert_or_assign replaces an unlocked entry together with its flag, so storing with locked
  // false keeps the key changeable.
  settings->entries_.insert_or_assign(std::string(key), PrintSettings::Entry{*value, locked});
  return kPMNoError;
}

}  // namespace platform
