/*
 * Starts a private CUPS scheduler in a new folder under /tmp with its own configuration, spool,
 * logs and filter folder, then drives it with CUPS command-line tools. The filter folder links the
 * system's backends and filters and holds copies of the given filters. Start must succeed before
 * Run or WaitForJob are useful. It sets CUPS_SERVER in this process to the scheduler's socket, and
 * the destructor stops the scheduler and unsets that variable. Run also sets CUPS_SERVER in each
 * child; WaitForJob polls lpstat through Run, and ErrorLog supplies the end of the scheduler's log
 * for failure messages.
 */
#include "PrivateCups.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace qrk::test {

namespace {

constexpr char kSystemServerBin[] = "/usr/lib/cups";

// Copies at most sizeof sun_path - 1 bytes, so the zeroed struct keeps a terminating NUL and a
// longer path is cut. If socket fails, connect fails too and the answer is false.
bool SocketAccepts(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A TCP port of 127.0.0.1 that is free now (the system picks it), or 0.
int FreeLoopbackPort() {
  // A zero port in the zeroed address makes bind pick one. The socket is closed before returning,
  // so another process may take the port before cupsd binds it.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

}  // namespace

std::string PrivateCups::Start(const std::vector<std::string>& filters, bool onLoopback) {
  // Each early return gives the reason as text; success is the empty string.
  if (geteuid() != 0) return "the scheduler must be started as root to run filters as lp";
  if (access("/usr/sbin/cupsd", X_OK) != 0) return "cupsd is not installed";

  // Under /tmp whatever TMPDIR says: the scheduler's socket path must stay
  // short.
  try {
    folder_.emplace("/tmp");
  } catch (const std::runtime_error&) {
    return "cannot create a temporary folder";
  }
  root_ = folder_->path().string();
  // Lets the lp user named in cups-files.conf traverse the folder.
  chmod(root_.c_str(), 0755);  // the scheduler's lp user must reach the filters
  for (const char* dir : {"etc", "spool/tmp", "cache", "run", "log", "serverbin/filter", "out"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  // World-writable so jobs processed as lp can write their output here.
  chmod((root_ + "/out").c_str(), 0777);

  // The system's backends and filters, plus ours, in a filter folder of our
  // own: the system's folder stays untouched.
  for (const char* dir : {"backend", "cgi-bin", "daemon", "monitor", "notifier"}) {
    fs::create_symlink(std::string(kSystemServerBin) + "/" + dir, root_ + "/serverbin/" + dir);
  }
  // A filter of ours installed on the machine is left out: the link would
  // be in the way of the built one, and copying onto it would overwrite the
  // installed program.
  for (const auto& entry : fs::directory_iterator(std::string(kSystemServerBin) + "/filter")) {
    const std::string name = entry.path().filename().string();
    // Matching is by file name only: a filter given as a/b/foo keeps the system's foo from being
    // linked.
    const bool ours = std::any_of(filters.begin(), filters.end(),
                                  [&](const std::string& filter) { return fs::path(filter).filename() == name; });
    if (!ours) fs::create_symlink(entry.path(), root_ + "/serverbin/filter/" + name);
  }
  for (const std::string& filter : filters) {
    const std::string target = root_ + "/serverbin/filter/" + fs::path(filter).filename().string();
    // Overwriting matters only when two given filters share a file name; the later one wins.
    fs::copy_file(filter, target, fs::copy_options::overwrite_existing);
    chmod(target.c_str(), 0755);
  }

  // Only a local socket of the scheduler's own folder: a TCP port would be
  // shared with whatever else runs on the machine, other test runs included.
  socket_ = root_ + "/run/cups.sock";
  // FileDevice Yes permits file: device URIs for queues; the scheduler runs filters as user and
  // group lp.
  Write(root_ + "/etc/cups-files.conf",
        "ServerRoot " + root_ + "/etc\nServerBin " + root_ + "/serverbin\nRequestRoot " + root_ + "/spool\nTempDir " +
            root_ + "/spool/tmp\nCacheDir " + root_ + "/cache\nStateDir " + root_ + "/run\nErrorLog " + root_ +
            "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
            "/log/page_log\nUser lp\nGroup lp\nSystemGroup root lpadmin\nFileDevice Yes\n");
  // A server for another scheduler of the test also listens on loopback.
  std::string listen = "Listen " + socket_ + "\n";
  if (onLoopback) {
    port_ = FreeLoopbackPort();
    if (port_ == 0) return "no free loopback port";
    listen += "Listen 127.0.0.1:" + std::to_string(port_) + "\n";
  }
  Write(root_ + "/etc/cupsd.conf", "LogLevel debug\n" + listen +
                                       "Browsing No\nWebInterface No\n<Location />\n  Order allow,deny\n  Allow "
                                       "127.0.0.1\n</Location>\n");

  const std::string conf = root_ + "/etc/cupsd.conf";
  const std::string files = root_ + "/etc/cups-files.conf";
  // A non-empty answer from the hook abandons Start before the fork, so no scheduler is left
  // running.
  if (beforeStart) {
    const std::string reason = beforeStart(conf);
    if (!reason.empty()) return reason;
  }
  scheduler_ = fork();
  if (scheduler_ == 0) {
    // -f keeps cupsd in the foreground, so this pid is the scheduler itself and can be reaped and
    // killed; -c and -s name the two files just written.
    execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setenv("CUPS_SERVER", socket_.c_str(), 1);
  // Up to 300 tries, 100 ms apart: about 30 seconds.
  for (int i = 0; i < 300; ++i) {
    if (SocketAccepts(socket_)) return {};
    int status;
    if (waitpid(scheduler_, &status, WNOHANG) == scheduler_) {
      // The child is already reaped, so -1 keeps the destructor from killing or waiting on it.
      scheduler_ = -1;
      return "cupsd exited at start: " + ErrorLog();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "cupsd did not start listening: " + ErrorLog();
}

PrivateCups::~PrivateCups() {
  // Sends SIGTERM and waits, so no zombie or stray scheduler outlives the test.
  if (scheduler_ > 0) {
    kill(scheduler_, SIGTERM);
    int status;
    waitpid(scheduler_, &status, 0);
  }
  unsetenv("CUPS_SERVER");
}

// Standard output and error share one pipe in the order written. execvp searches PATH, and a
// failed exec reports 127. The result is -1 when the pipe fails or the command dies by a signal.
int PrivateCups::Run(const std::vector<std::string>& command, std::string* output) const {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  std::string text;
  char block[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], block, sizeof block)) > 0) text.append(block, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (output != nullptr) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PrivateCups::WaitForJob(const std::string& queue, int id) const {
  // The trailing space keeps job 1 ("q-1 ") from matching job 12 ("q-12 ").
  const std::string name = queue + "-" + std::to_string(id) + " ";
  // Up to 600 rounds of 100 ms, about a minute plus the time lpstat takes.
  for (int i = 0; i < 600; ++i) {
    std::string completed;
    Run({"lpstat", "-W", "completed", "-o", queue}, &completed);
    if (completed.find(name) != std::string::npos) {
      std::string active;
      Run({"lpstat", "-o", queue}, &active);
      // A job counts only once it is listed as completed and no longer appears among the active
      // jobs.
      if (active.find(name) == std::string::npos) return true;
    }
    std::string printer;
    Run({"lpstat", "-p", queue}, &printer);
    if (printer.find("disabled") != std::string::npos) return false;  // stopped by a filter error
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string PrivateCups::ErrorLog() const {
  std::ifstream log(root_ + "/log/error_log");
  std::stringstream text;
  text << log.rdbuf();
  const std::string all = text.str();
  // Keeps only the last 4000 characters: a 10000-byte log yields bytes 6000 onward.
  return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
}

}  // namespace qrk::test
