// The print-type panel's windows: the four setup windows (secure, sample,
// delayed and mailbox print) and the two warning windows (the passcode
// warning at print time and a one-button warning).
#pragma once

#include <string>

#include "PDEClassLibAccount.h"
#include "PTControls.h"
#include "PTPanelContext.h"

namespace platform {
class InterfaceDocument;
}

namespace jba {

// A setup window: the document-name source list and the document name
// (shared by all four windows), help, Restore, OK and Cancel, plus the
// fields of its print type.
class PTSetupWindowMN : public PopupWinInPanelMNAccount, public PTCommittingWindow {
 public:
  explicit PTSetupWindowMN(int printType) : printType_(printType) {}
  // Shows the stored values with the document-name list's constraints and
  // runs the window modally; nothing without a window.
  int ActivateWindow();
  // The document-name list's disable list for its value.
  void InitializePaneConstrains();
  // Only OK moves what was typed into the controls; the panel's own moves
  // leave the window's stored values alone.
  int SetValueFromUIToControl() override { return 0; }
  void CommitValues() override {
    PopupWinInPanelMNAccount::SetValueFromUIToControl();
    committed_ = true;
  }
  // Whether the last opening ended with OK (else Cancel or a closed window).
  bool wasCommitted() const { return committed_; }
  // Contributes only while the panel shows this window's print type.
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  int printType() const override { return printType_; }
  PTListCtrlExtMN* getDocumentListPtr() const { return documentList_; }
  PTDUTextEditCtrlMN* getDocumentNamePtr() const { return documentName_; }

 protected:
  // Creates the common controls of a window whose tags start at `base`.
  void CreateCommonControls(const platform::InterfaceDocument& document, CtrlID base, bool mailBox,
                            std::uint32_t pdeType, const CtrlConstrainInfo* listConstrain, CtrlIDList listValidate);

 private:
  int printType_;
  bool committed_ = false;
  PTListCtrlExtMN* documentList_ = nullptr;
  PTDUTextEditCtrlMN* documentName_ = nullptr;
};

class SecurePrintWindowQR : public PTSetupWindowMN {
 public:
  SecurePrintWindowQR() : PTSetupWindowMN(kPrintTypeSecure) {}
  void SecurePrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                         ViewArray* theqspControlIDArray, std::uint32_t pdeType);
  PTPWTextEditCtrlMN* getSecurePasscodePtr() const { return passcode_; }
  PTUITextEditCtrlMN* getUserNamePtr() const { return userName_; }

 private:
  PTUITextEditCtrlMN* userName_ = nullptr;
  PTPWTextEditCtrlMN* passcode_ = nullptr;
};

class SamplePrintWindowMN : public PTSetupWindowMN {
 public:
  SamplePrintWindowMN() : PTSetupWindowMN(kPrintTypeSample) {}
  void SamplePrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                         std::uint32_t pdeType);
};

class DelayedPrintWindowMN : public PTSetupWindowMN {
 public:
  DelayedPrintWindowMN() : PTSetupWindowMN(kPrintTypeDelayed) {}
  void DelayedPrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                          std::uint32_t pdeType);
  ClockControlMN* getClockPtr() const { return clock_; }

 private:
  ClockControlMN* clock_ = nullptr;
};

class MailBoxPrintWindowQR : public PTSetupWindowMN {
 public:
  MailBoxPrintWindowQR() : PTSetupWindowMN(kPrintTypeMailBox) {}
  void MailBoxPrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                          ViewArray* theqspControlIDArray, std::uint32_t pdeType);
  PTMBNTextEditCtrlMN* getNumberPtr() const { return number_; }

 private:
  PTMBNTextEditCtrlMN* number_ = nullptr;
};

// The passcode warning: print as a normal job (OK) or go back to the
// dialog (Cancel).
class AboutWindow : public BasePrintPanelMNAccount, public PTAnsweredWindow {
 public:
  void AboutWindowWith(const platform::InterfaceDocument& document, const platform::Bundle* bundle);
  // Runs the window modally with its message; the message and the answer
  // are recorded with the application's alerts, so that a host can say what
  // stopped printing. Answers the button pressed (0 when none).
  int RunModel();
  // Ends the modal loop and closes the window.
  void Finish(int answer) override;
  std::string message() const;

 private:
  platform::TextField* AboutWndMessage = nullptr;
  int answer_ = 0;
};

// A warning with one OK button.
class ErrMsgWindow : public BasePrintPanelMNAccount, public PTAnsweredWindow {
 public:
  void ErrMsgWindowWith(const platform::InterfaceDocument& document);
  // Shows the key's localized text and runs the window modally.
  int Present(const platform::Bundle* bundle, const char* withErrMsg);
  int RunModel();
  // Ends the modal loop and closes the window; the answer is not kept.
  void Finish();
  void Finish(int) override { Finish(); }

 private:
  platform::TextField* ErrMsgWndWarning = nullptr;
};

}  // namespace jba
