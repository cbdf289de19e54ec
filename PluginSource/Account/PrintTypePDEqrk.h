// The print-type panel of the print dialog: normal, secure, sample,
// delayed or mailbox print, the setup window of each stored-job type, the
// values those windows share (user name, document-name source, document
// name), and the print command that catches a secure passcode shorter than
// the printer demands.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Host/PDEInterface.h"
#include "Interface/InterfaceDocument.h"
#include "PDEClassLibAccount.h"
#include "PTControls.h"
#include "Toolkit/Button.h"

namespace jba {

class PTSetupWindowMN;
class SecurePrintWindowQR;
class SamplePrintWindowMN;
class DelayedPrintWindowMN;
class MailBoxPrintWindowQR;
class AboutWindow;
class ErrMsgWindow;

// One row of the panel's product table.
struct PTProductInfoRow {
  const char* name;
  std::uint32_t type;
  const char* interfaceFile;
};
const PTProductInfoRow* getPTProductInfoPtr();
std::uint32_t getPTProductInfoCont();

// The interface files of the windows.
inline constexpr char kSecureWindowInterface[] = "PTSecurePrintWindow";
inline constexpr char kSampleWindowInterface[] = "PTSamplePrintWindow";
inline constexpr char kDelayedWindowInterface[] = "PTDelayedPrintWindow";
inline constexpr char kMailBoxWindowInterface[] = "PTMailBoxPrintWindow";
inline constexpr char kPassCodeWarningInterface[] = "PTPassCodeWarning";
inline constexpr char kErrMsgWindowInterface[] = "PTErrMsgWindow";

class PrintTypePDEqrk : public platform::PDEPanel, public BasePrintPanelMNAccount {
 public:
  PrintTypePDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback);
  ~PrintTypePDEqrk() override;

  platform::View* panelView() override;
  std::string panelName() override;
  std::string panelKind() override;
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override { return std::nullopt; }
  void willShow() override;
  bool shouldHide() override { return true; }
  bool restoreValuesAndReturnError(std::string* error) override;
  bool saveValuesAndReturnError(std::string* error) override;
  bool shouldPrint() override;
  void PPDOptionKeyValueDidChange(std::string_view, std::string_view) override {}
  platform::PlistDictionary summaryInfo() override;
  bool shouldShowHelp() override;
  void terminate() override;

  bool SimulationOpenPDE();
  void CreatePanel(platform::Window* window) override;
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  int GetValueFromPreference() override;
  int SetValueToPreference() override;
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray) override;
  using BasePrintPanelMNAccount::SetValueToTicket;
  // Every control's check, in order; false at the first refusal.
  bool ValidateUserPane();
  // Job status 2001, then the secure passcode's print-time check; true
  // when printing goes on.
  bool OnClickPrintCommand();

  PTListCtrlMN* getPrintTypeListCtrlPtr() const { return PrintTypeListCtrl; }
  SecurePrintWindowQR* getSecurePrintWndPtr() const { return ptSecurePrintWindow; }
  SamplePrintWindowMN* getSamplePrintWndPtr() const { return ptSamplePrintWindow; }
  DelayedPrintWindowMN* getDelayedPrintWndPtr() const { return ptDelayedPrintWindow; }
  MailBoxPrintWindowQR* getMailBoxPrintWndPtr() const { return ptMailBoxPrintWindow; }
  // The setup window of a print type (2 to 5), or null.
  PTSetupWindowMN* windowFor(int printType) const;
  AboutWindow* getPassCodeAboutWndPtr() const { return passCodeAboutWnd; }
  BasePrintPanelMNAccount* GetErrMsgPanel() override;
  ErrMsgWindow* getErrMsgWindow() const { return ErrMsgWndCtrl; }
  bool IsPPDkeyPassCodeExist() const { return bPPDkeyPassCodeExist; }
  pde::account::RawBlock& getPrintTypeUserNameDataBlk() { return printTypeusernameDataBlkPtr; }
  pde::account::RawBlock& getPrintTypeDocumentListDataBlk() { return documentlistDataBlkPtr; }
  pde::account::RawBlock& getPrintTypeDocumentNameDataBlk() { return documentnameeditDataBlkPtr; }
  void setJobStatus(int status) { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  std::uint32_t getPDEType() const { return pdeType; }
  void setPDEType(std::uint32_t type);
  bool isFirstInitialize() const { return bFirstInitialzePDE; }
  void setFirstInitialize(bool first) { bFirstInitialzePDE = first; }
  // The host's print settings, where a changed print type goes at once.
  platform::PrintSettings* hostPrintSettings() const;
  // The Setup button becomes the focus of the panel's window.
  void FocusSetupButton();
  const platform::InterfaceDocument* panelDocument() const { return panelDocument_.get(); }
  const ViewArray& getQSPControlIDArray() const { return qspControlIDArray; }

 private:
  bool LoadInterfaces();
  // Reads one shared value from the preferences; the default when it is
  // missing or would be refused if typed.
  void ReadSharedValue(const char* name, pde::account::RawBlock& block, bool integer);
  bool StoreSharedValue(const char* name, const pde::account::RawBlock& block, bool integer);

  const platform::Bundle* bundle_;
  platform::Button* PrintTypeSetupButton = nullptr;
  PTSetupButtonMN* PrintTypeSetupBtnCtrl = nullptr;
  SamplePrintWindowMN* ptSamplePrintWindow = nullptr;
  SecurePrintWindowQR* ptSecurePrintWindow = nullptr;
  DelayedPrintWindowMN* ptDelayedPrintWindow = nullptr;
  MailBoxPrintWindowQR* ptMailBoxPrintWindow = nullptr;
  platform::View* PrintTypeView = nullptr;
  PTStaticTextEditControlMN* PrintTypeListTitleCtrl = nullptr;
  PTListCtrlMN* PrintTypeListCtrl = nullptr;
  PrintTypeHelpBtnMN* PrintTypeHelpBtnCtrl = nullptr;
  PTDefaultButtonMN* PrintTypeDefaultButtonCtrl = nullptr;
  VersionStringSTextMNAccount* PrintTypeVerstionStrCtrl = nullptr;
  AboutWindow* passCodeAboutWnd = nullptr;
  bool bPPDkeyPassCodeExist = false;
  ErrMsgWindow* ErrMsgWndCtrl = nullptr;
  ViewArray qspControlIDArray;
  int JobStatus = 0;
  bool bFirstInitialzePDE = true;
  pde::account::RawBlock printTypeusernameDataBlkPtr;
  pde::account::RawBlock documentlistDataBlkPtr;
  pde::account::RawBlock documentnameeditDataBlkPtr;
  std::uint32_t pdeType = 0;

  std::optional<std::string> panelName_;
  int helpBookStatus_ = 0;
  bool interfacesTried_ = false;
  std::unique_ptr<platform::InterfaceDocument> panelDocument_;
  std::unique_ptr<platform::InterfaceDocument> secureDocument_;
  std::unique_ptr<platform::InterfaceDocument> sampleDocument_;
  std::unique_ptr<platform::InterfaceDocument> delayedDocument_;
  std::unique_ptr<platform::InterfaceDocument> mailBoxDocument_;
  std::unique_ptr<platform::InterfaceDocument> warningDocument_;
  std::unique_ptr<platform::InterfaceDocument> errorDocument_;
};

// The print-type panel that owns the panel or window, or null.
PrintTypePDEqrk* PrintTypePanel(const BasePrintPanelMNAccount* panel);

}  // namespace jba
