// Reading and synchronizing one preference file.
#include "Preferences/PreferencesDomain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Preferences/AtomicFile.h"

namespace platform {
namespace {

// The same rule CFPreferencesSetValue applies to new keys and values: valid UTF-8 with no NUL
// byte.
bool WritableText(const std::string& text) { return IsValidUtf8(text) && text.find('\0') == std::string::npos; }

// Drops what an XML property list cannot hold (keys and texts that are not
// UTF-8), anywhere in the value; answers how many entries went.
std::size_t DropUnwritable(PlistValue& value) {
  // Recurses into kept entries, so nested containers are cleaned too. A dictionary with one bad
  // key plus an array holding two bad strings answers 3.
  std::size_t dropped = 0;
  if (auto* entries = value.asDictionary()) {
    // erase returns the next position, so the iterator is advanced only in the branch that keeps
    // the entry.
    for (auto entry = entries->begin(); entry != entries->end();) {
      const std::string* text = entry->second.asString();
      if (!WritableText(entry->first) || (text && !WritableText(*text))) {
        entry = entries->erase(entry);
        ++dropped;
      } else {
        dropped += DropUnwritable(entry->second);
        ++entry;
      }
    }
  } else if (const auto* items = value.asArray()) {
    // The items are reached only through a const pointer, so the array is rebuilt from copies and
    // then replaces the value.
    PlistArray kept;
    for (const PlistValue& item : *items) {
      const std::string* text = item.asString();
      if (text && !WritableText(*text)) {
        ++dropped;
        continue;
      }
      kept.push_back(item);
      dropped += DropUnwritable(kept.back());
    }
    value = PlistValue(std::move(kept));
  }
  return dropped;
}

// Process-wide nesting depth of read snapshots, plus a counter that gives each outermost one a
// distinct number.
struct ReadSnapshots {
  int depth = 0;
  unsigned long number = 0;  // of the open outermost snapshot, or the last
};
ReadSnapshots& OpenSnapshots() {
  static ReadSnapshots snapshots;
  return snapshots;
}

// Which snapshot is open (a new number for each outermost one); 0 when none.
unsigned long OpenSnapshotNumber() { return OpenSnapshots().depth > 0 ? OpenSnapshots().number : 0; }

}  // namespace

void PreferencesDomain::OpenReadSnapshot() {
  // Only the outermost open takes a new number, so nested snapshots share it. Numbers start at 1,
  // which keeps 0 for "none open".
  if (OpenSnapshots().depth++ == 0) ++OpenSnapshots().number;
}

// The number is kept on close, so the next outermost snapshot gets a value no domain has recorded
// yet.
void PreferencesDomain::CloseReadSnapshot() { --OpenSnapshots().depth; }

const PreferencesDomain::Contents& PreferencesDomain::readFile(bool fresh) const {
  const unsigned long snapshot = OpenSnapshotNumber();
  // Inside a snapshot a domain reads its file once unless fresh is asked. Outside any snapshot the
  // number is 0, so every call reads.
  if (!fresh && snapshot != 0 && snapshot == lastReadSnapshot_) return lastRead_;
  lastReadSnapshot_ = snapshot;
  bool missing = false;
  std::string why;
  auto bytes = ReadWholeFile(file_, &missing, &why, shared_);
  // lastBytes_ is set only after the bytes parsed to a dictionary, so equal bytes reuse the parsed
  // contents; a failed read never matches.
  if (bytes && lastBytes_ == bytes) return lastRead_;
  // Cleared before parsing, so a read that ends missing, unreadable or not a dictionary makes the
  // next equal bytes parse again.
  lastBytes_.reset();
  Contents& contents = lastRead_;
  contents = Contents{};
  contents.why = std::move(why);
  if (!bytes) {
    contents.state = missing ? Contents::State::Missing : Contents::State::Unreadable;
    return contents;
  }
  std::string reason;
  auto value = ParsePropertyList(*bytes, &reason);
  if (!value || !value->asDictionary()) {
    contents.state = Contents::State::Damaged;
    contents.why = value ? "not a dictionary" : reason;
    return contents;
  }
  // Dropping entries keeps the rest usable, but the Damaged state makes synchronize keep the
  // original aside before writing the cleaned values.
  if (std::size_t dropped = DropUnwritable(*value)) {
    contents.state = Contents::State::Damaged;
    contents.why = std::to_string(dropped) + " entries whose key or text is not UTF-8 text left out";
  }
  contents.values = std::move(*value->asDictionary());
  lastBytes_ = std::move(bytes);
  return contents;
}

std::optional<std::string> PreferencesDomain::copyValue(std::string_view key) const {
  if (auto changed = pending_.find(key); changed != pending_.end()) return changed->second;
  const Contents& contents = readFile();
  auto found = contents.values.find(std::string(key));
  if (found == contents.values.end() || !found->second.asString()) return std::nullopt;
  return *found->second.asString();
}

bool PreferencesDomain::writable(std::string* error) const {
  const std::filesystem::path folder = file_.parent_path();
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    // A missing folder passes when synchronize will create it. access judges the real user's
    // permissions.
    if (folderMode_ != 0) return true;  // made on first write
    if (error) *error = folder.string() + ": preferences folder does not exist";
    return false;
  }
  if (::access(folder.c_str(), W_OK) == 0) return true;
  if (error) *error = folder.string() + ": " + std::strerror(errno);
  return false;
}

bool PreferencesDomain::synchronize(std::string* error, std::string* notice) {
  // With nothing pending, the folder is not created and the file is neither locked nor read.
  if (pending_.empty()) return true;
  std::filesystem::path folder = file_.parent_path();
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    if (folderMode_ == 0) {
      if (error) *error = folder.string() + ": preferences folder does not exist";
      return false;
    }
    std::filesystem::create_directories(folder, code);
    // A chmod failure is stored in code, so both failures share one message carrying the system's
    // reason.
    if (!code && ::chmod(folder.c_str(), folderMode_) != 0) code.assign(errno, std::generic_category());
    if (code) {
      if (error) *error = folder.string() + ": cannot create preferences folder: " + code.message();
      return false;
    }
  }
  // Taking the lock before the fresh read means no other writer changes the file between reading
  // and replacing it.
  auto lock = FileLock::acquire(file_, fileMode_, error);
  if (!lock) return false;
  RemoveStaleTemporaries(file_);

  // Only a missing file reads as empty: writing over one that could not be
  // read would lose every key of other processes.
  Contents contents = readFile(true);
  if (contents.state == Contents::State::Unreadable) {
    if (error) *error = file_.string() + ": cannot be read, not overwritten: " + contents.why;
    return false;
  }
  if (contents.state == Contents::State::Damaged) {
    // Overwriting without a kept copy would lose the damaged contents, so the write is refused and
    // the changes stay pending.
    auto aside = SetFileAside(file_);
    if (!aside) {
      if (error) *error = file_.string() + ": damaged file cannot be kept aside, not overwritten";
      return false;
    }
    // Only a notice: synchronize still succeeds, and the caller shows this as the last message.
    if (notice) *notice = file_.string() + ": damaged (" + contents.why + "); kept as " + aside->string();
  }
  // contents is a copy of the cached reading, so changing and moving its values leaves lastRead_
  // as it was read.
  PlistDictionary& values = contents.values;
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
  pending_.clear();
  // Forgetting the snapshot makes the next read, even inside the same snapshot, go to the file
  // again.
  lastReadSnapshot_ = 0;  // what was read before is not the file any more
  return true;
}

}  // namespace platform
