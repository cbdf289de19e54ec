// The preference store: string values under a key, in a domain chosen by
// application, user and host. Current-user domains live in plist files
// under $XDG_CONFIG_HOME/qrk-driver/preferences (folder 0700, files 0600);
// any-user domains in the folder set at build time or by the environment
// variable QRK_ANY_USER_PREFERENCES_DIR (created by the installation,
// writable by the administrators' group only; files 0664).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kCFPreferencesAnyApplication = "kCFPreferencesAnyApplication";
inline constexpr std::string_view kCFPreferencesCurrentUser = "kCFPreferencesCurrentUser";
inline constexpr std::string_view kCFPreferencesAnyUser = "kCFPreferencesAnyUser";
inline constexpr std::string_view kCFPreferencesCurrentHost = "kCFPreferencesCurrentHost";
inline constexpr std::string_view kCFPreferencesAnyHost = "kCFPreferencesAnyHost";

// The value under the key, this process's unsynchronized change first.
// Nothing when absent, not a string, or the domain is not one of ours.
[[nodiscard]] std::optional<std::string> CFPreferencesCopyValue(std::string_view key, std::string_view applicationID,
                                                                std::string_view userName, std::string_view hostName);

// Changes a value in memory (nothing removes the key). Answers false for an
// empty key, text that is not UTF-8, or an unknown domain.
[[nodiscard]] bool CFPreferencesSetValue(std::string_view key, const std::optional<std::string>& value,
                                         std::string_view applicationID, std::string_view userName,
                                         std::string_view hostName);

// Writes the domain's changes to its file, whole or not at all. Answers
// false when the file cannot be written (for example any-user preferences
// by a user outside the administrators' group) or exists but cannot be
// read; the changes then stay pending and PreferencesLastError() tells why.
// A damaged file (not a property list, nested too deeply, or holding keys
// or texts that are not UTF-8 or hold a NUL byte) is kept aside as
// "<file>.corrupt-N" first; what can be kept of it is written back with the
// changes, and PreferencesLastError() names the copy.
[[nodiscard]] bool CFPreferencesSynchronize(std::string_view applicationID, std::string_view userName,
                                            std::string_view hostName);

// Why the last synchronization of this process failed; after one that
// succeeded, which damaged file it kept aside (empty when none).
std::string PreferencesLastError();

// While one lives (they nest), each preference file is read at most once:
// every value comes from that one reading, so that opening a dialog, whose
// every control asks for its value, sees one consistent state of the files
// and reads each once. Writes of this process are seen at once.
class PreferenceReadSnapshot {
 public:
  PreferenceReadSnapshot();
  ~PreferenceReadSnapshot();
  PreferenceReadSnapshot(const PreferenceReadSnapshot&) = delete;
  PreferenceReadSnapshot& operator=(const PreferenceReadSnapshot&) = delete;
};

// Holds back the preference writes of this process while it lives: from the
// moment the user presses Print until the job is printed, so that a job
// that is not printed changes no preference, and each file is written once
// per print instead of once per control. While a batch is open,
// CFPreferencesSynchronize writes nothing: it answers whether the write
// could be made (the folder's permissions) and remembers the domain. Commit
// writes every remembered domain once; a batch that ends without Commit
// forgets their changes. Batches do not nest.
class PreferenceWriteBatch {
 public:
  PreferenceWriteBatch();
  ~PreferenceWriteBatch();
  PreferenceWriteBatch(const PreferenceWriteBatch&) = delete;
  PreferenceWriteBatch& operator=(const PreferenceWriteBatch&) = delete;

  // Writes each changed domain once, then runs the work deferred to the
  // commit (DeferUntilCommit). False when a file could not be written;
  // *failures then holds one line per file, naming it and the cause.
  [[nodiscard]] bool commit(std::vector<std::string>* failures);
};

// While a batch is open: keeps `work` to be run by its commit, after the
// preference files, in the order given; a later call with the same name
// replaces the earlier work (one write per value however often it is
// saved). A batch that ends without commit destroys the work unrun, so
// whatever it holds (a password) must be let go by its destructor. Answers
// false, keeping nothing, when no batch is open: the caller does the work
// itself.
[[nodiscard]] bool DeferUntilCommit(const std::string& name, std::function<void()> work);

// The file of a domain; nothing for a domain that is not ours (an unknown
// user domain, an application identifier unfit for a file name).
[[nodiscard]] std::optional<std::filesystem::path> PreferencesFile(std::string_view applicationID,
                                                                   std::string_view userName,
                                                                   std::string_view hostName);

// The folders of the current user's and the any-user preferences.
std::filesystem::path CurrentUserPreferencesFolder();
std::filesystem::path AnyUserPreferencesFolder();

}  // namespace platform
