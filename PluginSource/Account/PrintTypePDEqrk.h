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
#include "PDEClassLibAccount.h"
#include "PTControls.h"
#include "PTPanelContext.h"
#include "PlugInBundle.h"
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

class PrintTypePDEqrk : public HostedPanelMNAccount, public PTPanelContext {
 public:
  PrintTypePDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback);
  ~PrintTypePDEqrk() override;

  // The host's operations the panel does its own way.
  std::string panelKind() override;
  void willShow() override;
  // Checks, stores and writes the values; false (with *error) at the first
  // step that is refused.
  bool saveValuesAndReturnError(std::string* error) override;
  bool shouldPrint() override;
  void terminate() override;

  void CreatePanel(platform::Window* window) override;
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  int GetValueFromPreference() override;
  int SetValueToPreference() override;
  // The shared values under their own keys, then the controls' and windows'.
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                       std::vector<std::string>* refused) override;
  using BasePrintPanelMNAccount::SetValueToTicket;
  // Every control's check, in order; false at the first refusal.
  bool ValidateUserPane();
  // Job status 2001, then the secure passcode's print-time check; true
  // when printing goes on.
  bool OnClickPrintCommand();

  PTListCtrlMN* getPrintTypeListCtrlPtr() const override { return PrintTypeListCtrl; }
  SecurePrintWindowQR* getSecurePrintWndPtr() const { return ptSecurePrintWindow; }
  SamplePrintWindowMN* getSamplePrintWndPtr() const { return ptSamplePrintWindow; }
  DelayedPrintWindowMN* getDelayedPrintWndPtr() const { return ptDelayedPrintWindow; }
  MailBoxPrintWindowQR* getMailBoxPrintWndPtr() const { return ptMailBoxPrintWindow; }
  // The setup window of a print type (2 to 5), or null.
  PTSetupWindowMN* windowFor(int printType) const;
  bool OpenSetupWindow(int printType, bool* committed) override;
  void RestoreDefaults() override;
  bool RunPassCodeWarning() override;
  BaseControlMNAccount* FindControl(const pde::CtrlID* id) const override { return GetPanelControl(id); }
  AboutWindow* getPassCodeAboutWndPtr() const { return passCodeAboutWnd; }
  BasePrintPanelMNAccount* GetErrMsgPanel() override;
  ErrMsgWindow* getErrMsgWindow() const { return ErrMsgWndCtrl; }
  bool IsPPDkeyPassCodeExist() const { return bPPDkeyPassCodeExist; }
  pde::account::RawBlock& getPrintTypeUserNameDataBlk() override { return printTypeusernameDataBlkPtr; }
  pde::account::RawBlock& getPrintTypeDocumentListDataBlk() override { return documentlistDataBlkPtr; }
  pde::account::RawBlock& getPrintTypeDocumentNameDataBlk() override { return documentnameeditDataBlkPtr; }
  void setJobStatus(int status) override { JobStatus = status; }
  int getJobStatus() const { return JobStatus; }
  std::uint32_t getPDEType() const { return pdeType; }
  void setPDEType(std::uint32_t type);
  // The host's print settings, where a changed print type goes at once.
  platform::PrintSettings* hostPrintSettings() const override;
  // The Setup button becomes the focus of the panel's window.
  void FocusSetupButton() override;
  const platform::InterfaceDocument* panelDocument() const { return Document(kPanelDocument); }
  const ViewArray& getQSPControlIDArray() const { return qspControlIDArray; }

 protected:
  std::vector<std::string> InterfaceFiles() const override;
  bool BindInterfaces() override;
  // Every control of the panel and its windows has its element: one that
  // is missing means a damaged file, and the panel is not offered.
  bool EveryControlNeedsItsView() const override { return true; }
  platform::View* PanelRootView() const override { return PrintTypeView; }
  const char* TitleKey() const override { return "PDE Title"; }
  int RegisterHelpBook() override { return RegisterMyHelpBook(); }
  BaseControlMNAccount* HelpControl() const override;

 private:
  // The interface files in the order InterfaceFiles() gives them.
  enum DocumentIndex : std::size_t {
    kPanelDocument,
    kSecureDocument,
    kSampleDocument,
    kDelayedDocument,
    kMailBoxDocument,
    kWarningDocument,
    kErrorDocument
  };
  // Reads one shared value from the preferences; the default when it is
  // missing or would be refused if typed.
  void ReadSharedValue(const char* name, pde::account::RawBlock& block, bool integer);
  bool StoreSharedValue(const char* name, const pde::account::RawBlock& block, bool integer);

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
  pde::account::RawBlock printTypeusernameDataBlkPtr;
  pde::account::RawBlock documentlistDataBlkPtr;
  pde::account::RawBlock documentnameeditDataBlkPtr;
  std::uint32_t pdeType = 0;
};

}  // namespace jba
