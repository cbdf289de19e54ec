// Locking, atomic replacement and keeping damaged files aside.
#include "Preferences/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <set>
#include <vector>

#include "System/RegularFile.h"

namespace platform {
namespace {

std::string TemporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + ".tmp-"; }

std::string Reason(const std::filesystem::path& path, const char* step) {
  return path.string() + ": " + step + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& file, mode_t mode, std::string* error) {
  std::filesystem::path lockPath = file;
  lockPath += ".lock";
  // O_NOFOLLOW refuses a lock path that is a symbolic link. The mode applies only when the lock
  // file is created, and the umask narrows it then.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) {
    if (error) *error = Reason(lockPath, "cannot open lock file");
    return std::nullopt;
  }
  // The umask may have taken away group write that other writers need.
  struct stat info {};
  // Only the owner may change a file's mode, so fchmod is tried only when this user owns the lock
  // file and its permission bits differ. A failure is ignored because the lock works without it.
  if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 07777) != mode) ::fchmod(fd, mode);
  // flock waits until no other holder is left. A wait interrupted by a signal is retried; any
  // other failure closes the descriptor so it is not leaked.
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      if (error) *error = Reason(lockPath, "cannot lock");
      ::close(fd);
      return std::nullopt;
    }
  }
  // The descriptor now belongs to the FileLock. The move constructor leaves -1 behind, so only one
  // destructor closes it and releases the lock.
  return FileLock(fd);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

// The temporary is made in the target's own folder because rename replaces atomically only within
// one file system.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes, mode_t mode, std::string* error) {
  std::filesystem::path folder = file.parent_path();
  std::string pattern = (folder / (TemporaryPrefix(file) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp fills in the trailing XXXXXX in place, which is why the pattern is copied into a
  // writable NUL-terminated buffer. It creates the file exclusively, so two writers never share a
  // temporary.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Reason(folder, "cannot create temporary file");
    return false;
  }
  std::filesystem::path temporary(name.data());
  // fchmod sets the final mode on the owner-only file mkostemp made, and fsync makes the contents
  // durable before the rename can expose them. && stops at the first failure, so errno still
  // belongs to it for Reason.
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (!ok && error) *error = Reason(temporary, "cannot write");
  // close can report a deferred write error, so it is checked, but it does not overwrite an
  // earlier message.
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = Reason(temporary, "cannot close");
  }
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    ok = false;
    if (error) *error = Reason(file, "cannot replace");
  }
  // On any failure the temporary is removed, so the old file stays as it was and no partial file
  // lingers beside it.
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or synced is not reported, since the new contents are already
  // in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::error_code code;
  const std::string prefix = TemporaryPrefix(file);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), code)) {
    std::string name = entry.path().filename().string();
    // Only the prefix followed by exactly six characters matches, the part mkostemp fills in, so
    // the lock file and .corrupt-N copies are left alone.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      std::filesystem::remove(entry.path(), code);
    }
  }
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file) {
  // Tries .corrupt-1 upward and keeps the first free number; after 999 taken names it gives up.
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    // link() never replaces an existing file, unlike rename().
    if (::link(file.c_str(), aside.c_str()) == 0) return aside;
    // Only a name already taken moves on to the next number; any other failure, such as the file
    // itself being gone, ends the search.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, bool* missing, std::string* why,
                                         bool shared) {
  // A per-user file is read with only the size limit; the shared case adds the folder test and
  // further read options.
  if (!shared) return ReadRegularFile(file, {kMaxPreferencesBytes}, why, missing);
  std::string reason;
  std::optional<std::string> bytes;
  // When the folder fails the test the file is not opened. It counts as present but unreadable, so
  // a writer refuses to overwrite it instead of treating it as empty.
  if (IsTrustedFolder(file.parent_path(), &reason)) {
    bytes = ReadRegularFile(file, {kMaxPreferencesBytes, false, true}, &reason, missing);
  } else {
    *missing = false;
    reason = file.parent_path().string() + ": " + reason;
  }
  if (!bytes && !*missing) {
    // Said once per file: every control of a dialog reads the same file.
    static std::set<std::filesystem::path> told;
    if (told.insert(file).second)
      std::cerr << "qrk-driver: shared settings ignored: " << file.string() << ": " << reason << "\n";
  }
  if (why) *why = reason;
  return bytes;
}

}  // namespace platform
