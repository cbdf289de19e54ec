// A private CUPS scheduler for end-to-end tests: its own configuration,
// spool and log folders under a temporary folder, listening only on a local
// socket there (no TCP port), with the built filter in its own filter folder. Runs
// commands against it and stops it when destroyed.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace qrk::test {

class PrivateCups {
 public:
  PrivateCups() = default;
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;
  ~PrivateCups();

  // Starts the scheduler with `filters` (paths of programs) added to its
  // filter folder. Empty on success, else why it could not start. With
  // `onLoopback` it also listens on a free TCP port of 127.0.0.1 (Port()),
  // for a second scheduler that prints to this one as its server.
  std::string Start(const std::vector<std::string>& filters, bool onLoopback = false);

  // The loopback port, or 0.
  int Port() const { return port_; }

  // Runs a CUPS command (lpadmin, lp, ...) against this scheduler (also
  // while another one runs in the same process); answers
  // its exit status and fills `output` with what it printed.
  int Run(const std::vector<std::string>& command, std::string* output = nullptr) const;

  // Waits until job `id` of queue `queue` has completed; false on timeout
  // or when the job was stopped, aborted or cancelled.
  bool WaitForJob(const std::string& queue, int id) const;

  const std::string& Root() const { return root_; }
  std::string ErrorLog() const;

  // Run on the written cupsd.conf (its path) before the scheduler starts,
  // to add a test's policies or run a configuration step under test; a
  // non-empty answer stops the start with that reason.
  std::function<std::string(const std::string& conf)> beforeStart;

 private:
  std::optional<TemporaryFolder> folder_;  // removed after the scheduler stops
  std::string root_;
  std::string socket_;
  pid_t scheduler_ = -1;
  int port_ = 0;
};

}  // namespace qrk::test
