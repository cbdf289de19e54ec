// Helpers shared by every component's tests: temporary folders, environment
// variables that are put back when a test ends, private preference folders,
// files and child processes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qrk::test {

// A fresh folder under $TMPDIR (or /tmp), or under `parent`, removed with
// everything in it. Throws std::runtime_error when it cannot be created.
class TemporaryFolder {
 public:
  TemporaryFolder();
  explicit TemporaryFolder(const std::filesystem::path& parent);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets (or with nothing, unsets) an environment variable for the scope; TZ
// changes take effect at once.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// Points both preference folders at fresh temporary folders, so that tests
// never touch the real user's or the system's preferences.
class PrivatePreferenceFolders {
 public:
  PrivatePreferenceFolders();
  const std::filesystem::path& currentUserRoot() const { return config_.path(); }
  const std::filesystem::path& anyUserFolder() const { return anyUser_.path(); }

 private:
  TemporaryFolder config_;
  TemporaryFolder anyUser_;
  ScopedEnvironment configVariable_;
  ScopedEnvironment anyUserVariable_;
};

// A key of the running test alone: the base, the test's name and the
// process id. Tests that share a store outside their own folders (the
// session's keyring) use it, so that tests running at the same time never
// see each other's values.
std::string KeyOfThisTest(const std::string& base);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

// Runs a program with arguments (no shell) and extra environment entries
// ("NAME=value"); answers its exit status and what it printed.
struct ProcessResult {
  int status = -1;
  std::string output;
};
ProcessResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

}  // namespace qrk::test
