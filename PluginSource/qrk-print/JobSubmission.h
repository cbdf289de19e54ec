// What the command does once the dialog's panels agreed to print: the
// summaries (--summary), then the job's options, then the job itself,
// through the filter into a file (--output), printed as an option string
// (--options) or sent to the queue. Shared by the scripted command and
// the GUI dialog.
#pragma once

#include <string>

#include "CommandLine.h"
#include "Host/PrintDialogHost.h"
#include "Locations.h"
#include "Preferences/Preferences.h"
#include "StepTimes.h"

namespace qrkprint {

// Answers the command's exit status; problems go to standard error as
// "qrk-print: ..." lines (and to *failure when given), results to standard
// output. A plug-in's refusal to print (a remembered stored-job type whose
// panel could not be loaded) stops the job with kPanelStopped. queue is the CUPS queue the job goes to when neither
// --options nor --output is given.
int SubmitJob(const CommandLine& line, platform::PrintDialogHost& host,
              const platform::PrintDialogHost::Outcome& outcome, const std::string& queue, const Locations& where,
              StepTimes& times, std::string* failure = nullptr);

// Writes the preferences the panels changed while printing, now that the
// job is printed; a file that cannot be written is a warning on standard
// error naming it and the cause, never a reason to fail the printed job.
void RememberSettings(platform::PreferenceWriteBatch& batch);

// Writes the notices the plug-ins posted (a panel left out, a setting not
// remembered) to standard error, "qrk-print: notice: ..." each, once.
void TellNotices();

// A printer identifier for a PPD file without a queue: its name, in the
// characters a queue name may hold.
std::string PrinterIDForFile(const std::filesystem::path& ppd);

// Replaces this process by the desktop dialog with the same arguments;
// answers only when it cannot be started (status 1, the reason shown).
int StartDesktopDialog(const Locations& where, char** argv);

// Writes "qrk-print: message" to standard error and answers the status.
int Fail(int status, const std::string& message);

}  // namespace qrkprint
