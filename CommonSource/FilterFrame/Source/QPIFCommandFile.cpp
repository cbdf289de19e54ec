// Taking a special-page command file from the spool directory into the job.
#include "QPIFCommandFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "JobContext.h"
#include "OutputSink.h"
#include "Tickets/TicketKeys.h"

namespace {

constexpr size_t kCopyBlockSize = 2048;

// The command file's name inside the spool directory, or empty when `path`
// names anything else: the path comes from the job's options, and the filter
// must not copy or remove a file the job's sender merely names.
std::string NameInsideSpool(const std::string& path, const std::string& spool) {
  if (spool.empty() || path.size() <= spool.size() + 1) return {};
  if (path.compare(0, spool.size(), spool) != 0 || path[spool.size()] != '/') return {};
  const std::string name = path.substr(spool.size() + 1);
  if (name.find('/') != std::string::npos || name == "." || name == "..") return {};
  return name;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void CopyToJob(int fd) {
  char block[kCopyBlockSize];
  while (true) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    JobOutput().Write(block, static_cast<size_t>(got));
  }
}

}  // namespace

const TicketDataRow SpecialPageTicketData[] = {
    {QPIFCommandFileNameTicket, jobContext.psOptionSpecialPage, sizeof jobContext.psOptionSpecialPage,
     GetTicketStringConvertedToPrtLang},
};

static_assert(std::size(SpecialPageTicketData) == SpecialPageTicketDataNum);

std::string SpecialPageSpoolDirectory() {
  const char* setting = std::getenv("JOBFILTER_SPECIAL_PAGE_DIR");
  std::string directory = setting != nullptr && setting[0] != '\0' ? setting : QRK_SPECIAL_PAGE_DIR;
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

void SpecialPageInializeDescriptionTable() {
  std::memset(jobContext.psOptionSpecialPage, 0, sizeof jobContext.psOptionSpecialPage);
}

int SpecialPageGetTicketFromPDE(char* const* arguments) { return GetTicketFromArray(arguments, SpecialPageTicketData); }

void InjectQPIFCommandSP() {
  const std::string spool = SpecialPageSpoolDirectory();
  const std::string name = NameInsideSpool(jobContext.psOptionSpecialPage, spool);
  if (name.empty()) return;

  const int directory = ::open(spool.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  // No symbolic link is followed and nothing but a regular file is read.
  const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat opened;
  if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    if (fd >= 0) ::close(fd);
    ::close(directory);
    return;
  }
  CopyToJob(fd);
  ::close(fd);

  // Remove the file that was copied, not whatever the name points at now.
  struct stat current;
  if (::fstatat(directory, name.c_str(), &current, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, current)) {
    ::unlinkat(directory, name.c_str(), 0);
  }
  ::close(directory);
}
