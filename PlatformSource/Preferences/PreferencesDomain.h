// One preference file (one application, user domain and host): values read
// from the file, changes kept in memory until synchronized.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "PropertyList/PropertyList.h"

namespace platform {

class PreferencesDomain {
 public:
  // folderMode: the mode of a folder created on first write; 0 means the
  // folder must already exist (the installation creates it).
  // shared: a file of all users, read only when no other user could have
  // written it (see ReadWholeFile).
  PreferencesDomain(std::filesystem::path file, mode_t fileMode, mode_t folderMode, bool shared = false)
      : file_(std::move(file)), fileMode_(fileMode), folderMode_(folderMode), shared_(shared) {}

  // A changed value of this process first, else the file's current value.
  // Values that are not strings read as absent.
  [[nodiscard]] std::optional<std::string> copyValue(std::string_view key) const;

  // Remembers a change (nothing removes the key); written by synchronize.
  void setValue(std::string key, std::optional<std::string> value) { pending_[std::move(key)] = std::move(value); }

  // Under the file's lock: reads the file as it is now, applies this
  // process's changes to it (so writers of other keys lose nothing) and
  // writes it whole. A damaged file is kept aside first (*notice names the
  // copy) and keeps what can be kept: nothing when it is no property list
  // of a dictionary, every entry but those whose key or text is not UTF-8
  // (or holds a NUL byte) otherwise. A file that exists but cannot be read is an error, and
  // nothing is written. Changes stay pending when writing fails.
  [[nodiscard]] bool synchronize(std::string* error, std::string* notice = nullptr);

  // Whether a synchronization could write the file now, judged by the
  // folder's permissions, without writing anything: a deferred write is
  // refused early where a real one would be (*error says why).
  [[nodiscard]] bool writable(std::string* error) const;

  // Forgets this process's unsynchronized changes.
  void discard() { pending_.clear(); }

  const std::filesystem::path& file() const { return file_; }

  // A read snapshot (PreferenceReadSnapshot) opens and closes; they nest.
  static void OpenReadSnapshot();
  static void CloseReadSnapshot();

 private:
  // What reading the file found: its values, and whether it is missing,
  // damaged (why) or unreadable (why).
  struct Contents {
    PlistDictionary values;
    enum class State { Read, Missing, Damaged, Unreadable } state = State::Read;
    std::string why;
  };
  // The file as it is now (within a read snapshot, as it was at its first
  // reading there); parsed again only when its bytes changed since the
  // last read. fresh: read even within a snapshot.
  const Contents& readFile(bool fresh = false) const;

  std::filesystem::path file_;
  mode_t fileMode_;
  mode_t folderMode_;
  bool shared_;
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  mutable Contents lastRead_;
  mutable std::optional<std::string> lastBytes_;  // what lastRead_ was parsed from
  mutable unsigned long lastReadSnapshot_ = 0;    // the read snapshot it was read in
};

}  // namespace platform
