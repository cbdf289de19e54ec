// Runs a print command action script on the desktop dialog through its real
// widgets, as a person would: buttons are clicked, pop-ups chosen, fields
// typed into, keys pressed in the window that has the focus. Modal dialogs
// and message boxes the actions open take the following actions, as in the
// scripted command, and the script means what it means there: running out
// of actions in the dialog presses Print, a window left open before Print is
// an error, and a window that printing opens with no action left is
// cancelled (a notice with one button is acknowledged).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ActionScript.h"
#include "Gui/GuiSession.h"
#include "PrintDialogWindow.h"

namespace qrkprint {

class WidgetActions {
 public:
  // Becomes the session's scripted user, and the dialog's say on whether a
  // job may go (not after a failed action), until destroyed.
  WidgetActions(PrintDialogWindow& dialog, platform::GuiSession& session, std::vector<Action> actions);
  ~WidgetActions();
  WidgetActions(const WidgetActions&) = delete;
  WidgetActions& operator=(const WidgetActions&) = delete;

  // Called once for each window as it first takes an action (message boxes
  // excepted), before the action; tests look at the window there.
  void setWindowObserver(std::function<void(QDialog&)> observer) { observer_ = std::move(observer); }

  // Acts until the actions run out or one fails; a dialog still open then
  // is printed, as the scripted command does.
  void run();
  // "line N (action): reason" for the action that found no widget, or was
  // refused, or a window left open; empty when all went well.
  const std::vector<std::string>& errors() const { return errors_; }
  // Notices printing showed and the script left unanswered.
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  bool onDialog(QDialog& dialog);
  bool act(const Action& action, QWidget& scope);
  bool pressKey(const Action& action, QWidget& scope);
  bool pickPPDChoice(const Action& action);
  bool fail(const Action& action, const std::string& reason);

  PrintDialogWindow& dialog_;
  platform::GuiSession& session_;
  std::vector<Action> actions_;
  std::size_t next_ = 0;
  int currentLine_ = 0;
  std::vector<std::string> errors_;
  std::vector<std::string> notices_;
  std::set<std::string> looked_;  // the windows already shown to the observer, by name
  std::function<void(QDialog&)> observer_;
};

// Chooses the item as the pop-up's open list does when the person picks
// it; false when the pop-up or the item is disabled.
bool PickInList(QComboBox& combo, int index);

// A widget drawing a view with the tag, inside the scope; visible ones first.
QWidget* WidgetWithTag(QWidget& scope, int tag);

// The widget the key goes to: the one with the keyboard focus, else the
// active window, else the scope.
QWidget* KeyTarget(QWidget& scope);

}  // namespace qrkprint
