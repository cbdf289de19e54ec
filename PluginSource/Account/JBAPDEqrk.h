// The accounting panel of the print dialog: the account mode (settings
// shared by every user of the computer, or the user's own), the detailed
// settings button that opens the settings window of that mode, and the
// print command that may ask for the identification at print time and then
// writes the accounting keys, the computer's name and its address into the
// job's print settings.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Host/PDEInterface.h"
#include "JBAPanelContext.h"
#include "PDEClassLibAccount.h"
#include "PlugInBundle.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"

namespace jba {

class JBAInfoWndMN;
class JBAInfoAdminWndQR;
class JBAInputWindowQR;
class JBAListCtrlMN;
class JBAInfoListCtrlMN;
class JBAInfoSetListCtrlMN;
class JBADetailSettingButMN;
class JBAWndHelpButtonMN;

// One row of the panel's product table: the PPD's variant name, the panel
// type and the interface file of that type.
struct JBAProductInfoRow {
  const char* name;
  std::uint32_t type;
  const char* interfaceFile;
};
const JBAProductInfoRow* getJBAProductInfoPtr();
std::uint32_t getJBAProductInfoCont();

// How long the print command waits for this computer's address before it
// sends the job without one.
inline constexpr std::chrono::milliseconds kHostLookupLimit{3000};

class JBAPDEqrk : public HostedPanelMNAccount, public JBAPanelContext {
 public:
  // bundle: the plug-in's bundle (resources, texts); callback: the host's.
  JBAPDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback);
  ~JBAPDEqrk() override;

  // The host's operations the panel does its own way.
  std::string panelKind() override;
  // Stores the values, then writes them and the host information into the
  // print settings; false (with *error) when either is refused.
  bool saveValuesAndReturnError(std::string* error) override;
  bool shouldPrint() override;

  void CreatePanel(platform::Window* window) override;
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // Shows the input window when the identification is entered at print
  // time; true when printing goes on.
  bool OnClickPrintCommand();

  // The panel's state for its controls and windows.
  JBAListCtrlMN* getjobAcctTypeListCtrlPtr() const override { return jobAcctTypeListCtrl; }
  JBAListCtrlMN* getjbaMngTypeLboxCtrl() const { return jobAcctTypeListCtrl; }
  JBAInfoListCtrlMN* getjbaInfoListCtrlPtr() const override { return jbaInfoSettingListCtrl; }
  JBAInfoSetListCtrlMN* getjbaInfoSetListCtrlPtr() const override { return jbaInfoSetListCtrl; }
  JBADetailSettingButMN* getjbaInfoWndPushCtrlPtr() const override { return jbaDetailSettingButCtrl; }
  JBAInfoWndMN* getjbaInfoWnd() const { return jbaInfoWnd; }
  JBAInfoAdminWndQR* getjbaInfoAdminWnd() const { return jbaInfoAdminWnd; }
  JBAInputWindowQR* getjbaInputWnd() const override { return jbaInputWndRes; }
  // 0 shared settings, 1 the user's own, -1 without the list.
  int getAccountMode() const override;
  // The settings window of the account mode, or null.
  JBAInfoWndMN* getWindowInForce() const override;
  // The info-set list's item + 1, or -1 without the list.
  int getInfoSetMode() const override;
  // The info list's committed item (1-based), or 0 without the list.
  int getInfoListValue() const;
  bool isBillingIDFixed() const override;
  bool isUserIDFixed() const override;
  bool checkIsCostomizeUserPromptExist() const override { return bIsCostomizeUserPromptExist; }
  int getCostomizeUserPromptValue() const { return iCostomizeUserPromptValue; }
  // Whether the window in force asks for the identification at print time.
  bool getbInputWndVisible() const override;
  void setJobStatus(int status) override { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  BaseControlMNAccount* FindControl(const pde::CtrlID* id) const override { return GetPanelControl(id); }
  std::uint32_t getPDEType() const { return pdeType; }
  void setPDEType(std::uint32_t type);
  const ViewArray& getQSPControlIDArray() const { return qspControlIDArray; }
  // The loaded interface file of the panel's view, or null.
  const platform::InterfaceDocument* panelDocument() const { return Document(kPanelDocument); }

  // Writes the values and the host information into the settings; false
  // (with *error, naming the refused values) when a value was refused. A
  // host address that cannot be had in time is left out.
  bool WriteSettings(platform::PrintSettings* settings, std::string* error);

 protected:
  std::vector<std::string> InterfaceFiles() const override;
  bool BindInterfaces() override;
  // Every control of the panel and its windows has its element: one that
  // is missing means a damaged file, and the panel is not offered.
  bool EveryControlNeedsItsView() const override { return true; }
  platform::View* PanelRootView() const override { return jbaView; }
  const char* TitleKey() const override { return "Job Authentication Title"; }
  int RegisterHelpBook() override { return RegisterMyHelpBook(); }
  BaseControlMNAccount* HelpControl() const override;

 private:
  // The interface files in the order InterfaceFiles() gives them.
  enum DocumentIndex : std::size_t { kPanelDocument, kUserWindowDocument, kAdminWindowDocument, kInputWindowDocument };

  bool bIsCostomizeUserPromptExist = false;
  int iCostomizeUserPromptValue = 0;
  int JobStatus = 0;
  platform::View* jbaView = nullptr;
  platform::Button* jbaDetailedSetting = nullptr;
  JBADetailSettingButMN* jbaDetailSettingButCtrl = nullptr;
  platform::Button* jbaWndHelpButtonCtrl = nullptr;
  JBAWndHelpButtonMN* jbaWndHelpButtonCtrlPtr = nullptr;
  platform::TextField* jbaMngTypeTitle = nullptr;
  StaticTextEditControlMNAccount* jbaMngTypeSTextCtrl = nullptr;
  platform::PopUpButton* jobAcctTypeList = nullptr;
  JBAListCtrlMN* jobAcctTypeListCtrl = nullptr;
  platform::TextField* jbaVerStringSTextCtrl = nullptr;
  VersionStringSTextMNAccount* jbaVerStringSTextCtrlPtr = nullptr;
  platform::TextField* jbaInfoSettingTitle = nullptr;
  StaticTextEditControlMNAccount* jbaInfoSettingSTextCtrl = nullptr;
  platform::PopUpButton* jbaInfoSettingList = nullptr;
  JBAInfoListCtrlMN* jbaInfoSettingListCtrl = nullptr;
  platform::PopUpButton* jbaInfoSetList = nullptr;
  JBAInfoSetListCtrlMN* jbaInfoSetListCtrl = nullptr;
  platform::Window* jbaUserInfoWnd = nullptr;
  JBAInfoWndMN* jbaInfoWnd = nullptr;
  platform::Window* jbaAdminInfoWnd = nullptr;
  JBAInfoAdminWndQR* jbaInfoAdminWnd = nullptr;
  platform::Window* jbaInputWnd = nullptr;
  JBAInputWindowQR* jbaInputWndRes = nullptr;
  ViewArray qspControlIDArray;
  std::uint32_t pdeType = 0;
};

// The interface files of the three windows.
inline constexpr char kUserWindowInterface[] = "JBAUserInfoWindow";
inline constexpr char kAdminWindowInterface[] = "JBAAdminInfoWindow";
inline constexpr char kInputWindowInterface[] = "JBAInputWindow";

}  // namespace jba
