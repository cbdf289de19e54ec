// qrk-print-gui: the print dialog on the desktop, the program that
// qrk-print --gui starts with its own arguments. It is the only program of
// the driver that loads Qt.
#include "CommandLine.h"
#include "ExitStatus.h"
#include "GuiDialog.h"
#include "JobSubmission.h"
#include "OutputFile.h"
#include "ProcessSafety.h"

int main(int argc, char** argv) {
  using namespace qrkprint;
  KeepSecretsOutOfCoreDumps();
  RemovePartialOutputOnSignals();
  std::string error;
  auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!line) return Fail(kBadInput, error + "\n" + kUsage);
  return RunGuiDialog(*line, argc, argv);
}
