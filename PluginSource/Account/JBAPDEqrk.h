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
#include "Interface/InterfaceDocument.h"
#include "PDEClassLibAccount.h"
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

class JBAPDEqrk : public platform::PDEPanel, public BasePrintPanelMNAccount {
 public:
  // bundle: the plug-in's bundle (resources, texts); callback: the host's.
  JBAPDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback);
  ~JBAPDEqrk() override;

  // The print dialog's panel operations.
  platform::View* panelView() override;
  std::string panelName() override;
  std::string panelKind() override;
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override { return std::nullopt; }
  void willShow() override {}
  bool shouldHide() override { return true; }
  bool restoreValuesAndReturnError(std::string* error) override;
  bool saveValuesAndReturnError(std::string* error) override;
  bool shouldPrint() override;
  void PPDOptionKeyValueDidChange(std::string_view, std::string_view) override {}
  platform::PlistDictionary summaryInfo() override;
  bool shouldShowHelp() override;
  void terminate() override;

  // Builds the controls and windows the first time (with the host's PPD)
  // and shows their values; true when the help book was registered (or
  // nothing was built).
  bool SimulationOpenPDE();
  void CreatePanel(platform::Window* window) override;
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // Shows the input window when the identification is entered at print
  // time; true when printing goes on.
  bool OnClickPrintCommand();

  // The panel's state for its controls and windows.
  JBAListCtrlMN* getjobAcctTypeListCtrlPtr() const { return jobAcctTypeListCtrl; }
  JBAListCtrlMN* getjbaMngTypeLboxCtrl() const { return jobAcctTypeListCtrl; }
  JBAInfoListCtrlMN* getjbaInfoListCtrlPtr() const { return jbaInfoSettingListCtrl; }
  JBAInfoSetListCtrlMN* getjbaInfoSetListCtrlPtr() const { return jbaInfoSetListCtrl; }
  JBADetailSettingButMN* getjbaInfoWndPushCtrlPtr() const { return jbaDetailSettingButCtrl; }
  JBAInfoWndMN* getjbaInfoWnd() const { return jbaInfoWnd; }
  JBAInfoAdminWndQR* getjbaInfoAdminWnd() const { return jbaInfoAdminWnd; }
  JBAInputWindowQR* getjbaInputWnd() const { return jbaInputWndRes; }
  // 0 shared settings, 1 the user's own, -1 without the list.
  int getAccountMode() const;
  // The settings window of the account mode, or null.
  JBAInfoWndMN* getWindowInForce() const;
  // The info-set list's item + 1, or -1 without the list.
  int getInfoSetMode() const;
  // The info list's committed item (1-based), or 0 without the list.
  int getInfoListValue() const;
  bool isBillingIDFixed() const;
  bool isUserIDFixed() const;
  bool checkIsCostomizeUserPromptExist() const { return bIsCostomizeUserPromptExist; }
  int getCostomizeUserPromptValue() const { return iCostomizeUserPromptValue; }
  // Whether the window in force asks for the identification at print time.
  bool getbInputWndVisible() const;
  void setJobStatus(int status) { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  std::uint32_t getPDEType() const { return pdeType; }
  void setPDEType(std::uint32_t type);
  bool isFirstInitialize() const { return bFirstInitialzePDE; }
  void setFirstInitialize(bool first) { bFirstInitialzePDE = first; }
  const ViewArray& getQSPControlIDArray() const { return qspControlIDArray; }
  // The loaded interface files: the panel's view and the three windows.
  const platform::InterfaceDocument* panelDocument() const { return panelDocument_.get(); }

  // Writes the values and the host information into the settings.
  bool WriteSettings(platform::PrintSettings* settings);

 private:
  bool LoadInterfaces();

  const platform::Bundle* bundle_;
  bool bIsCostomizeUserPromptExist = false;
  int iCostomizeUserPromptValue = 0;
  int JobStatus = 0;
  bool bFirstInitialzePDE = true;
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

  std::optional<std::string> panelName_;
  int helpBookStatus_ = 0;
  bool interfacesTried_ = false;
  std::unique_ptr<platform::InterfaceDocument> panelDocument_;
  std::unique_ptr<platform::InterfaceDocument> userWindowDocument_;
  std::unique_ptr<platform::InterfaceDocument> adminWindowDocument_;
  std::unique_ptr<platform::InterfaceDocument> inputWindowDocument_;
};

// The accounting panel that owns the panel or window, or null.
JBAPDEqrk* OwningPanel(const BasePrintPanelMNAccount* panel);

// The interface files of the three windows.
inline constexpr char kUserWindowInterface[] = "JBAUserInfoWindow";
inline constexpr char kAdminWindowInterface[] = "JBAAdminInfoWindow";
inline constexpr char kInputWindowInterface[] = "JBAInputWindow";

}  // namespace jba
