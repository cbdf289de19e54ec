// Runs a print command action script on the GUI dialog through its real
// widgets, as a person would: buttons are clicked, pop-ups changed from the
// keyboard, fields typed into. Modal dialogs and message boxes the actions
// open take the following actions, as in the scripted command. "help" is not
// acted here.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <set>
#include <string>
#include <vector>

#include "ActionScript.h"
#include "Gui/GuiSession.h"
#include "PrintDialogWindow.h"

namespace qrk::test {

class WidgetDriver {
 public:
  // Becomes the session's scripted user until destroyed.
  WidgetDriver(qrkprint::PrintDialogWindow& dialog, platform::GuiSession& session,
               std::vector<qrkprint::Action> actions);
  ~WidgetDriver();

  // Acts until the actions run out (after print or cancel, normally).
  void run();
  // "line N: reason" for each action that found no widget or was refused,
  // and "window: problem" for each layout problem of a window it acted in.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  bool onDialog(QDialog& dialog);
  bool act(const qrkprint::Action& action, QWidget& scope);
  bool pickPPDChoice(const qrkprint::Action& action);
  bool fail(const qrkprint::Action& action, const std::string& reason);

  qrkprint::PrintDialogWindow& dialog_;
  platform::GuiSession& session_;
  std::vector<qrkprint::Action> actions_;
  std::size_t next_ = 0;
  std::vector<std::string> errors_;
  std::set<std::string> looked_;  // the windows whose layout was checked
};

// Chooses the item as the pop-up's open list does when the person picks
// it; false when the pop-up or the item is disabled.
bool PickInList(QComboBox& combo, int index);

// A widget drawing a view with the tag, inside the scope; visible ones first.
QWidget* WidgetWithTag(QWidget& scope, int tag);

}  // namespace qrk::test
