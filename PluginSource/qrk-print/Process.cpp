// Starting and waiting for helper programs.
#include "Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

extern char** environ;

namespace qrkprint {

namespace {

// Ours, with `added` in place of what has the same name.
std::vector<char*> ChildEnvironment(const std::vector<std::string>& added) {
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The name is everything before the first '='; an entry with no '=' is all name.
    const std::string_view name(*entry, std::strcspn(*entry, "="));
    const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& variable) {
      // Requires the added variable to continue with '=' right after the name, so "PATH=/bin"
      // replaces PATH but "PATHX=1" does not.
      return variable.size() > name.size() && variable.compare(0, name.size(), name) == 0 &&
             variable[name.size()] == '=';
    });
    if (!replaced) environment.push_back(*entry);
  }
  // These point into the caller's strings, which outlive the spawn below.
  for (const std::string& variable : added) environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  return environment;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, int stdinFd, int stdoutFd, int stderrFd, std::string* error,
               const std::vector<std::string>& environment) {
  std::vector<char*> args;
  // posix_spawn takes char* const[], hence the const_cast; the vector ends with the null it
  // requires.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> childEnvironment = ChildEnvironment(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
  if (stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
  pid_t child = 0;
  // posix_spawn does no PATH search, so argv[0] must be a path to the program. Passing null
  // attributes keeps the default spawn attributes.
  const int started = posix_spawn(&child, args[0], &actions, nullptr, args.data(), childEnvironment.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn answers an error number instead of setting errno.
  if (started != 0) {
    if (error) *error = "cannot run " + argv[0] + ": " + std::strerror(started);
    return -1;
  }
  int status = 0;
  // A signal that interrupts the wait is retried. Any other failure means the child's status
  // cannot be had.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      if (error) *error = "lost " + argv[0] + ": " + std::strerror(errno);
      return -1;
    }
  }
  // Follows the shell's rule: a child killed by signal 9 answers 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace qrkprint
