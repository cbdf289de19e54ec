// The Features panel's feature windows, opened modally from the setup
// buttons. Each is a child window of the panel, so that the panel's
// operations reach the window's controls.
#pragma once

#include <functional>
#include <string>

#include "PDEClassLibFeatures.h"

namespace platform {
class InterfaceDocument;
class PDEPlugInCallback;
}  // namespace platform

// The control at the interface file's outlet, or null (also without a name).
platform::Control* ControlOutlet(const platform::InterfaceDocument& document, const char* name);

// OK: the window reads its views and checks every control in order; the
// first refusal has shown its message and keeps the window open. Otherwise
// the values are taken and the window closes.
class PFWndOKButtonMN : public BaseButtonMNFeatures {
 public:
  bool UIEventHandler() override;
};

// Cancel: nothing of the window is taken. When a control's cancel check
// fails, the panel controls of the cancel-default list go back to their
// defaults. Answers true when no control failed.
class PFWndCancelButtonMN : public BaseButtonMNFeatures {
 public:
  void CreateControl(platform::Control* view, const char* withTitle, pde::CtrlIDList withCancelDefaultArray);
  using BaseButtonMNFeatures::CreateControl;
  bool UIEventHandler() override;

 protected:
  // Runs every control's cancel checks; true when none failed.
  bool CheckControlsOnCancel() const;
  // The defaults of the panel controls of the list, stopping at the first
  // that refuses its default.
  void setCancelDefaultValueToUI() const;

  pde::CtrlIDList CancelDefaultArray = nullptr;
};

// Default: every control of the window shows its default; nothing is taken
// until OK.
class PFWndRestoreDefaultButtonMN : public BaseButtonMNFeatures {
 public:
  bool UIEventHandler() override;
};

// Help: opens the window's page of the plug-in's help book.
class PHelpButtonMN : public BaseButtonMNFeatures {
 public:
  void CreateControl(platform::Control* view, const char* withHelpName);
  using BaseButtonMNFeatures::CreateControl;
  // A page the bundle does not have is looked for under the name the PPD's
  // layout variant gives it ("Margins.htm" becomes "Margins_<variant>.htm").
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;
  const std::string& helpPage() const { return helpfilename; }

 private:
  std::string nominalName_;
  std::string helpfilename;
};

// The outlet names of a window's four buttons, its help page and the
// panel controls its Cancel resets when a control's cancel check fails.
struct FeatureWindowButtons {
  const char* ok;
  const char* cancel;
  const char* restore;
  const char* help;
  const char* helpPage;
  pde::CtrlIDList cancelDefaults = nullptr;
};

// What every feature window shares: its window from the interface file, its
// localised title and its OK, Cancel, Default and Help buttons.
class PFFeatureWindowMN : public PopupWinInPanelMNFeatures {
 public:
  // The window (which may be null) and the title key.
  virtual void CreatePanel(platform::Window* window, const char* theWinTitleStr);
  using PopupWinInPanelMNFeatures::CreatePanel;

  // Creates and registers the four buttons on the document's outlets; a
  // missing outlet gives a button without a view.
  void CreateWindowButtons(const platform::InterfaceDocument& document, const FeatureWindowButtons& buttons);

  // Whether the window's feature is on in the panel, as the panel answers
  // through what it wired in when it made the window; false before.
  void SetFeatureOn(std::function<bool()> isOn) { featureOn_ = std::move(isOn); }
  bool IsFeatureOn() const { return featureOn_ && featureOn_(); }

  PFWndOKButtonMN* okButton() const { return okButton_; }
  PFWndCancelButtonMN* cancelButton() const { return cancelButton_; }
  PHelpButtonMN* helpButton() const { return helpButton_; }

 protected:
  // Lets a window bring its own Cancel button.
  virtual std::unique_ptr<PFWndCancelButtonMN> MakeCancelButton() { return std::make_unique<PFWndCancelButtonMN>(); }

 private:
  PFWndOKButtonMN* okButton_ = nullptr;
  PFWndCancelButtonMN* cancelButton_ = nullptr;
  PHelpButtonMN* helpButton_ = nullptr;
  std::function<bool()> featureOn_;
};
