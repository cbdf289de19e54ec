// qrk-print: prints a document with the driver's print dialog, driven by a
// script of user actions instead of a person. See CommandLine.h for the
// arguments and ActionScript.h for the actions.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "ActionRunner.h"
#include "ActionScript.h"
#include "ActionSource.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "Host/PrintDialogHost.h"
#include "Host/QueuePPD.h"
#include "JobSubmission.h"
#include "Locations.h"
#include "OutputFile.h"
#include "ProcessSafety.h"
#include "StandardOptions.h"
#include "Toolkit/Application.h"

namespace {

using namespace qrkprint;

// The run, from the arguments to the printed job; answers the exit status.
int Run(int argc, char** argv) {
  KeepSecretsOutOfCoreDumps();
  RemovePartialOutputOnSignals();

  // Check the arguments and the action script before anything is shown.
  std::string error;
  auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!line) return Fail(kBadInput, error + "\n" + kUsage);
  if (line->help) {
    std::cout << kUsage;
    return kPrinted;
  }
  // The desktop dialog is a program of its own, so that the scripted
  // command (and a print server) loads no GUI library.
  if (line->gui) return StartDesktopDialog(FindLocations(), argv);
  std::vector<Action> actions;
  if (line->actions) {
    auto script = ReadActionSource(*line->actions, &error);
    auto parsed = script ? ParseActions(*script, &error) : std::nullopt;
    if (!parsed) return Fail(kBadInput, (line->actions == "-" ? "actions: " : *line->actions + ": ") + error);
    actions = std::move(*parsed);
  }
  if (line->document && access(line->document->c_str(), R_OK) != 0) {
    return Fail(kBadInput, "cannot read the document " + line->document->string());
  }

  // Load the plug-ins and open the dialog for the printer.
  StepTimes times(line->timings);
  const Locations where = FindLocations();
  platform::PrintDialogHost host;
  std::vector<std::string> loadErrors;
  host.loadPlugIns(line->plugIns.value_or(where.plugIns), &loadErrors);
  for (const std::string& problem : loadErrors) std::cerr << "qrk-print: plug-in not loaded: " << problem << "\n";
  times.lap("loading plug-ins");
  if (line->ppd) {
    if (!host.setPrinter(PrinterIDForFile(*line->ppd), *line->ppd, &error)) return Fail(kBadInput, error);
  } else {
    auto queue = platform::FetchQueuePPD(line->printer.value_or(""), &error);
    if (!queue) return Fail(kPrintSystemFailed, error);
    line->printer = queue->queue;
    if (!host.setPrinter(queue->queue, queue->ppdFile, &error, true)) return Fail(kPrintSystemFailed, error);
  }
  times.lap("opening the printer");
  host.createPanels();

  // The user's actions, then Print: the panels save and consent.
  platform::PrintDialogHost::Outcome outcome;
  ActionRunner runner(host, std::move(actions));
  host.open(outcome);
  times.lap("building the panels");
  const ActionRunner::Ending ending = runner.runDialogActions();
  times.lap("running the actions");
  const std::size_t alertsBefore = platform::Application::shared().alerts().size();
  // What the panels remember is written only once the job is printed.
  platform::PreferenceWriteBatch rememberWhenPrinted;
  if (ending == ActionRunner::Ending::Print) {
    runner.beginPrinting();
    host.pressPrint(outcome);
    runner.checkAllUsed();
  }
  host.close();
  times.lap("printing in the dialog");
  TellNotices();
  if (!runner.errors().empty()) {
    for (const std::string& problem : runner.errors()) std::cerr << "qrk-print: " << problem << "\n";
    return Fail(kBadInput, "nothing printed");
  }
  for (const std::string& note : runner.helpNotes()) std::cerr << "qrk-print: help: " << note << "\n";
  for (const std::string& notice : runner.notices()) std::cerr << "qrk-print: notice: " << notice << "\n";
  if (ending == ActionRunner::Ending::Cancel) return Fail(kCancelled, "the dialog was cancelled; nothing printed");
  if (runner.stoppedBy() || !outcome.saved || !outcome.printed) {
    std::string reason = runner.stoppedBy() ? "the " + *runner.stoppedBy() + " was left unanswered and cancelled"
                                            : "a panel stopped printing";
    const auto& alerts = platform::Application::shared().alerts();
    for (std::size_t i = alertsBefore; i < alerts.size(); ++i) {
      reason += "\n  " + AlertText(alerts[i].messageText, alerts[i].informativeText);
    }
    for (const std::string& problem : outcome.errors) reason += "\n  " + problem;
    return Fail(kPanelStopped, reason);
  }

  // What the script chose on the dialog's page replaces what -o gave.
  for (const auto& option : runner.standardOptions()) {
    std::erase_if(line->options, [&](const auto& given) {
      return FindStandardOption(given.first) == FindStandardOption(option.first);
    });
    line->options.push_back(option);
  }
  const int status = SubmitJob(*line, host, outcome, line->printer.value_or(""), where, times);
  if (status == kPrinted) RememberSettings(rememberWhenPrinted);
  times.lap("remembering the settings");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  // The run's objects are gone and its files written and closed. What exit
  // would still do is the libraries' own teardown (the plug-ins' and
  // CUPS's), which writes nothing, so it is skipped; the leak check of
  // sanitizer builds needs it.
  std::cout.flush();
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  return status;
#else
  std::_Exit(status);
#endif
}
