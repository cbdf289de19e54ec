// The accounting panel.
#include "JBAPDEqrk.h"

#include <unistd.h>

#include "Bundle/Bundle.h"
#include "HostInformation.h"
#include "InterfaceOutlet.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "PlugInBundle.h"
#include "Preferences/Preferences.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "System/RegularFile.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba {
namespace {

using platform::kCFPreferencesAnyUser;

// clang-format off
constexpr JBAProductInfoRow JBAProductInfo[] = {
    {"Default00", 0, "QRPrintJBA_Default00"},
    {"Default01", 1, "QRPrintJBA_Default01"},
    {"Printer00", 2, "QRPrintJBA_Printer00"},
};
// clang-format on
static_assert(std::size(JBAProductInfo) == 3);

constexpr char kPanelKind[] = "com.kelvarion.qrk.pde.AccountKind";
constexpr char kCDFSettingAttribute[] = "QRQCDFSetting";

using pde::Outlet;

// The first open builds the panel; later opens leave the values as the
// user left them.
constexpr PanelOpenRulesAccount kAccountingOpenRules{.buildOnlyOnce = true};

// The version text ends with a full stop when the PPD names a constraint
// cache file that cannot be read. Only a plain file counts: opening a FIFO
// named there must not block the panel.
bool CDFSupported(ppd_file_t* ppd) {
  const ppd_attr_t* file = ppd ? ppdFindAttr(ppd, kCDFSettingAttribute, nullptr) : nullptr;
  if (!file || !file->value) return true;
  std::string error;
  const int opened = platform::OpenRegularFile(file->value, platform::kMaxPPDBytes, &error);
  if (opened < 0) return false;
  ::close(opened);
  return true;
}

}  // namespace

const JBAProductInfoRow* getJBAProductInfoPtr() { return JBAProductInfo; }
std::uint32_t getJBAProductInfoCont() { return static_cast<std::uint32_t>(std::size(JBAProductInfo)); }

JBAPDEqrk::JBAPDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback)
    : HostedPanelMNAccount(callback, bundle, kAccountingOpenRules) {
  SetPanelContext(this);
}

JBAPDEqrk::~JBAPDEqrk() = default;

void JBAPDEqrk::setPDEType(std::uint32_t type) { pdeType = type < getJBAProductInfoCont() ? type : 0; }

std::vector<std::string> JBAPDEqrk::InterfaceFiles() const {
  return {JBAProductInfo[pdeType].interfaceFile, kUserWindowInterface, kAdminWindowInterface, kInputWindowInterface};
}

bool JBAPDEqrk::BindInterfaces() {
  jbaView = Document(kPanelDocument)->rootView();
  jbaUserInfoWnd = Document(kUserWindowDocument)->rootWindow();
  jbaAdminInfoWnd = Document(kAdminWindowDocument)->rootWindow();
  jbaInputWnd = Document(kInputWindowDocument)->rootWindow();
  return true;
}

BaseControlMNAccount* JBAPDEqrk::HelpControl() const { return jbaWndHelpButtonCtrlPtr; }

std::string JBAPDEqrk::panelKind() { return kPanelKind; }

// Starts the address lookup before the controls are built, so it has the whole time the dialog is
// open to finish before WriteSettings needs the address.
void JBAPDEqrk::CreatePanel(platform::Window* window) {
  // The settings written at printing carry the computer's address: its
  // lookup runs while the dialog is in use.
  StartHostLookup();
  // The base builds the panel first. The scramble list is then emptied so that a rebuild does not
  // keep the password IDs of earlier windows; the three windows refill it at the end of this
  // method.
  BasePrintPanelMNAccount::CreatePanel(window);
  qspControlIDArray.clear();
  const platform::InterfaceDocument* doc = Document(kPanelDocument);
  ppd_file_t* ppd = HostPPD();
  // Every list below reads and writes its preference in the any-user scope of the platform's
  // preferences.
  const std::string_view anyUser = kCFPreferencesAnyUser;

  // Each control follows the same order: Outlet finds the named element in the panel document,
  // AdoptControl takes the unique_ptr and gives back a raw pointer, the control is bound to the
  // element, and RunTimeAddNewControl registers it with the panel.
  jbaMngTypeTitle = Outlet<platform::TextField>(doc, "jbaMngTypeTitle");
  jbaMngTypeSTextCtrl = AdoptControl(std::make_unique<StaticTextEditControlMNAccount>());
  jbaMngTypeSTextCtrl->CreateControl(jbaMngTypeTitle, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     "JBA Account Mode Text");
  RunTimeAddNewControl(jbaMngTypeSTextCtrl);

  jobAcctTypeList = Outlet<platform::PopUpButton>(doc, "jobAcctTypeList");
  jobAcctTypeListCtrl = AdoptControl(std::make_unique<JBAListCtrlMN>());
  // The account-mode list also receives kAdminEditable, the shared window's editable controls,
  // alongside its item table and access record.
  jobAcctTypeListCtrl->CJBAListCtrl(jobAcctTypeList, &jbaMngTypeLboxIniData, &jbaMngTypeLboxCnstrnInfoPtr,
                                    &jbaMngTypeLboxAcssInfo, jbaMngTypeAdminCnstrnArray, "JBA Account Mode", anyUser);
  RunTimeAddNewControl(jobAcctTypeListCtrl);

  jbaInfoSettingTitle = Outlet<platform::TextField>(doc, "jbaInfoSettingTitle");
  auto* infoCaption = AdoptControl(std::make_unique<JBAInfoSettingStaticTextCtrlMN>());
  infoCaption->JBAInfoSettingStaticTextCtrl(jbaInfoSettingTitle, "JBA Account Info Setting Text");
  jbaInfoSettingSTextCtrl = infoCaption;
  RunTimeAddNewControl(infoCaption);

  jbaInfoSettingList = Outlet<platform::PopUpButton>(doc, "jbaInfoSettingList");
  jbaInfoSettingListCtrl = AdoptControl(std::make_unique<JBAInfoListCtrlMN>());
  // The constraint record of this list updates the info-set list on each of its three values, so
  // changing the info setting re-evaluates the info-set mode.
  jbaInfoSettingListCtrl->JBAInfoListCtrl(jbaInfoSettingList, &jbaMngSetInfoIDLboxIniData,
                                          &jbaInfoSettingModeLboxCnstrnInfoPtr, &jbaInfoLboxAcssInfo,
                                          "JBA Account Info Setting", anyUser);
  RunTimeAddNewControl(jbaInfoSettingListCtrl);

  jbaInfoSetList = Outlet<platform::PopUpButton>(doc, "jbaInfoSetList");
  jbaInfoSetListCtrl = AdoptControl(std::make_unique<JBAInfoSetListCtrlMN>());
  // This list has no constraint record of its own; it carries one disable table per settings
  // window, indexed by its item, for the user's window and for the shared one.
  jbaInfoSetListCtrl->JBAInfoSetListCtrl(jbaInfoSetList, &jbaMngSetInfoModeIDLboxIniData, nullptr,
                                         &jbaInfoSetLboxAcssInfo, &jbaInfoSettingLboxCnstrnArrayUser,
                                         &jbaInfoSettingLboxCnstrnArrayAdmin, anyUser);
  RunTimeAddNewControl(jbaInfoSetListCtrl);

  jbaVerStringSTextCtrl = Outlet<platform::TextField>(doc, "jbaVerStringSTextCtrl");
  jbaVerStringSTextCtrlPtr = AdoptControl(std::make_unique<VersionStringSTextMNAccount>());
  // CDFSupported runs here, once per build, so a constraint file that becomes unreadable later is
  // only noticed on the next build.
  jbaVerStringSTextCtrlPtr->CreateControl(jbaVerStringSTextCtrl, "Version", CDFSupported(ppd));
  RunTimeAddNewControl(jbaVerStringSTextCtrlPtr);

  jbaDetailedSetting = Outlet<platform::Button>(doc, "jbaDetailedSetting");
  jbaDetailSettingButCtrl = AdoptControl(std::make_unique<JBADetailSettingButMN>());
  jbaDetailSettingButCtrl->CreateControl(jbaDetailedSetting, "Detailed User Settings Btn");
  RunTimeAddNewControl(jbaDetailSettingButCtrl);

  jbaWndHelpButtonCtrl = Outlet<platform::Button>(doc, "jbaWndHelpButtonCtrl");
  jbaWndHelpButtonCtrlPtr = AdoptControl(std::make_unique<JBAWndHelpButtonMN>());
  jbaWndHelpButtonCtrlPtr->JBAWndHelpButton(jbaWndHelpButtonCtrl, "JBA.htm");
  RunTimeAddNewControl(jbaWndHelpButtonCtrlPtr);

  // The three windows; each adds its password fields to the scramble list.
  jbaInfoAdminWnd = AdoptWindow(std::make_unique<JBAInfoAdminWndQR>());
  // The windows are built after the panel's controls and share one scramble list. Document is
  // dereferenced without a check, so its interface file must already be loaded.
  jbaInfoAdminWnd->JBAInfoAdminWnd(*Document(kAdminWindowDocument), "Admin Window Title String", &qspControlIDArray);
  RunTimeAddNewWindow(jbaInfoAdminWnd);
  jbaInfoWnd = AdoptWindow(std::make_unique<JBAInfoWndMN>());
  jbaInfoWnd->JBAInfoWnd(*Document(kUserWindowDocument), "User Window Title String", &qspControlIDArray);
  RunTimeAddNewWindow(jbaInfoWnd);
  jbaInputWndRes = AdoptWindow(std::make_unique<JBAInputWindowQR>());
  // The input window also receives the list of fields that are reset to their defaults.
  jbaInputWndRes->JBAInputWindow(*Document(kInputWindowDocument), "Input Window Title String", &qspControlIDArray,
                                 jbaInputWndDafaultArray);
  RunTimeAddNewWindow(jbaInputWndRes);
}

int JBAPDEqrk::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // Set before the base initialisation runs, so the flag is already true when the base builds or
  // reads the panel.
  bIsCostomizeUserPromptExist = true;
  iCostomizeUserPromptValue = 0;
  return BasePrintPanelMNAccount::InitializeUserPane(bundle, withPPD);
}

int JBAPDEqrk::getAccountMode() const {
  // Before CreatePanel, or if the list was never built, the mode is kNoAccountMode rather than a
  // stored key.
  if (!jobAcctTypeListCtrl) return kNoAccountMode;
  return static_cast<int>(jobAcctTypeListCtrl->whichPreferenceKey);
}

JBAInfoWndMN* JBAPDEqrk::getWindowInForce() const {
  // Only the two known modes select a window. Any other value, including kNoAccountMode, gives
  // null, and callers then skip the per-window checks.
  switch (getAccountMode()) {
    case kAccountModeShared:
      return jbaInfoAdminWnd;
    case kAccountModePerUser:
      return jbaInfoWnd;
    default:
      return nullptr;
  }
}

int JBAPDEqrk::getInfoSetMode() const {
  if (!jbaInfoSetListCtrl) return -1;
  const int selected = jbaInfoSetListCtrl->GetCurrentControlArrayNumber();
  // Converts the list's 0-based item to a 1-based mode: item 0 gives 1 and item 8 gives 9. A
  // negative selection (none) stays -1.
  return selected < 0 ? -1 : selected + 1;
}

int JBAPDEqrk::getInfoListValue() const {
  // Without the list, or before it has a value block, the value is 0, which matches neither
  // fixed-ID constant.
  if (!jbaInfoSettingListCtrl || !jbaInfoSettingListCtrl->GetControlBlkPtr()) return 0;
  std::int32_t value = 0;
  // Copies the first four bytes of the control's value block into an int32, so the block does not
  // need int alignment.
  std::memcpy(&value, jbaInfoSettingListCtrl->GetControlBlkPtr(), sizeof value);
  return value;
}

bool JBAPDEqrk::isBillingIDFixed() const { return getInfoListValue() == kInfoBillingIDFixed; }
bool JBAPDEqrk::isUserIDFixed() const { return getInfoListValue() == kInfoUserIDFixed; }

bool JBAPDEqrk::getbInputWndVisible() const {
  JBAInfoWndMN* window = getWindowInForce();
  return window && window->getbEnterUserDetails();
}

bool JBAPDEqrk::WriteSettings(platform::PrintSettings* settings, std::string* error) {
  // Nothing about the host is written when the ticket write fails, and the caller gets false
  // together with the ticket's error.
  if (!WriteTicket(settings, error, &qspControlIDArray)) return false;
  // A lookup that does not answer in time leaves the address out; the job
  // still prints.
  (void)SetInformationToTicketWithin(settings, false, kHostLookupLimit);
  return true;
}

bool JBAPDEqrk::saveValuesAndReturnError(std::string* error) {
  // If the panel was never opened, it is built off-screen first so that its controls exist and
  // hold their stored values.
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (jbaView) SetValueFromUIToControl();
  RememberValues("the accounting settings");
  platform::PrintSettings* settings = GetCurrentPMPrintSettings();
  // With no current print settings there is nothing to write, and the save counts as a success.
  return !settings || WriteSettings(settings, error);
}

bool JBAPDEqrk::OnClickPrintCommand() {
  // Without an input window, the outcome is whatever job status is already set.
  if (!jbaInputWndRes) return JobStatus == kJobStatusGoOn;
  const bool visible = getbInputWndVisible();
  // In the hidden info-set mode the input window is never shown; its values are taken as if it had
  // been confirmed.
  if (bIsCostomizeUserPromptExist && getInfoSetMode() == kInfoSetModeHidden) {
    jbaInputWndRes->SimulateWindow();
    JobStatus = kJobStatusGoOn;
    return true;
  }
  if (visible) {
    // The status is set to cancel before the window is shown, so closing it without confirming
    // stops the job; only a confirmation that sets the status to go-on lets printing continue.
    JobStatus = kJobStatusCancel;
    jbaInputWndRes->Present();
    return JobStatus == kJobStatusGoOn;
  }
  // A user ID fixed as "the name typed below" is checked again: an empty or
  // edited preference must not send a job without its identification.
  JBAInfoWndMN* window = getWindowInForce();
  if (window && !isBillingIDFixed() && !window->CheckTypedUserIDForPrint()) {
    // Stops the job without opening any window; the window's own check is expected to have told
    // the user why.
    JobStatus = kJobStatusCancel;
    return false;
  }
  JobStatus = kJobStatusGoOn;
  return true;
}

bool JBAPDEqrk::shouldPrint() {
  platform::PMDestinationType destination = platform::kPMDestinationInvalid;
  platform::PrintSession* session = m_pPDECallbackObj ? m_pPDECallbackObj->printSession() : nullptr;
  // Previews, files and any destination that cannot be read print without the accounting steps.
  if (platform::PMSessionGetDestinationType(session, nullptr, &destination) != platform::kPMNoError ||
      destination != platform::kPMDestinationPrinter) {
    return true;
  }
  if (bFirstInitialzePDE) SimulationOpenPDE();
  // The print-time prompt and its checks run before anything is stored, so a cancelled job leaves
  // the settings unwritten.
  if (!OnClickPrintCommand()) return false;
  if (jbaView) SetValueFromUIToControl();
  RememberValues("the accounting settings");
  // At print time the host's settings are written rather than the panel's current ones, and no
  // error text is collected.
  platform::PrintSettings* settings = HostPrintSettings();
  return !settings || WriteSettings(settings, nullptr);
}

}  // namespace jba
