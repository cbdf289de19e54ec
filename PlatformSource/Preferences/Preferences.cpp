// Where preference domains live, and the process's one set of domains.
#include "Preferences/Preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "Preferences/PreferencesDomain.h"
#include "PropertyList/PropertyList.h"
#include "System/SystemInfo.h"

namespace platform {
namespace {

// Current-user folder and files are private to the user; any-user files give the group write
// access so other members can replace them.
constexpr mode_t kCurrentUserFileMode = 0600;
constexpr mode_t kCurrentUserFolderMode = 0700;
constexpr mode_t kAnyUserFileMode = 0664;

// Each CFPreferencesSynchronize call overwrites this message, so PreferencesLastError reports only
// the most recent call.
std::string& LastError() {
  static std::string error;
  return error;
}

// An unset or relative variable answers an empty path, so callers fall back to their default
// instead of resolving against the working folder.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  std::filesystem::path path = value ? value : "";
  return path.is_absolute() ? path : std::filesystem::path();
}

// Only names fit for a file name part decide a file name.
bool SafeNamePart(std::string_view name) {
  // A leading dot is refused, so the name cannot be "." or ".." or a hidden file. The character
  // set has no '/', so the name cannot reach outside the folder.
  if (name.empty() || name.front() == '.' || name.size() > 200) return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// The host part of a current-host file name: the host name with every
// character unfit for a file name replaced. Taken once, so that a process
// keeps the same current-host files (and every preference call asks).
const std::string& HostPart() {
  // Runs once, on the first call. For example "print-01.lab" becomes "print-01_lab", because a dot
  // is outside the allowed set, and an empty host name becomes localhost.
  static const std::string part = [] {
    std::string host = HostName();
    for (char& c : host) {
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) c = '_';
    }
    return host.empty() ? std::string("localhost") : host;
  }();
  return part;
}

// The open write batch: the domains whose writes it holds back.
struct Batch {
  bool open = false;
  // Raw pointers into the map kept by Domain, which never erases an entry, so they stay valid for
  // the process's life.
  std::set<PreferencesDomain*> domains;
  // Name and work are kept as pairs, so DeferUntilCommit can replace by name while keeping the
  // order of first calls.
  std::vector<std::pair<std::string, std::function<void()>>> deferred;
};
Batch& CurrentBatch() {
  static Batch batch;
  return batch;
}

PreferencesDomain* Domain(std::string_view applicationID, std::string_view userName, std::string_view hostName) {
  // Keyed by file path, so every call that names the same file shares one object and its pending
  // changes.
  static std::map<std::filesystem::path, std::unique_ptr<PreferencesDomain>> domains;
  auto file = PreferencesFile(applicationID, userName, hostName);
  if (!file) return nullptr;
  auto& domain = domains[*file];
  if (!domain) {
    bool anyUser = userName == kCFPreferencesAnyUser;
    // An any-user domain gets folder mode 0, which synchronize takes to mean the folder must
    // already exist and is never created.
    domain = std::make_unique<PreferencesDomain>(*file, anyUser ? kAnyUserFileMode : kCurrentUserFileMode,
                                                 anyUser ? 0 : kCurrentUserFolderMode, anyUser);
  }
  return domain.get();
}

}  // namespace

std::filesystem::path CurrentUserPreferencesFolder() {
  // $XDG_CONFIG_HOME when absolute, otherwise $HOME/.config, otherwise the home folder from the
  // password database.
  std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
      if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir) home = user->pw_dir;
    }
    config = home / ".config";
  }
  return config / "qrk-driver" / "preferences";
}

std::filesystem::path AnyUserPreferencesFolder() {
  std::filesystem::path folder = AbsoluteFromEnvironment("QRK_ANY_USER_PREFERENCES_DIR");
  // The environment variable, when absolute, overrides the folder fixed at build time.
  return folder.empty() ? std::filesystem::path(QRK_DEFAULT_ANY_USER_PREFERENCES_DIR) : folder;
}

std::optional<std::filesystem::path> PreferencesFile(std::string_view applicationID, std::string_view userName,
                                                     std::string_view hostName) {
  std::filesystem::path folder;
  if (userName == kCFPreferencesCurrentUser) {
    folder = CurrentUserPreferencesFolder();
  } else if (userName == kCFPreferencesAnyUser) {
    folder = AnyUserPreferencesFolder();
  } else {
    return std::nullopt;
  }
  std::string name;
  if (applicationID == kCFPreferencesAnyApplication) {
    name = "AnyApplication";
  } else if (SafeNamePart(applicationID)) {
    name = applicationID;
  } else {
    return std::nullopt;
  }
  // For example, application com.ex.app on host "print-01.lab" gives
  // "com.ex.app.print-01_lab.plist" for the current host and "com.ex.app.plist" for any host.
  if (hostName == kCFPreferencesCurrentHost) {
    name += "." + HostPart();
  } else if (hostName != kCFPreferencesAnyHost) {
    return std::nullopt;
  }
  return folder / (name + ".plist");
}

std::optional<std::string> CFPreferencesCopyValue(std::string_view key, std::string_view applicationID,
                                                  std::string_view userName, std::string_view hostName) {
  PreferencesDomain* domain = Domain(applicationID, userName, hostName);
  // An empty key answers nothing without reading the file.
  if (!domain || key.empty()) return std::nullopt;
  return domain->copyValue(key);
}

bool CFPreferencesSetValue(std::string_view key, const std::optional<std::string>& value,
                           std::string_view applicationID, std::string_view userName, std::string_view hostName) {
  PreferencesDomain* domain = Domain(applicationID, userName, hostName);
  // These checks keep synchronize from meeting a key or value the XML writer cannot hold. A value
  // of nothing skips the text checks, and synchronize later erases its key.
  if (!domain || key.empty() || !IsValidUtf8(key) || key.find('\0') != std::string_view::npos) return false;
  if (value && (!IsValidUtf8(*value) || value->find('\0') != std::string::npos)) return false;
  domain->setValue(std::string(key), value);
  return true;
}

bool CFPreferencesSynchronize(std::string_view applicationID, std::string_view userName, std::string_view hostName) {
  PreferencesDomain* domain = Domain(applicationID, userName, hostName);
  if (!domain) {
    LastError() = "not a preferences domain";
    return false;
  }
  std::string error, notice;
  // During a batch nothing is written. The domain is remembered if its folder looks writable, and
  // the real write waits for commit.
  if (CurrentBatch().open) {
    // Judged once per batch: every control of a panel synchronizes.
    if (CurrentBatch().domains.contains(domain)) {
      LastError().clear();
      return true;
    }
    // writable looks only at the folder. A file that cannot be read or written shows up only at
    // commit.
    const bool could = domain->writable(&error);
    if (could) CurrentBatch().domains.insert(domain);
    LastError() = could ? "" : error;
    return could;
  }
  // After a success the notice, which names a damaged file kept aside, becomes the last message,
  // or an empty one.
  bool ok = domain->synchronize(&error, &notice);
  LastError() = ok ? notice : error;
  return ok;
}

// A snapshot only counts nesting; each domain consults that count whenever it reads.
PreferenceReadSnapshot::PreferenceReadSnapshot() { PreferencesDomain::OpenReadSnapshot(); }

PreferenceReadSnapshot::~PreferenceReadSnapshot() { PreferencesDomain::CloseReadSnapshot(); }

PreferenceWriteBatch::PreferenceWriteBatch() { CurrentBatch().open = true; }

PreferenceWriteBatch::~PreferenceWriteBatch() {
  // Changes of remembered domains are dropped here. After a commit the batch is already empty, so
  // nothing more is dropped. Resetting the batch also closes it and destroys unrun deferred work.
  for (PreferencesDomain* domain : CurrentBatch().domains) domain->discard();
  CurrentBatch() = Batch{};
}

bool PreferenceWriteBatch::commit(std::vector<std::string>* failures) {
  Batch& batch = CurrentBatch();
  bool all = true;
  for (PreferencesDomain* domain : batch.domains) {
    std::string error, notice;
    // A domain that fails has its changes discarded, so a later synchronize outside the batch does
    // not write them. Successful ones were cleared by synchronize itself.
    if (!domain->synchronize(&error, &notice)) {
      all = false;
      if (failures) failures->push_back(error);
      domain->discard();
    }
  }
  // The work runs outside the batch: what it writes is written at once.
  auto deferred = std::move(batch.deferred);
  // Resetting the batch before running the work closes it, so a synchronize or DeferUntilCommit
  // that the work calls acts at once. The work runs even when some files failed.
  batch = Batch{};
  for (auto& [name, work] : deferred) work();
  return all;
}

bool DeferUntilCommit(const std::string& name, std::function<void()> work) {
  Batch& batch = CurrentBatch();
  if (!batch.open) return false;
  // A repeated name keeps its first position but takes the newest work, and the earlier work
  // object is destroyed unrun.
  for (auto& [kept, earlier] : batch.deferred) {
    if (kept == name) {
      earlier = std::move(work);
      return true;
    }
  }
  batch.deferred.emplace_back(name, std::move(work));
  return true;
}

// Answers a copy, so later synchronizations do not change a string already handed out.
std::string PreferencesLastError() { return LastError(); }

}  // namespace platform
