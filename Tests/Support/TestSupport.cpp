// Temporary folders, environment and child processes for the tests.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The process's own environment, copied by RunProgram as the base of every child's environment.
extern char** environ;

namespace qrk::test {

namespace {

// An unset TMPDIR and an empty one both fall back to /tmp.
std::filesystem::path TemporaryBase() {
  const char* base = std::getenv("TMPDIR");
  return base && *base ? base : "/tmp";
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(TemporaryBase()) {}

// mkdtemp rewrites the trailing six X's in place and creates the folder, so the pattern must be a
// writable string and path_ is taken from it only after the call succeeds.
TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  std::string pattern = (parent / "qrk-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

// The error_code overload keeps the destructor from throwing when the folder is already gone or
// cannot be fully removed; such failures are ignored.
TemporaryFolder::~TemporaryFolder() {
  std::error_code code;
  std::filesystem::remove_all(path_, code);
}

// The old value is saved before anything changes, so the destructor can put it back; an unset
// variable leaves previous_ empty, and the destructor then unsets it again. tzset runs for every
// variable, which makes a TZ change reach local-time conversions at once.
ScopedEnvironment::ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
  if (const char* old = std::getenv(name)) previous_ = old;
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
  ::tzset();
}

// Restores exactly the state found at construction, including "was unset", and calls tzset again
// so the restored TZ takes effect.
ScopedEnvironment::~ScopedEnvironment() {
  if (previous_) {
    ::setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
  ::tzset();
}

// The folders are declared before the two ScopedEnvironment members, so they exist before the
// variables point at them; destruction runs in reverse, putting the variables back before the
// folders are removed.
PrivatePreferenceFolders::PrivatePreferenceFolders()
    : configVariable_("XDG_CONFIG_HOME", config_.path().string()),
      anyUserVariable_("QRK_ANY_USER_PREFERENCES_DIR", anyUser_.path().string()) {}

// Example: base "ring" in test Suite.Case with process id 123 gives "ring.Suite.Case.123"; outside
// a running test it gives "ring.123".
std::string KeyOfThisTest(const std::string& base) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string key = base;
  if (test) key += std::string(".") + test->test_suite_name() + "." + test->name();
  return key + "." + std::to_string(::getpid());
}

// A file that cannot be opened yields an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces any existing contents; a failure to open or write is not reported.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Each extra "NAME=value" first removes inherited entries starting with "NAME=", including the
// '=', so "PATH=x" replaces PATH but leaves PATHEXT alone; a later extra with the same name
// replaces an earlier one.
ProcessResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  for (const auto& extra : environment) {
    std::string name = extra.substr(0, extra.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size(), name) == 0; });
    env.push_back(extra);
  }
  // The pointers borrow from argv and env, which outlive the spawn; the const_cast only matches
  // posix_spawn's parameter type.
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  // If the pipe cannot be made, the default result comes back: status -1 and no output.
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the child's standard output goes into the pipe; its standard error stays the parent's.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t child = 0;
  // posix_spawnp searches PATH when args[0] contains no slash.
  int spawned = ::posix_spawnp(&child, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  ProcessResult result;
  // The parent's write end is already closed at this point, so the read loop below ends once the
  // child closes its output. A failed spawn answers status -1 with no output.
  if (spawned != 0) {
    ::close(pipeFds[0]);
    return result;
  }
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
    result.output.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal also reports -1, the same status as a failed spawn.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace qrk::test
