// Runs the desktop dialog, for a person or an action script.
#include "GuiDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <iostream>

#include "ActionSource.h"
#include "Credentials/CredentialStore.h"
#include "ExitStatus.h"
#include "Gui/GuiSession.h"
#include "JobSubmission.h"
#include "PrintDialogWindow.h"
#include "WidgetActions.h"

namespace qrkprint {
namespace {

// While the keyring answers (or prompts), the window keeps drawing; the
// person's input waits, so nothing is clicked twice. Only while the
// application lives.
struct KeyringWaitKeepsDrawing {
  KeyringWaitKeepsDrawing() {
    platform::SetCredentialWaitHook([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5); });
  }
  ~KeyringWaitKeepsDrawing() { platform::SetCredentialWaitHook({}); }
  KeyringWaitKeepsDrawing(const KeyringWaitKeepsDrawing&) = delete;
  KeyringWaitKeepsDrawing& operator=(const KeyringWaitKeepsDrawing&) = delete;
};

// The script's actions through the dialog's widgets; the command's status
// as the scripted command gives it for the same script.
int RunScript(PrintDialogWindow& dialog, platform::GuiSession& session, std::vector<Action> actions) {
  dialog.setUnattended(true);
  if (!QTest::qWaitForWindowExposed(&dialog)) return Fail(kPrintSystemFailed, "the dialog did not show");
  WidgetActions script(dialog, session, std::move(actions));
  script.run();
  for (const std::string& notice : script.notices()) std::cerr << "qrk-print: notice: " << notice << "\n";
  if (!script.errors().empty()) {
    for (const std::string& problem : script.errors()) std::cerr << "qrk-print: " << problem << "\n";
    if (dialog.isVisible()) dialog.abandon(kBadInput);
    return Fail(kBadInput, "nothing printed");
  }
  if (dialog.isVisible()) {
    // Print was pressed and a panel said no: the reason is on the dialog's
    // bottom line.
    const std::string reason = dialog.statusText().toStdString();
    dialog.abandon(kPanelStopped);
    return Fail(kPanelStopped, reason.empty() ? "a panel stopped printing" : reason);
  }
  return dialog.exitStatus();
}

}  // namespace

int RunGuiDialog(const CommandLine& line, int argc, char** argv) {
  // The script is read before anything shows, as the scripted command does.
  std::vector<Action> actions;
  if (line.actions) {
    std::string error;
    auto script = ReadActionSource(*line.actions, &error);
    auto parsed = script ? ParseActions(*script, &error) : std::nullopt;
    if (!parsed) return Fail(kBadInput, (line.actions == "-" ? "actions: " : *line.actions + ": ") + error);
    actions = std::move(*parsed);
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("qrk-print");
  const KeyringWaitKeepsDrawing keepDrawing;
  platform::GuiSession session;
  int chosen = 0;
  auto printers = ListPrinters(line, &chosen);
  if (printers.empty()) return Fail(kPrintSystemFailed, "no printer: add a CUPS queue, or give --ppd FILE");
  PrintDialogWindow dialog(line, FindLocations(), session, std::move(printers), chosen);
  dialog.show();
  if (line.actions) return RunScript(dialog, session, std::move(actions));
  QObject::connect(&dialog, &QDialog::finished, &application, &QApplication::quit);
  application.exec();
  return dialog.exitStatus();
}

}  // namespace qrkprint
