// What the print-type panel offers its controls and windows: the print
// type list, the setup windows by print type, the values the setup windows
// share, the passcode warning and the job status of the print command. The
// panel implements it and hands itself over when it is made; its controls
// and windows find it through the panel they are registered with.
//
// The windows the buttons close answer through the two small interfaces
// below, so that the controls need not know the window classes.
#pragma once

#include "PDEClassLibAccount.h"

namespace platform {
class PrintSettings;
}

namespace jba {

class PTListCtrlMN;

class PTPanelContext : public PanelContextAccount {
 public:
  // The host's print settings, where a changed print type goes at once.
  virtual platform::PrintSettings* hostPrintSettings() const = 0;
  virtual PTListCtrlMN* getPrintTypeListCtrlPtr() const = 0;
  // Runs the setup window of a print type (2 to 5); false without one.
  // *committed (when given) tells whether the window closed with OK.
  virtual bool OpenSetupWindow(int printType, bool* committed) = 0;
  // Every control back to its default, taken as the panel's values.
  virtual void RestoreDefaults() = 0;
  // The values the four setup windows share.
  virtual pde::account::RawBlock& getPrintTypeUserNameDataBlk() = 0;
  virtual pde::account::RawBlock& getPrintTypeDocumentListDataBlk() = 0;
  virtual pde::account::RawBlock& getPrintTypeDocumentNameDataBlk() = 0;
  // Runs the passcode warning when the printer has one; false otherwise.
  virtual bool RunPassCodeWarning() = 0;
  virtual void setJobStatus(int status) = 0;
  // The Setup button becomes the focus of the panel's window.
  virtual void FocusSetupButton() = 0;
  // A control of the panel or its windows by tag, or null.
  virtual BaseControlMNAccount* FindControl(const pde::CtrlID* id) const = 0;
};

// A setup window: OK takes what was typed as the window's values.
class PTCommittingWindow {
 public:
  virtual void CommitValues() = 0;
  // The print type (1-based, as the list counts) whose settings it holds.
  virtual int printType() const = 0;

 protected:
  ~PTCommittingWindow() = default;
};

// The passcode warning's answers.
inline constexpr int kAboutAnswerOK = 1;
inline constexpr int kAboutAnswerCancel = 2;

// A modal warning window: its buttons end it with their answer.
class PTAnsweredWindow {
 public:
  virtual void Finish(int answer) = 0;

 protected:
  ~PTAnsweredWindow() = default;
};

}  // namespace jba
