// The filter's run: arguments, job input, settings, job header and the
// PostScript copy with its insertions.
#include "FilterFrame.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "ClientAddress.h"
#include "CommandTable.h"
#include "FeaturesTable.h"
#include "JBATable.h"
#include "JobContext.h"
#include "JobStream.h"
#include "OutputSink.h"
#include "PageAccounting.h"
#include "PrintTypeTable.h"
#include "QPIFCommandFile.h"
#include "QueueSettings.h"
#include "StandardOptions.h"
#include "TextConversion.h"
#include "Watermark.h"

namespace {

constexpr const void* cmdParaJobStart[] = {&CTRLSym_ESC, &CTRLSym_PERCENTAGE, &CTRLSym_CR, &CTRLSym_LF};
constexpr CmdFmtRow prtfmtStrJobStart = {"%c%c-12345X@PJL JOB MODE=PRINTER%c%c", Params(cmdParaJobStart), Always};
constexpr char prtfmtStrEnterLanguage[] = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";

// The job's names arrive in UTF-8; the header carries them in ISO Latin 1.
// A name that is too long or has no ISO Latin 1 form is left empty.
void ReadJobName(const char* argument, char* into) { ConvertUTF8ToEncoding(argument, into, kStdTextSize - 1); }

// A larger pipe to the next filter lets both sides move big pieces instead
// of taking turns every 64 KiB; where the system refuses, the pipe stays.
void EnlargeOutputPipe() {
  struct stat output;
  if (::fstat(STDOUT_FILENO, &output) != 0 || !S_ISFIFO(output.st_mode)) return;
  for (int size : {1 << 20, 1 << 18}) {
    if (::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, size) >= 0) return;
  }
}

// Whether the job's document was imposed by the chain's PostScript filter,
// which fits N-up pages into the sheet's printable area. PDF, text and
// images are imposed from PDF, on the whole sheet when the pages are the
// sheet's size. CUPS names the document's own type in CONTENT_TYPE; without
// it the input is taken for what the filter reads, PostScript.
bool ImposedInPrintableArea(const char* contentType) {
  if (contentType == nullptr || contentType[0] == '\0') return true;
  return strcasecmp(contentType, "application/postscript") == 0 ||
         strcasecmp(contentType, "application/vnd.cups-postscript") == 0;
}

}  // namespace

int OpenJobInput(int argumentCount, char* const* arguments) {
  if (argumentCount == 6) return STDIN_FILENO;
  const int fd = ::open(arguments[6], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "ERROR: cannot open the job file \"%s\": %s\n", arguments[6], std::strerror(errno));
  }
  return fd;
}

void InializeDescriptionTable() {
  SpecialPageInializeDescriptionTable();
  WatermarkResetWriter();
}

int GetTicketFromPDE(char* const* arguments) {
  PrintTypeGetTicketFromPDE(arguments);
  JBAGetTicketFromPDE(arguments);
  FeaturesGetTicketFromPDE(arguments);
  WatermarkGetTicketFromPDE(arguments);
  SpecialPageGetTicketFromPDE(arguments);
  return 1;
}

void OutputQPJLCommandFromFilter(char* const* arguments) {
  PrintTypeOutputQPJLCommandFromFilter(arguments);
  JBAOutputQPJLCommandFromFilter(arguments);
  FeaturesOutputQPJLCommandFromFilter(arguments);
}

void OutputQPJLCommand(char* const* arguments) {
  InjectQPIFCommandSP();
  OutputQPJLCommandFromArray(arguments, &prtfmtStrJobStart, 1);
  OutputQPJLCommandFromFilter(arguments);
  JobOutput().Write(prtfmtStrEnterLanguage);
}

void OutputPSCommandFromFilter(int code, int pageCounter) {
  WatermarkOutputPSCommandFromFilter(code, pageCounter);
  FeaturesOutputPSCommandFromFilter(code);
}

bool OutputPSStream(int fd) {
  EnlargeOutputPipe();
  // The scheduler counts the job's pages from the last filter's messages.
  PageAccounting accounting(stderr);
  const bool copied = CopyPostScript(fd, JobOutput(), OutputPSCommandFromFilter, kJobReadBlock,
                                     [&](std::string_view line) { accounting.Comment(line); });
  const int readError = errno;
  if (fd != STDIN_FILENO) ::close(fd);
  if (!copied && !JobOutput().Failed()) {
    std::fprintf(stderr, "ERROR: cannot read the job: %s\n", std::strerror(readError));
  }
  return copied;
}

void StartJob(char* const* arguments) {
  ClearJobContext();

  // The job's user name, with "UnknownUser" for one the printer cannot show.
  ReadJobName(arguments[2], jobContext.StdUserName);
  InvalidateStdUserName();

  // The title, cut to the length the product stores.
  ReadJobName(arguments[3], jobContext.StdDocumentName);
  InvalidateStdDocumentNameForProductType(arguments);

  InializeDescriptionTable();
}

int FilterMain(int argumentCount, char** arguments) {
  // CUPS starts filters with SIGPIPE at its default, which would end the
  // filter silently when the next program closes early; ignored, the write
  // fails and the job stops with an ERROR line. Messages go out at once.
  std::signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stderr, nullptr, _IONBF, 0);

  // CUPS always passes job-id, user, title, copies and options; further
  // arguments are ignored.
  if (argumentCount < 6) {
    std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n",
                 argumentCount > 0 ? arguments[0] : "jobfilter");
    return 1;
  }
  // The input first: a printer must never get a job start with no job
  // behind it, so a job file that cannot be opened writes nothing at all.
  const int input = OpenJobInput(argumentCount, arguments);
  if (input < 0) return 1;
  StartJob(arguments);

  // The job header, then the PostScript with its insertions.
  GetTicketFromPDE(arguments);
  // What other applications' dialogs and IPP set, where the plug-ins did
  // not; a stored job that cannot be kept stops before anything is written.
  std::string stop;
  if (StandardOptionsGetTicket(arguments, ReadQueueSettingsFromEnvironment(), std::time(nullptr), &stop) == 0) {
    std::fprintf(stderr, "ERROR: %s\n", stop.c_str());
    return 1;
  }
  if (!ImposedInPrintableArea(std::getenv("CONTENT_TYPE"))) jobContext.sheet = {};
  // The client's own address, for jobs whose settings carry none (a name
  // lookup is the slowest thing a small job does).
  if (jobContext.qpjlOptionJBA.IPAddress[0] == '\0') {
    char hostName[kHostNameSize];
    GetClientIPAddress(hostName, jobContext.IPAddressStr);
  }
  OutputQPJLCommand(arguments);
  bool ok = OutputPSStream(input);
  if (!JobOutput().Flush() || JobOutput().Failed()) {
    std::fprintf(stderr, "ERROR: cannot write the job: %s\n", std::strerror(JobOutput().LastError()));
    ok = false;
  }
  return ok ? 0 : 1;
}
