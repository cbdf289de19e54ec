// The help window: help pages and the dialog's own help text. It never
// blocks the window it was opened from, and closes with Escape, Ctrl+W or
// its Close button.
#pragma once

#include <QDialog>
#include <QTextBrowser>

namespace platform {

class HelpWindow : public QDialog {
 public:
  HelpWindow();

  QTextBrowser* browser() const { return browser_; }

  // Shows the window over the window the person is working in (a modal
  // setting window, or the dialog), so that both stay usable.
  void present();

 private:
  QTextBrowser* browser_;
};

}  // namespace platform
