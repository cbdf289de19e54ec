// Runs the desktop dialog.
#include "GuiDialog.h"

#include <QApplication>

#include "ExitStatus.h"
#include "Gui/GuiSession.h"
#include "JobSubmission.h"
#include "PrintDialogWindow.h"

namespace qrkprint {

int RunGuiDialog(const CommandLine& line, int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("qrk-print");
  platform::GuiSession session;
  int chosen = 0;
  auto printers = ListPrinters(line, &chosen);
  if (printers.empty()) return Fail(kPrintSystemFailed, "no printer: add a CUPS queue, or give --ppd FILE");
  PrintDialogWindow dialog(line, FindLocations(), session, std::move(printers), chosen);
  QObject::connect(&dialog, &QDialog::finished, &application, &QApplication::quit);
  dialog.show();
  application.exec();
  return dialog.exitStatus();
}

}  // namespace qrkprint
