// Reading and synchronizing one preference file.
#include "Preferences/PreferencesDomain.h"

#include <sys/stat.h>

#include "Preferences/AtomicFile.h"

namespace platform {

// A missing or unreadable file counts as an empty dictionary, not as damaged. Only bytes that do
// not parse to a dictionary set damaged.
PlistDictionary PreferencesDomain::readFile(bool* damaged) const {
  *damaged = false;
  bool missing = false;
  auto bytes = ReadWholeFile(file_, &missing);
  if (!bytes) return {};
  auto value = ParsePropertyList(*bytes);
  if (!value || !value->asDictionary()) {
    *damaged = true;
    return {};
  }
  return std::move(*value->asDictionary());
}

std::optional<std::string> PreferencesDomain::copyValue(std::string_view key) const {
  // A pending change wins over the file. A pending removal answers nothing without reading;
  // otherwise the file is read again on every call.
  if (auto changed = pending_.find(key); changed != pending_.end()) return changed->second;
  bool damaged = false;
  PlistDictionary values = readFile(&damaged);
  auto found = values.find(std::string(key));
  if (found == values.end() || !found->second.asString()) return std::nullopt;
  return *found->second.asString();
}

bool PreferencesDomain::synchronize(std::string* error) {
  if (pending_.empty()) return true;
  std::filesystem::path folder = file_.parent_path();
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    // Folder mode 0 means the folder must already exist and is never created here.
    if (folderMode_ == 0) {
      if (error) *error = folder.string() + ": preferences folder does not exist";
      return false;
    }
    std::filesystem::create_directories(folder, code);
    // chmod sets the exact mode, which create_directories leaves to the umask; only the last
    // folder of the path gets it.
    if (code || ::chmod(folder.c_str(), folderMode_) != 0) {
      if (error) *error = folder.string() + ": cannot create preferences folder";
      return false;
    }
  }
  // The lock is held until return, so the read, merge and write below see no other writer in
  // between. Stale temporaries may be removed only now.
  auto lock = FileLock::acquire(file_, fileMode_, error);
  if (!lock) return false;
  RemoveStaleTemporaries(file_);

  bool damaged = false;
  PlistDictionary values = readFile(&damaged);
  // After the damaged file is kept aside, values is empty, so only the pending changes are
  // written.
  if (damaged && !SetFileAside(file_)) {
    if (error) *error = file_.string() + ": damaged file cannot be kept aside, not overwritten";
    return false;
  }
  // Pending changes are laid over what is on disk now, so keys written by other processes
  // meanwhile are kept.
  for (const auto& [key, value] : pending_) {
    if (value) {
      values.insert_or_assign(key, PlistValue(*value));
    } else {
      values.erase(key);
    }
  }
  auto xml = PropertyListToXml(PlistValue(std::move(values)));
  if (!xml) {
    if (error) *error = file_.string() + ": values cannot be written as a property list";
    return false;
  }
  if (!WriteFileAtomically(file_, *xml, fileMode_, error)) return false;
  // Pending changes are cleared only after the rename succeeded; any earlier failure keeps them
  // for the next attempt.
  pending_.clear();
  return true;
}

}  // namespace platform
