// Running the job through the filter locally, or handing it to CUPS.
#include "JobOutput.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "OutputFile.h"
#include "Process.h"

namespace qrkprint {
namespace fs = std::filesystem;
namespace {

// A folder removed with everything in it when it goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "qrk-print.XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool IsPostScript(const fs::path& document) {
  char head[2] = {};
  std::ifstream in(document, std::ios::binary);
  in.read(head, 2);
  return in.gcount() == 2 && head[0] == '%' && head[1] == '!';
}

// Copies standard input into a file, so that it can be looked at first.
bool SaveStandardInput(const fs::path& file, std::string* error) {
  std::ofstream out(file, std::ios::binary);
  char buffer[1 << 16];
  ssize_t count;
  while ((count = read(0, buffer, sizeof buffer)) != 0) {
    if (count < 0) {
      if (errno == EINTR) continue;
      *error = std::string("cannot read standard input: ") + std::strerror(errno);
      return false;
    }
    out.write(buffer, count);
  }
  out.close();
  if (!out) *error = "cannot keep standard input in " + file.string();
  return static_cast<bool>(out);
}

// cupsfilter's private configuration: a filter folder with links to every
// filter of the system and to ours, so the PPD's chain ends in our filter.
bool WriteConverterSetup(const fs::path& folder, const Locations& where, std::string* error) {
  std::error_code code;
  fs::create_directories(folder / "filter", code);
  // The driver's own filters come from where this command takes them
  // (the build tree's when run from there), not from the system's folder.
  const std::array<std::string, 2> ours = {"jobfilter", "jobfilter-image"};
  for (const auto& entry : fs::directory_iterator(where.systemFilters, code)) {
    const std::string name = entry.path().filename().string();
    if (std::find(ours.begin(), ours.end(), name) != ours.end()) continue;
    std::error_code linkCode;  // a system filter that cannot be linked only leaves its conversion out
    fs::create_symlink(entry.path(), folder / "filter" / name, linkCode);
  }
  code.clear();
  for (const std::string& name : ours) {
    fs::create_symlink(where.jobFilter.parent_path() / name, folder / "filter" / name, code);
    if (code) break;
  }
  std::ofstream(folder / "cups-files.conf") << "ServerBin " << folder.string() << "\nDataDir /usr/share/cups\n";
  if (code) *error = "cannot set up the conversion folder: " + code.message();
  return !code;
}

// Where the chain's messages go: a file without a name, gone when closed
// (made and unlinked at once where the system cannot make one unnamed).
int OpenLog() {
  std::error_code ignored;
  const fs::path folder = fs::temp_directory_path(ignored);
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = (folder / "qrk-print-log.XXXXXX").string();
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

// The "ERROR:" lines of a filter log, and the lines cupsfilter writes about
// itself other than its permission checks.
std::string ErrorLines(int log) {
  std::string text;
  char buffer[1 << 14];
  ssize_t count;
  if (log < 0 || lseek(log, 0, SEEK_SET) != 0) return {};
  while ((count = read(log, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) text.append(buffer, static_cast<std::size_t>(count));
  }
  std::istringstream in(text);
  std::string line, errors;
  while (std::getline(in, line)) {
    const bool converter = line.rfind("cupsfilter: ", 0) == 0 && line.find("permissions OK") == std::string::npos;
    if (line.rfind("ERROR:", 0) == 0 || converter) errors += line + "\n";
  }
  return errors;
}

}  // namespace

int WriteJobLocally(const Job& job, const fs::path& ppd, const Locations& where, const fs::path& output,
                    std::string* error) {
  // A folder only for what needs one: standard input kept as a file, the
  // converter's setup.
  std::unique_ptr<TemporaryFolder> work;
  const auto workFolder = [&]() -> const fs::path* {
    if (!work) work = std::make_unique<TemporaryFolder>();
    if (!work->path().empty()) return &work->path();
    *error = std::string("cannot make a temporary folder: ") + std::strerror(errno);
    return nullptr;
  };
  fs::path document;
  if (job.document) {
    document = *job.document;
  } else {
    const fs::path* folder = workFolder();
    if (!folder) return 1;
    document = *folder / "stdin";
    if (!SaveStandardInput(document, error)) return 1;
  }

  auto out = OutputFile::Open(output, job.holdsSecret, error);
  if (!out) return 1;
  std::vector<std::string> argv, environment;
  if (IsPostScript(document)) {
    // As CUPS runs it: the queue's PPD in PPD (cupsfilter sets it itself).
    environment = {"PPD=" + fs::absolute(ppd).string()};
    argv = {where.jobFilter.string(),   "1",         job.user,         job.title,
            std::to_string(job.copies), job.options, document.string()};
  } else if (const fs::path* folder = workFolder(); folder && WriteConverterSetup(*folder / "cups", where, error)) {
    argv = {"/usr/sbin/cupsfilter",
            "-c",
            (*folder / "cups" / "cups-files.conf").string(),
            "-p",
            fs::absolute(ppd).string(),
            "-m",
            "printer/qrk",
            "-e",
            "-t",
            job.title,
            "-n",
            std::to_string(job.copies),
            "-o",
            job.options,
            document.string()};
  }
  int status = 1;
  if (!argv.empty()) {
    // The chain reports every step on standard error as the scheduler's log
    // lines; the user is shown its errors only.
    const int log = OpenLog();
    status = RunProgram(argv, -1, out->descriptor(), log, error, environment);
    std::cerr << ErrorLines(log);
    if (log >= 0) close(log);
    if (status > 0 && error->empty()) {
      *error = fs::path(argv[0]).filename().string() + " failed with status " + std::to_string(status);
    }
  }
  if (status != 0) return 1;  // the partial file goes with `out`
  return out->Commit(error) ? 0 : 1;
}

int SendJobToQueue(const Job& job, const std::string& queue, std::string* error) {
  cups_option_t* options = nullptr;
  int count = cupsParseOptions(job.options.c_str(), 0, &options);
  if (job.copies != 1) count = cupsAddOption("copies", std::to_string(job.copies).c_str(), count, &options);
  if (!job.user.empty()) cupsSetUser(job.user.c_str());
  int id = 0;
  if (job.document) {
    id = cupsPrintFile(queue.c_str(), job.document->c_str(), job.title.c_str(), count, options);
  } else {
    id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), job.title.c_str(), count, options);
    bool sent = id > 0 && cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), id, job.title.c_str(), CUPS_FORMAT_AUTO,
                                            1) == HTTP_STATUS_CONTINUE;
    char buffer[1 << 16];
    ssize_t length;
    while (sent && (length = read(0, buffer, sizeof buffer)) > 0) {
      sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, static_cast<size_t>(length)) == HTTP_STATUS_CONTINUE;
    }
    if (id > 0 && cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) != IPP_STATUS_OK) sent = false;
    if (!sent) id = 0;
  }
  cupsFreeOptions(count, options);
  if (id <= 0) *error = "printer \"" + queue + "\": " + cupsLastErrorString();
  return id;
}

}  // namespace qrkprint
