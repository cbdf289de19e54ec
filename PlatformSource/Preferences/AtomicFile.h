// Whole-or-nothing file writing under an exclusive lock: the new contents go
// to a temporary file in the same folder, are flushed to disk and renamed
// over the old file, so a reader sees the old or the new file, never a
// broken one, even when the writer is killed halfway.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// An exclusive lock on "<file>.lock", held until destruction.
class FileLock {
 public:
  // Blocks until the lock is held. Answers nothing (reason in *error) when
  // the lock file cannot be opened, which also means the folder is not
  // writable for this user.
  [[nodiscard]] static std::optional<FileLock> acquire(const std::filesystem::path& file, mode_t mode,
                                                       std::string* error);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

// Writes the bytes as the file's new contents with the given mode. Must be
// called with the file's lock held.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes, mode_t mode,
                                       std::string* error);

// Removes temporary files left by writers that died before renaming. Must
// be called with the file's lock held (no live writer has one then).
void RemoveStaleTemporaries(const std::filesystem::path& file);

// Keeps a damaged file under a new name beside it ("<file>.corrupt-N");
// answers that name, or nothing when it could not be kept.
[[nodiscard]] std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

// The whole contents of a preference file; nothing when it does not exist
// or cannot be read (*missing tells which, *why says why). A FIFO, device or
// oversized file cannot be read (see System/RegularFile.h). A file shared by
// all users (`shared`) is read only when neither it nor its folder could
// have been written by another user, and never through a symbolic link;
// otherwise it reads as unreadable and standard error says so once.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, bool* missing,
                                                       std::string* why = nullptr, bool shared = false);

}  // namespace platform
