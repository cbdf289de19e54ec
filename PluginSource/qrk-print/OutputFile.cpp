// Opening and committing the --output file.
#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace qrkprint {
namespace {

// The partial file a signal must remove; a fixed buffer, as a signal
// handler may only read plain memory.
char gPartialPath[4096];
// Cleared before the path is copied, so a signal arriving mid-copy never unlinks a half-written
// name.
volatile std::sig_atomic_t gPartialSet = 0;

void RememberPartial(const std::string& path) {
  gPartialSet = 0;
  // A path of 4096 bytes or more is not remembered, so a signal leaves that partial file behind.
  if (path.size() >= sizeof gPartialPath) return;
  std::memcpy(gPartialPath, path.c_str(), path.size() + 1);
  gPartialSet = 1;
}

void ForgetPartial() { gPartialSet = 0; }

void RemovePartialAndEnd(int signal) {
  if (gPartialSet) unlink(gPartialPath);
  // Restoring the default action and raising again ends the process with the signal's own status
  // once the file is gone.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

std::string Reason(const std::filesystem::path& target, const std::string& why) {
  return "cannot write " + target.string() + ": " + why;
}

mode_t UmaskMode() {
  // The umask can only be read by setting it, so it is set to 0 and put back; a mask of 022 gives
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<OutputFile> OutputFile::Open(const std::filesystem::path& target, bool holdsSecret, std::string* error) {
  struct stat found {};
  // lstat does not follow links, so an existing symbolic link is refused instead of written
  // through.
  if (lstat(target.c_str(), &found) == 0) {
    if (S_ISLNK(found.st_mode)) {
      *error = Reason(target, "it is a symbolic link; name the file it points to");
      return std::nullopt;
    }
    if (S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode) || S_ISFIFO(found.st_mode)) {
      // Written through, as the shell's > does: the node stays what it is.
      const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (fd < 0) {
        *error = Reason(target, std::strerror(errno));
        return std::nullopt;
      }
      return OutputFile(fd, target, "");
    }
    if (!S_ISREG(found.st_mode)) {
      *error = Reason(target, "it is neither a regular file nor a device or FIFO");
      return std::nullopt;
    }
    if (found.st_uid != geteuid()) {
      *error = Reason(target, "the file belongs to another user");
      return std::nullopt;
    }
  } else if (errno != ENOENT) {
    *error = Reason(target, std::strerror(errno));
    return std::nullopt;
  }

  // The partial file sits beside the target, in the same folder, so the rename in Commit replaces
  // the target in one step.
  std::string partial = target.string() + ".XXXXXX";
  const int fd = mkostemp(partial.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = Reason(target, std::strerror(errno));
    return std::nullopt;
  }
  RememberPartial(partial);
  if (fchmod(fd, holdsSecret ? 0600 : UmaskMode()) != 0) {
    *error = Reason(target, std::strerror(errno));
    close(fd);
    unlink(partial.c_str());
    ForgetPartial();
    return std::nullopt;
  }
  return OutputFile(fd, target, std::move(partial));
}

OutputFile::OutputFile(int fd, std::filesystem::path target, std::string partial)
    : fd_(fd), target_(std::move(target)), partial_(std::move(partial)) {}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)), partial_(std::move(other.partial_)) {
  // The moved-from object gets an empty partial path, so its destructor neither closes nor removes
  // anything.
  other.partial_.clear();
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) close(fd_);
  // Removes a partial file that was never committed, after a failed filter for example.
  if (!partial_.empty()) {
    unlink(partial_.c_str());
    ForgetPartial();
  }
}

bool OutputFile::Commit(std::string* error) {
  if (partial_.empty()) {
    // Devices and FIFOs have no partial file: the data is already written, so closing ends it.
    const bool closed = close(std::exchange(fd_, -1)) == 0;
    if (!closed) *error = Reason(target_, std::strerror(errno));
    return closed;
  }
  // The data is synced before the rename so the target holds it, and close is tried even if fsync
  // failed. On failure partial_ is kept, so the destructor removes the file.
  bool kept = fsync(fd_) == 0;
  kept = close(std::exchange(fd_, -1)) == 0 && kept;
  kept = kept && std::rename(partial_.c_str(), target_.c_str()) == 0;
  if (!kept) {
    *error = Reason(target_, std::strerror(errno));
    return false;
  }
  partial_.clear();
  ForgetPartial();
  return true;
}

void RemovePartialOutputOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemovePartialAndEnd);
}

}  // namespace qrkprint
