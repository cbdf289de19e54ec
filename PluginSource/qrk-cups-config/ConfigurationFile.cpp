// Atomic replacement of a configuration file that keeps its owner and mode:
// cupsd.conf is readable by the scheduler's group only, and must stay so.
#include "ConfigurationFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qrk::cupsconfig {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Writes `text` to a new file beside `path` and renames it over `path`.
bool WriteInPlace(const std::string& path, const std::string& text, const struct stat& like, std::string* error) {
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = Reason("cannot create a file beside", path);
    return false;
  }
  bool ok = fchmod(fd, like.st_mode & 07777) == 0;
  // Only root may give a file away; a user editing a copy keeps their own.
  if (ok && geteuid() == 0) ok = fchown(fd, like.st_uid, like.st_gid) == 0;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (ok) ok = fsync(fd) == 0;
  const int savedErrno = errno;
  close(fd);
  if (ok && rename(temporary.c_str(), path.c_str()) == 0) return true;
  errno = ok ? errno : savedErrno;
  *error = Reason("cannot write", path);
  unlink(temporary.c_str());
  return false;
}

}  // namespace

std::optional<std::string> ReadConfiguration(const std::string& path, std::string* error) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    *error = Reason("cannot read", path);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    *error = path + " is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    *error = Reason("cannot read", path);
    return std::nullopt;
  }
  return text.str();
}

bool ReplaceConfiguration(const std::string& path, const std::string& before, const std::string& after,
                          const std::string& backup, std::string* error) {
  // The configuration may be a link to the real file: replace the file.
  std::error_code code;
  const std::string target = std::filesystem::canonical(path, code).string();
  if (code) {
    *error = "cannot resolve " + path + ": " + code.message();
    return false;
  }
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) {
    *error = Reason("cannot read", target);
    return false;
  }
  return WriteInPlace(backup, before, info, error) && WriteInPlace(target, after, info, error);
}

}  // namespace qrk::cupsconfig
