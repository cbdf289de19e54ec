// The file that --output names, opened for the printer's data the way a
// user expects of a print command: a device or a FIFO is written through,
// as the shell's > does; a regular file is replaced atomically (a partial
// file beside it, renamed when the job is whole), and never through a
// symbolic link or over another user's file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qrkprint {

class OutputFile {
 public:
  // Opens the target. `holdsSecret`: the job carries a protected password,
  // so a new file is made 0600 instead of the umask's mode. Nothing, with
  // *error, when the target is refused (symbolic link, another user's file,
  // a folder or socket) or cannot be opened.
  static std::optional<OutputFile> Open(const std::filesystem::path& target, bool holdsSecret, std::string* error);

  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  // Removes the partial file when Commit was not reached.
  ~OutputFile();

  // Where the printer's data are written.
  int descriptor() const { return fd_; }

  // Makes the written data the target's: synchronised and renamed over a
  // regular file. False, with *error, when the data could not be kept (the
  // partial file is removed).
  [[nodiscard]] bool Commit(std::string* error);

 private:
  OutputFile(int fd, std::filesystem::path target, std::string partial);

  int fd_ = -1;
  std::filesystem::path target_;
  std::string partial_;  // empty: written through a special file
};

// Removes a partial output file when the command is interrupted (SIGINT,
// SIGTERM, SIGHUP), then ends as the signal would. Installed once by main.
void RemovePartialOutputOnSignals();

}  // namespace qrkprint
