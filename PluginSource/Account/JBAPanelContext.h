// What the accounting panel offers its controls and windows: the account
// and info-set modes, the settings window in force, the input window, the
// panel's lists and buttons, and the job status of the print command. The
// panel implements it and hands itself over when it is made; its controls
// and windows find it through the panel they are registered with.
#pragma once

#include "PDEClassLibAccount.h"

namespace jba {

class JBAInfoWndMN;
class JBAInputWindowQR;
class JBAListCtrlMN;
class JBAInfoListCtrlMN;
class JBAInfoSetListCtrlMN;
class JBADetailSettingButMN;

class JBAPanelContext : public PanelContextAccount {
 public:
  // 0 shared settings, 1 the user's own, -1 without the list.
  virtual int getAccountMode() const = 0;
  // The info-set list's item + 1, or -1 without the list.
  virtual int getInfoSetMode() const = 0;
  // The settings window of the account mode, or null.
  virtual JBAInfoWndMN* getWindowInForce() const = 0;
  // Whether the window in force asks for the identification at print time.
  virtual bool getbInputWndVisible() const = 0;
  virtual bool isBillingIDFixed() const = 0;
  virtual bool isUserIDFixed() const = 0;
  virtual bool checkIsCostomizeUserPromptExist() const = 0;
  virtual JBAInputWindowQR* getjbaInputWnd() const = 0;
  virtual JBAListCtrlMN* getjobAcctTypeListCtrlPtr() const = 0;
  virtual JBAInfoListCtrlMN* getjbaInfoListCtrlPtr() const = 0;
  virtual JBAInfoSetListCtrlMN* getjbaInfoSetListCtrlPtr() const = 0;
  virtual JBADetailSettingButMN* getjbaInfoWndPushCtrlPtr() const = 0;
  virtual void setJobStatus(int status) = 0;
  // A control of the panel or its windows by tag, or null.
  virtual BaseControlMNAccount* FindControl(const pde::CtrlID* id) const = 0;
};

}  // namespace jba
