// Puts the toolkit on screen: while a GuiSession lives, modal windows are
// modal dialogs, alerts are message boxes with the alert's icon and buttons,
// beeps are the desktop's beep, help pages open in a help window, and
// captions are measured with the real font. Needs a QApplication.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "Gui/HelpWindow.h"
#include "Gui/ViewRenderer.h"

namespace platform {

class Alert;
class Window;

class GuiSession {
 public:
  GuiSession();
  // Gives the headless toolkit back.
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

  ViewRenderer& renderer() { return renderer_; }

  // A person at the screen is replaced, in tests, by a function that acts
  // on the real widgets of the open dialog (or message box) each time the
  // session would wait for input; it answers false when it has nothing
  // more to do, which closes the dialog as its close box would.
  using ScriptedUser = std::function<bool(QDialog& dialog)>;
  void setScriptedUser(ScriptedUser user) { scriptedUser_ = std::move(user); }

  // The help window, once help was shown.
  HelpWindow* helpWindow() const { return help_; }
  // Shows the text in the help window, under the title.
  void showHelpText(const QString& title, const QString& text);

  // Alerts are titled by what they are about (the shown panel's name); the
  // whole message goes in their body.
  void setAlertTitle(std::string title) { alertTitle_ = std::move(title); }

 private:
  bool onModalWindow(Window& window);
  bool runAlert(Alert& alert, Window& window);
  // Waits for the person's next input, or lets the scripted user act;
  // false when the scripted user is done.
  bool waitForUser(QDialog& dialog);
  bool showHelp(const std::string& url);
  HelpWindow& help();

  ViewRenderer renderer_;
  ScriptedUser scriptedUser_;
  QPointer<HelpWindow> help_;
  std::string alertTitle_;
};

}  // namespace platform
