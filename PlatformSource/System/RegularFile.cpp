// Whole-file reads that refuse FIFOs, devices and oversized files.
#include "System/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Stores the reason only when the caller asked for one, and gives back nullopt so that each
// refusal in ReadRegularFile is a single return.
std::nullopt_t Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return std::nullopt;
}

// Why a file or folder of this kind cannot be trusted; empty when it can.
std::string Distrust(const struct stat& info) {
  // Only root (uid 0) or this process's effective user may own the file or folder, so a file owned
  // by uid 501 when running as uid 1000 gives "not trusted: owned by user 501".
  if (info.st_uid != 0 && info.st_uid != ::geteuid()) {
    return "not trusted: owned by user " + std::to_string(info.st_uid);
  }
  // Writable by others is refused even when the owner passes the check above.
  if (info.st_mode & S_IWOTH) return "not trusted: writable by every user";
  return {};
}

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, const RegularFileOptions& options,
                                           std::string* error, bool* missing) {
  if (missing) *missing = false;
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (options.followSymlinks ? 0 : O_NOFOLLOW);
  // The Descriptor closes the file on every return below, failures included.
  Descriptor in{::open(file.c_str(), flags)};
  if (in.fd < 0) {
    // Only ENOENT counts as missing; a permission error or a refused link is unreadable but not
    // missing.
    if (missing) *missing = errno == ENOENT;
    // ELOOP comes from O_NOFOLLOW when the last path component is a symbolic link, so it gets its
    // own reason instead of the system's text.
    return Fail(error, errno == ELOOP ? "a symbolic link" : std::strerror(errno));
  }
  struct stat info {};
  // The type, owner and size are checked on the descriptor already opened, so they describe the
  // same file that is then read.
  if (::fstat(in.fd, &info) != 0) return Fail(error, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail(error, "not a regular file");
  if (options.trustedOwnerOnly) {
    if (std::string why = Distrust(info); !why.empty()) return Fail(error, why);
  }
  // Built once, because both the stat size check and the growing-read check give the same reason,
  // e.g. "larger than 8388608 bytes" for the property list cap.
  const std::string tooLarge = "larger than " + std::to_string(options.maxBytes) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > options.maxBytes) return Fail(error, tooLarge);

  std::string bytes;
  // The stat size has just been checked against the cap, so this reservation is bounded by
  // maxBytes.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    // A read interrupted by a signal is simply retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(error, std::strerror(errno));
    if (got == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(got) > options.maxBytes) return Fail(error, tooLarge);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

int OpenRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string* error) {
  // Unlike ReadRegularFile, symbolic links are always followed here and no owner check is made.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat info {};
  if (in.fd < 0 || ::fstat(in.fd, &info) != 0) {
    if (error) *error = std::strerror(errno);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    if (error) *error = "not a regular file";
    return -1;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    if (error) *error = "larger than " + std::to_string(maxBytes) + " bytes";
    return -1;
  }
  (void)::fcntl(in.fd, F_SETFL, O_RDONLY);  // a regular file never blocks anyway
  // Hands the descriptor to the caller and leaves -1 behind, so the Descriptor's destructor does
  // not close it.
  return std::exchange(in.fd, -1);
}

bool IsTrustedFolder(const std::filesystem::path& folder, std::string* error) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  // A path that exists but is no directory is refused with "not a folder"; a directory's answer
  // comes from the same owner and write checks as files.
  std::string why = S_ISDIR(info.st_mode) ? Distrust(info) : "not a folder";
  if (error) *error = why;
  return why.empty();
}

}  // namespace platform
