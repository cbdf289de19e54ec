// Summaries, options and the job.
#include "JobSubmission.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "ExitStatus.h"
#include "Host/JobOptions.h"
#include "JobOutput.h"
#include "PrinterOptions.h"
#include "Summary.h"
#include "System/SystemInfo.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"

namespace qrkprint {
namespace {

// Whether the option string carries a protected password.
bool HoldsProtectedPassword(const std::string& options) {
  // Parses the string as CUPS would; a listed key counts only with a non-empty value, so "key="
  // does not.
  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(options.c_str(), 0, &parsed);
  bool found = false;
  for (const char* key : kProtectedPasswordTicketKeys) {
    const char* value = cupsGetOption(key, count, parsed);
    found = found || (value && *value);
  }
  cupsFreeOptions(count, parsed);
  return found;
}

}  // namespace

int Fail(int status, const std::string& message) {
  std::cerr << "qrk-print: " << message << "\n";
  return status;
}

// Steps run in a fixed order: refusals first, so a refused job gets neither summary nor options.
// Next come the summaries, then the options, which alone end an --options run. Last, --output
// writes the job through the filter instead of sending it to a queue.
int SubmitJob(const CommandLine& line, platform::PrintDialogHost& host,
              const platform::PrintDialogHost::Outcome& outcome, const std::string& queue, const Locations& where,
              StepTimes& times, std::string* failure) {
  std::string error;
  // Keeps the message for the caller as well as writing it to standard error.
  auto fail = [failure](int status, const std::string& message) {
    if (failure) *failure = message;
    return Fail(status, message);
  };
  // Notices go out before the refusal check, so they are shown even when nothing prints.
  TellNotices();
  const auto& refusals = platform::Application::shared().printingRefusals();
  if (!refusals.empty()) {
    std::string reason = "nothing printed:";
    for (const std::string& refusal : refusals) reason += "\n  " + refusal;
    return fail(kPanelStopped, reason);
  }
  if (line.summary) {
    std::vector<PanelSummary> summaries;
    // Bounded by both lists, so panel i is paired with summary i and any extra entries on either
    // side are dropped.
    for (std::size_t i = 0; i < host.panels().size() && i < outcome.summaries.size(); ++i) {
      summaries.push_back({host.panels()[i].name, outcome.summaries[i]});
    }
    if (PanelSummary own = PrinterOptionsSummary(host, line.options); own.info.size() > 1) {
      summaries.push_back(std::move(own));
    }
    std::cout << FormatSummaries(summaries) << std::flush;
  }
  auto options = platform::BuildJobOptions(host.ppd(), host.printSettings(), line.options, &error);
  if (!options) return fail(kPrintSystemFailed, error);
  times.lap("building the options");
  if (line.optionsOnly) {
    std::cout << *options << std::endl;
    return kPrinted;
  }

  Job job;
  job.document = line.document;
  // A document "/tmp/a/report.pdf" gives the title "report.pdf"; standard input gives "(stdin)".
  job.title = line.title.value_or(line.document ? line.document->filename().string() : "(stdin)");
  job.user = line.user.value_or(platform::LoginName());
  job.copies = line.copies;
  job.options = *options;
  // This flag makes WriteJobLocally's output file mode 0600 instead of the umask's mode.
  job.holdsSecret = HoldsProtectedPassword(job.options);
  if (line.output) {
    if (WriteJobLocally(job, host.ppdPath(), where, *line.output, &error) != 0) {
      return fail(kPrintSystemFailed, error);
    }
    times.lap("running the filter");
    return kPrinted;
  }
  const int id = SendJobToQueue(job, queue, &error);
  if (id <= 0) return fail(kPrintSystemFailed, error);
  // The line has the same shape as lp's, for example "request id is office-42 (1 file(s))".
  std::cout << "request id is " << queue << "-" << id << " (1 file(s))" << std::endl;
  return kPrinted;
}

void RememberSettings(platform::PreferenceWriteBatch& batch) {
  std::vector<std::string> failures;
  (void)batch.commit(&failures);  // each failure is told below
  for (const std::string& failure : failures) {
    std::cerr << "qrk-print: warning: the dialog's settings were not remembered: " << failure << "\n";
  }
  // Notices posted while the preferences were written are reported too.
  TellNotices();
}

void TellNotices() {
  for (const std::string& notice : platform::Application::shared().takeNotices()) {
    std::cerr << "qrk-print: notice: " << notice << "\n";
  }
}

int StartDesktopDialog(const Locations& where, char** argv) {
  // execv returns only when it fails, so the Fail line below runs only then.
  argv[0] = const_cast<char*>(where.desktopDialog.c_str());
  execv(where.desktopDialog.c_str(), argv);
  return Fail(kPrintSystemFailed, "cannot start the desktop dialog " + where.desktopDialog.string() + ": " +
                                      std::strerror(errno) + " (is the desktop part of the driver installed?)");
}

std::string PrinterIDForFile(const std::filesystem::path& ppd) {
  // "/x/My Printer v2.ppd" gives the stem "My Printer v2" and the identifier "My_Printer_v2"; an
  // empty stem gives "printer".
  std::string id = ppd.stem().string();
  for (char& c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  }
  return id.empty() ? "printer" : id;
}

}  // namespace qrkprint
