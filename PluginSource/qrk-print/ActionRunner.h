// Acting on the print dialog as a user would, from a parsed action script.
//
// The actions go to the dialog's window (the shown panel) until one opens a
// modal window; the following actions then go to that window until one
// closes it. Alerts take only "answer". Any action that finds no such
// control, a control of another kind, or a control that refuses it stops the
// run with an error naming the line; so does an alert or window left open
// when the actions run out before Print.
//
// After Print, windows that printing opens take the remaining actions; one
// that opens with no action left is closed as its Cancel button would close
// it, and the runner remembers it as the window that stopped the job. An
// alert with a single button is only a notice: it is acknowledged and kept
// for the user, and printing goes on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ActionScript.h"
#include "Host/PrintDialogHost.h"

namespace qrkprint {

class ActionRunner {
 public:
  // Installs itself as the application's modal hook until destroyed.
  ActionRunner(platform::PrintDialogHost& host, std::vector<Action> actions);
  ~ActionRunner();
  ActionRunner(const ActionRunner&) = delete;
  ActionRunner& operator=(const ActionRunner&) = delete;

  enum class Ending { Print, Cancel, Failed };
  // Runs the actions in the dialog up to "print", "cancel" or the end.
  Ending runDialogActions();
  // Called before the host asks the panels to print: windows opened from
  // now on belong to printing.
  void beginPrinting() { printing_ = true; }

  // Errors of the run ("line N: ..."); empty when every action went well.
  const std::vector<std::string>& errors() const { return errors_; }
  // Actions left after printing (none answered a window): an error too.
  void checkAllUsed();
  // The window printing opened with no action left, if any.
  const std::optional<std::string>& stoppedBy() const { return stoppedBy_; }
  // Notices that printing showed and nobody answered.
  const std::vector<std::string>& notices() const { return notices_; }
  // The standard options the script set on the dialog's own page ("ppd
  // sides two-sided-long-edge"), for the job after the command's -o.
  const std::vector<std::pair<std::string, std::string>>& standardOptions() const { return standardOptions_; }
  // Lines the help button produced for the dialog's own help.
  const std::vector<std::string>& helpNotes() const { return helpNotes_; }

 private:
  bool onModalWindow(platform::Window& window);
  bool perform(const Action& action, platform::Window& window);
  bool performInDialog(const Action& action);
  bool pickPPDChoice(const Action& action);
  bool fail(const Action& action, const std::string& reason);

  platform::PrintDialogHost& host_;
  std::vector<Action> actions_;
  std::size_t next_ = 0;
  int currentLine_ = 0;
  bool printing_ = false;
  std::vector<std::string> errors_;
  std::optional<std::string> stoppedBy_;
  std::vector<std::string> helpNotes_;
  std::vector<std::string> notices_;
  std::vector<std::pair<std::string, std::string>> standardOptions_;
};

// How a window is named in messages: its title, else its outlet name, else
// an alert's text.
std::string WindowName(const platform::Window& window);

// What an alert says: its message, or its informative text when the
// message is empty (alerts that put their whole text there).
std::string AlertText(const std::string& message, const std::string& informative);

}  // namespace qrkprint
