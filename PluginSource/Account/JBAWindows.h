// The accounting panel's three modal windows: the per-user settings window,
// the shared settings window (the same controls, kept for every user and
// written under the administrator keys) and the print-time input window.
#pragma once

#include <string>
#include <vector>

#include "JBAControls.h"
#include "JBATables.h"
#include "PDEClassLibAccount.h"

namespace platform {
class InterfaceDocument;
}

namespace jba {

class JBAInfoWndMN : public PopupWinInPanelMNAccount {
 public:
  // Creates the window's controls on the document's outlets, in table
  // order, and appends its two password fields to the scramble list.
  void JBAInfoWnd(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                  ViewArray* theqspControlIDArray);

  // Opens the window modally with the current values and the constraints
  // of the account and info-set modes.
  int ActivateWindow();
  // Only the window in force writes its keys and shows its summary.
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                       std::vector<std::string>* refused) override;
  using PopupWinInPanelMNAccount::SetValueToTicket;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

  bool isAdminWindow() const { return tables_->tagBase == kAdminWindowTagBase; }
  const SettingsWindowTables& tables() const { return *tables_; }
  std::string_view preferenceUser() const;
  bool isInForce() const;

  // Queries of the panel and the input window; false (or null) when the
  // control is missing.
  bool getbEnterUserDetails() const;
  bool getbDisplayPrevious() const;
  bool getbHideUserID() const;
  bool getbHideAccountID() const;
  bool getbUseLoginNameSelect() const;
  // The check when Print is clicked with the identification fixed in this
  // window: a user ID "typed below" that is empty or refused shows the
  // field's alert and answers false (the job must not go out without it).
  // True when the login name is the user ID or the user ID is acceptable.
  bool CheckTypedUserIDForPrint();
  JBAWndRadioButtonMN* getjbaWndJobInputRdioCtrl() const { return inputRadio_; }
  JBAWndLastInputCheckBoxMN* getjbaWndLastInputCboxCtrl() const { return lastInput_; }
  JBAWndCheckBoxMN* getjbaWndUserFrmtCboxCtrl() const { return maskUserID_; }
  JBAWndCheckBoxMN* getjbaWndAcntFrmtCboxCtrl() const { return maskAccountID_; }

 protected:
  explicit JBAInfoWndMN(const SettingsWindowTables& tables) : tables_(&tables) {}

 public:
  JBAInfoWndMN() : JBAInfoWndMN(kUserWindowTables) {}

 private:
  const SettingsWindowTables* tables_;
  RadioGroupMNAccount jbaWndRgrpCtrl;
  JBAWndRadioButtonMN* fixedRadio_ = nullptr;
  JBAWndRadioButtonMN* inputRadio_ = nullptr;
  JBAWndListCtrlMN* sourceList_ = nullptr;
  JBAWndUserIDTextEditCtrlMN* userID_ = nullptr;
  JBAWndLastInputCheckBoxMN* lastInput_ = nullptr;
  JBAWndCheckBoxMN* maskUserID_ = nullptr;
  JBAWndCheckBoxMN* maskAccountID_ = nullptr;
};

class JBAInfoAdminWndQR : public JBAInfoWndMN {
 public:
  JBAInfoAdminWndQR() : JBAInfoWndMN(kAdminWindowTables) {}
  void JBAInfoAdminWnd(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                       ViewArray* theqspControlIDArray) {
    JBAInfoWnd(document, theWinTitleStr, theqspControlIDArray);
  }
};

class JBAInputWindowQR : public PopupWinInPanelMNAccount {
 public:
  void JBAInputWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                      ViewArray* theqspControlIDArray, CtrlIDList theWinDefaultArray);

  // Shows the window modally (from the print command).
  int Present();
  // The same steps without a window (info-set mode 8), then the values
  // into the controls.
  void SimulateWindow();
  // The reset list's fields take their defaults; false at the first that
  // cannot.
  bool SetControlDataToDefault();
  // Stores (or, when the last input is not remembered, removes) the reset
  // list's fields' values.
  void SetDefaultValueToPreference();
  // The remembered values, or the defaults, by the window in force.
  void InitializePaneCtrlData();
  // The shown field of each plain/masked pair gives its text to the other.
  void SycnContents();
  void InitializePaneConstrains();
  // Only while the identification is asked at print time are its keys
  // written.
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                       std::vector<std::string>* refused) override;
  using PopupWinInPanelMNAccount::SetValueToTicket;
  // The input window shows nothing in the summary.
  int GetSummaryText(platform::PlistDictionary*, platform::PlistArray*) override { return 0; }

  JBAInputWndInfoSetListCtrlMN* getjbaInfoSetListCtrlInputWndPtr() const { return infoSetList_; }
  JBAWndRadioButtonExtMN* getAuthRadioPtr() const { return authRadio_; }
  JBAWndRadioButtonExtMN* getStrgRadioPtr() const { return storageRadio_; }
  BaseControlMNAccount* getUserIDPtr() const;
  BaseControlMNAccount* getUserIDPWPtr() const;
  BaseControlMNAccount* getStrgIDPtr() const;
  BaseControlMNAccount* getStrgIDPWPtr() const;
  // Links the shown fields in keyboard order.
  void ChainKeyViews();

 private:
  void PrepareControls();
  RadioGroupMNAccount jbaInputWndRgrpCtrl;
  CtrlIDList jbainputwndDefaultArray = nullptr;
  JBAWndRadioButtonExtMN* authRadio_ = nullptr;
  JBAWndRadioButtonExtMN* storageRadio_ = nullptr;
  JBAInputWndInfoSetListCtrlMN* infoSetList_ = nullptr;
};

}  // namespace jba
