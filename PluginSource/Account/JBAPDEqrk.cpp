// The accounting panel.
#include "JBAPDEqrk.h"

#include <cstdio>

#include "Bundle/Bundle.h"
#include "HostInformation.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "PlugInBundle.h"
#include "Preferences/Preferences.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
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

template <class T>
T* Outlet(const platform::InterfaceDocument* document, const char* name) {
  return document ? dynamic_cast<T*>(document->viewNamed(name)) : nullptr;
}

// The version text ends with a full stop when the PPD names a constraint
// cache file that cannot be read.
bool CDFSupported(ppd_file_t* ppd) {
  const ppd_attr_t* file = ppd ? ppdFindAttr(ppd, kCDFSettingAttribute, nullptr) : nullptr;
  if (!file || !file->value) return true;
  std::FILE* opened = std::fopen(file->value, "r");
  if (!opened) return false;
  std::fclose(opened);
  return true;
}

}  // namespace

const JBAProductInfoRow* getJBAProductInfoPtr() { return JBAProductInfo; }
std::uint32_t getJBAProductInfoCont() { return static_cast<std::uint32_t>(std::size(JBAProductInfo)); }

JBAPDEqrk* OwningPanel(const BasePrintPanelMNAccount* panel) {
  while (panel && panel->GetParentWnd()) panel = panel->GetParentWnd();
  return dynamic_cast<JBAPDEqrk*>(const_cast<BasePrintPanelMNAccount*>(panel));
}

JBAPDEqrk::JBAPDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback)
    : BasePrintPanelMNAccount(callback), bundle_(bundle) {}

JBAPDEqrk::~JBAPDEqrk() = default;

void JBAPDEqrk::setPDEType(std::uint32_t type) { pdeType = type < getJBAProductInfoCont() ? type : 0; }

bool JBAPDEqrk::LoadInterfaces() {
  if (interfacesTried_) return panelDocument_ != nullptr;
  interfacesTried_ = true;
  if (!bundle_) return false;
  std::string error;
  panelDocument_ = platform::LoadInterfaceFromBundle(*bundle_, JBAProductInfo[pdeType].interfaceFile, &error);
  userWindowDocument_ = platform::LoadInterfaceFromBundle(*bundle_, kUserWindowInterface, &error);
  adminWindowDocument_ = platform::LoadInterfaceFromBundle(*bundle_, kAdminWindowInterface, &error);
  inputWindowDocument_ = platform::LoadInterfaceFromBundle(*bundle_, kInputWindowInterface, &error);
  if (!panelDocument_ || !userWindowDocument_ || !adminWindowDocument_ || !inputWindowDocument_) {
    panelDocument_.reset();
    return false;
  }
  jbaView = panelDocument_->rootView();
  jbaUserInfoWnd = userWindowDocument_->rootWindow();
  jbaAdminInfoWnd = adminWindowDocument_->rootWindow();
  jbaInputWnd = inputWindowDocument_->rootWindow();
  return true;
}

platform::View* JBAPDEqrk::panelView() {
  LoadInterfaces();
  return jbaView;
}

std::string JBAPDEqrk::panelName() {
  ppd_file_t* ppd = m_pPDECallbackObj ? m_pPDECallbackObj->ppdFile() : nullptr;
  if (auto table = pde::account::LocalizeTableNameFromPPD(ppd)) LocalizeTableName = std::move(table);
  if (!panelName_) {
    panelName_ = LocalizedText(bundle_, "Job Authentication Title", LocalizeTableName).value_or(kNoTranslation);
  }
  return *panelName_;
}

std::string JBAPDEqrk::panelKind() { return kPanelKind; }

void JBAPDEqrk::CreatePanel(platform::Window* window) {
  BasePrintPanelMNAccount::CreatePanel(window);
  qspControlIDArray.clear();
  const platform::InterfaceDocument* doc = panelDocument_.get();
  ppd_file_t* ppd = m_pPDECallbackObj ? m_pPDECallbackObj->ppdFile() : nullptr;
  const std::string_view anyUser = kCFPreferencesAnyUser;

  jbaMngTypeTitle = Outlet<platform::TextField>(doc, "jbaMngTypeTitle");
  jbaMngTypeSTextCtrl = AdoptControl(std::make_unique<StaticTextEditControlMNAccount>());
  jbaMngTypeSTextCtrl->CreateControl(jbaMngTypeTitle, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     "JBA Account Mode Text");
  RunTimeAddNewControl(jbaMngTypeSTextCtrl);

  jobAcctTypeList = Outlet<platform::PopUpButton>(doc, "jobAcctTypeList");
  jobAcctTypeListCtrl = AdoptControl(std::make_unique<JBAListCtrlMN>());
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
  jbaInfoSettingListCtrl->JBAInfoListCtrl(jbaInfoSettingList, &jbaMngSetInfoIDLboxIniData,
                                          &jbaInfoSettingModeLboxCnstrnInfoPtr, &jbaInfoLboxAcssInfo,
                                          "JBA Account Info Setting", anyUser);
  RunTimeAddNewControl(jbaInfoSettingListCtrl);

  jbaInfoSetList = Outlet<platform::PopUpButton>(doc, "jbaInfoSetList");
  jbaInfoSetListCtrl = AdoptControl(std::make_unique<JBAInfoSetListCtrlMN>());
  jbaInfoSetListCtrl->JBAInfoSetListCtrl(jbaInfoSetList, &jbaMngSetInfoModeIDLboxIniData, nullptr,
                                         &jbaInfoSetLboxAcssInfo, &jbaInfoSettingLboxCnstrnArrayUser,
                                         &jbaInfoSettingLboxCnstrnArrayAdmin, anyUser);
  RunTimeAddNewControl(jbaInfoSetListCtrl);

  jbaVerStringSTextCtrl = Outlet<platform::TextField>(doc, "jbaVerStringSTextCtrl");
  jbaVerStringSTextCtrlPtr = AdoptControl(std::make_unique<VersionStringSTextMNAccount>());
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
  jbaInfoAdminWnd->JBAInfoAdminWnd(*adminWindowDocument_, "Admin Window Title String", &qspControlIDArray);
  RunTimeAddNewWindow(jbaInfoAdminWnd);
  jbaInfoWnd = AdoptWindow(std::make_unique<JBAInfoWndMN>());
  jbaInfoWnd->JBAInfoWnd(*userWindowDocument_, "User Window Title String", &qspControlIDArray);
  RunTimeAddNewWindow(jbaInfoWnd);
  jbaInputWndRes = AdoptWindow(std::make_unique<JBAInputWindowQR>());
  jbaInputWndRes->JBAInputWindow(*inputWindowDocument_, "Input Window Title String", &qspControlIDArray,
                                 jbaInputWndDafaultArray);
  RunTimeAddNewWindow(jbaInputWndRes);
}

int JBAPDEqrk::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  bIsCostomizeUserPromptExist = true;
  iCostomizeUserPromptValue = 0;
  return BasePrintPanelMNAccount::InitializeUserPane(bundle, withPPD);
}

bool JBAPDEqrk::SimulationOpenPDE() {
  const bool loaded = LoadInterfaces();
  ppd_file_t* ppd = m_pPDECallbackObj ? m_pPDECallbackObj->ppdFile() : nullptr;
  bool built = false;
  if (bFirstInitialzePDE && ppd && loaded) {
    CreatePanel(jbaView ? jbaView->window() : nullptr);
    helpBookStatus_ = RegisterMyHelpBook();
    InitializeUserPane(bundle_, ppd);
    // A printer without an identifier keeps no preferences: every control
    // then shows its default.
    (void)SetCurrentPrintSettings(m_pPDECallbackObj->printSettings(), ppd, m_pPDECallbackObj,
                                  m_pPDECallbackObj->printSession());
    SetUIDataToIniData();
    GetValueFromPreference();
    SetCurrentValueToUI();
    built = true;
  }
  bFirstInitialzePDE = false;
  return !built || helpBookStatus_ == 0;
}

int JBAPDEqrk::getAccountMode() const {
  if (!jobAcctTypeListCtrl) return kNoAccountMode;
  return static_cast<int>(jobAcctTypeListCtrl->whichPreferenceKey);
}

JBAInfoWndMN* JBAPDEqrk::getWindowInForce() const {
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
  return selected < 0 ? -1 : selected + 1;
}

int JBAPDEqrk::getInfoListValue() const {
  if (!jbaInfoSettingListCtrl || !jbaInfoSettingListCtrl->GetControlBlkPtr()) return 0;
  std::int32_t value = 0;
  std::memcpy(&value, jbaInfoSettingListCtrl->GetControlBlkPtr(), sizeof value);
  return value;
}

bool JBAPDEqrk::isBillingIDFixed() const { return getInfoListValue() == kInfoBillingIDFixed; }
bool JBAPDEqrk::isUserIDFixed() const { return getInfoListValue() == kInfoUserIDFixed; }

bool JBAPDEqrk::getbInputWndVisible() const {
  JBAInfoWndMN* window = getWindowInForce();
  return window && window->getbEnterUserDetails();
}

bool JBAPDEqrk::restoreValuesAndReturnError(std::string* error) {
  const bool registered = SimulationOpenPDE();
  if (!registered && error) *error = "the help book could not be registered";
  return registered;
}

bool JBAPDEqrk::WriteSettings(platform::PrintSettings* settings) {
  if (!settings) return false;
  SetValueToTicket(settings, false, &qspControlIDArray);
  // A lookup that does not answer in time leaves the address out; the job
  // still prints.
  return SetInformationToTicketWithin(settings, false, kHostLookupLimit) == 0;
}

bool JBAPDEqrk::saveValuesAndReturnError(std::string* error) {
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (jbaView) SetValueFromUIToControl();
  if (SetValueToPreference() != 0) {
    if (error) *error = "the accounting settings could not be stored";
    return false;
  }
  if (GetCurrentPMPrintSettings()) WriteSettings(GetCurrentPMPrintSettings());
  return true;
}

bool JBAPDEqrk::OnClickPrintCommand() {
  if (!jbaInputWndRes) return JobStatus == kJobStatusGoOn;
  const bool visible = getbInputWndVisible();
  if (bIsCostomizeUserPromptExist && getInfoSetMode() == kInfoSetModeHidden) {
    jbaInputWndRes->SimulateWindow();
    JobStatus = kJobStatusGoOn;
    return true;
  }
  if (visible) {
    JobStatus = kJobStatusCancel;
    jbaInputWndRes->Present();
    return JobStatus == kJobStatusGoOn;
  }
  JobStatus = kJobStatusGoOn;
  return true;
}

bool JBAPDEqrk::shouldPrint() {
  platform::PMDestinationType destination = platform::kPMDestinationInvalid;
  platform::PrintSession* session = m_pPDECallbackObj ? m_pPDECallbackObj->printSession() : nullptr;
  if (platform::PMSessionGetDestinationType(session, nullptr, &destination) != platform::kPMNoError ||
      destination != platform::kPMDestinationPrinter) {
    return true;
  }
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (!OnClickPrintCommand()) return false;
  if (jbaView) SetValueFromUIToControl();
  if (SetValueToPreference() != 0) return false;
  if (platform::PrintSettings* settings = m_pPDECallbackObj ? m_pPDECallbackObj->printSettings() : nullptr) {
    WriteSettings(settings);
  }
  return true;
}

platform::PlistDictionary JBAPDEqrk::summaryInfo() {
  platform::PlistDictionary dictionary;
  platform::PlistArray order;
  GetSummaryText(&dictionary, &order);
  dictionary.insert_or_assign(std::string(platform::kSummaryDisplayOrderKey), platform::PlistValue(std::move(order)));
  return dictionary;
}

bool JBAPDEqrk::shouldShowHelp() {
  if (!jbaWndHelpButtonCtrlPtr) return true;
  jbaWndHelpButtonCtrlPtr->UIEventHandler();
  return false;
}

void JBAPDEqrk::terminate() { BasePrintPanelMNAccount::terminate(); }

}  // namespace jba
