// The print-type panel.
#include "PrintTypePDEqrk.h"

#include <cstdlib>

#include "Bundle/Bundle.h"
#include "InterfaceOutlet.h"
#include "PPDHelpers.h"
#include "PTWindows.h"
#include "PlugInBundle.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "TicketValueEncoding.h"
#include "TicketWriter.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba {
namespace {

using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesCurrentHost;
using platform::kCFPreferencesCurrentUser;

// clang-format off
constexpr PTProductInfoRow PTProductInfo[] = {
    {"Default00", 0, "QRPrintType_Default00"},
    {"Default01", 1, "QRPrintType_Default01"},
    {"Default02", 2, "QRPrintType_Default02"},
    {"Default03", 3, "QRPrintType_Default03"},
};
// clang-format on

constexpr char kPanelKind[] = "com.kelvarion.qrk.pde.PrintTypeKind";
// Each setup window is titled by its print type, so that the windows a user
// meets while printing are told apart.
constexpr char kSecureWindowTitle[] = "Secure Print Window Title";
constexpr char kSampleWindowTitle[] = "Sample Print Window Title";
constexpr char kDelayedWindowTitle[] = "Delayed Print Window Title";
constexpr char kMailBoxWindowTitle[] = "MailBox Print Window Title";

using pde::Outlet;

// Every open restores the initial data and reads the stored values again,
// and answers whether the help book was registered.
constexpr PanelOpenRulesAccount kPrintTypeOpenRules{.resetOnEveryOpen = true, .helpAnswerOnEveryOpen = true};

}  // namespace

// Hands out the four-row product table. getPTProductInfoCont gives its length, 4, and setPDEType
// uses that length as the bound when it picks a row.
const PTProductInfoRow* getPTProductInfoPtr() { return PTProductInfo; }
std::uint32_t getPTProductInfoCont() { return static_cast<std::uint32_t>(std::size(PTProductInfo)); }

// The panel is also its own PTPanelContext, so it passes itself to SetPanelContext.
// kPrintTypeOpenRules makes every open reset the initial data and read the stored values again.
PrintTypePDEqrk::PrintTypePDEqrk(const platform::Bundle* bundle, platform::PDEPlugInCallback* callback)
    : HostedPanelMNAccount(callback, bundle, kPrintTypeOpenRules) {
  SetPanelContext(this);
}

PrintTypePDEqrk::~PrintTypePDEqrk() = default;

// An out-of-range type falls back to row 0, so InterfaceFiles never indexes past the table. For
// example, setPDEType(7) gives pdeType 0, while setPDEType(3) keeps 3.
void PrintTypePDEqrk::setPDEType(std::uint32_t type) { pdeType = type < getPTProductInfoCont() ? type : 0; }

// The order here must match DocumentIndex, because Document(kSecureDocument) and the other lookups
// use that enum as the position. Whatever pdeType holds at the time of this call picks the panel's
// own file.
std::vector<std::string> PrintTypePDEqrk::InterfaceFiles() const {
  return {PTProductInfo[pdeType].interfaceFile,
          kSecureWindowInterface,
          kSampleWindowInterface,
          kDelayedWindowInterface,
          kMailBoxWindowInterface,
          kPassCodeWarningInterface,
          kErrMsgWindowInterface};
}

// Binding only takes the panel document's root view and never refuses.
bool PrintTypePDEqrk::BindInterfaces() {
  PrintTypeView = Document(kPanelDocument)->rootView();
  return true;
}

BaseControlMNAccount* PrintTypePDEqrk::HelpControl() const { return PrintTypeHelpBtnCtrl; }

std::string PrintTypePDEqrk::panelKind() { return kPanelKind; }

void PrintTypePDEqrk::willShow() {
  // The window is taken from the root view only while none is cached yet.
  if (!windowRef && PrintTypeView) windowRef = PrintTypeView->window();
  BasePrintPanelMNAccount::willShow();
}

void PrintTypePDEqrk::CreatePanel(platform::Window* window) {
  BasePrintPanelMNAccount::CreatePanel(window);
  // The list is emptied first because the secure and mailbox windows add their passcode fields to
  // it while they are built below. Without this, building again would leave stale entries in the
  // list.
  qspControlIDArray.clear();
  const platform::InterfaceDocument* doc = Document(kPanelDocument);
  ppd_file_t* ppd = HostPPD();

  // Each control follows the same three steps. AdoptControl takes ownership of the new object and
  // returns a plain pointer for the member, CreateControl or CreateCaption binds it to its outlet,
  // and RunTimeAddNewControl registers it with the panel.
  PrintTypeListTitleCtrl = AdoptControl(std::make_unique<PTStaticTextEditControlMN>());
  PrintTypeListTitleCtrl->CreateCaption(Outlet<platform::TextField>(doc, "PrintTypeListTitle"), "Print Type List");
  RunTimeAddNewControl(PrintTypeListTitleCtrl);

  PrintTypeListCtrl = AdoptControl(std::make_unique<PTListCtrlMN>());
  PrintTypeListCtrl->CreateControl(Outlet<platform::PopUpButton>(doc, "PrintTypeList"), kPPDMaxMailBoxNumber,
                                   &printTypeListIniData, &printTypeConstrainInfoPtr, &printTypeListAccessInfo,
                                   kCFPreferencesCurrentUser, "PDE Menu Summary", "Print Type List");
  RunTimeAddNewControl(PrintTypeListCtrl);

  PrintTypeSetupButton = Outlet<platform::Button>(doc, "PrintTypeSetupButton");
  PrintTypeSetupBtnCtrl = AdoptControl(std::make_unique<PTSetupButtonMN>());
  PrintTypeSetupBtnCtrl->CreateControl(PrintTypeSetupButton, "Setup Button Title");
  RunTimeAddNewControl(PrintTypeSetupBtnCtrl);

  // The setup windows; the passcode fields join the scramble list.
  ptSamplePrintWindow = AdoptWindow(std::make_unique<SamplePrintWindowMN>());
  ptSamplePrintWindow->SamplePrintWindow(*Document(kSampleDocument), kSampleWindowTitle, pdeType);
  RunTimeAddNewWindow(ptSamplePrintWindow);
  ptSecurePrintWindow = AdoptWindow(std::make_unique<SecurePrintWindowQR>());
  ptSecurePrintWindow->SecurePrintWindow(*Document(kSecureDocument), kSecureWindowTitle, &qspControlIDArray, pdeType);
  RunTimeAddNewWindow(ptSecurePrintWindow);
  ptDelayedPrintWindow = AdoptWindow(std::make_unique<DelayedPrintWindowMN>());
  ptDelayedPrintWindow->DelayedPrintWindow(*Document(kDelayedDocument), kDelayedWindowTitle, pdeType);
  RunTimeAddNewWindow(ptDelayedPrintWindow);
  ptMailBoxPrintWindow = AdoptWindow(std::make_unique<MailBoxPrintWindowQR>());
  ptMailBoxPrintWindow->MailBoxPrintWindow(*Document(kMailBoxDocument), kMailBoxWindowTitle, &qspControlIDArray,
                                           pdeType);
  RunTimeAddNewWindow(ptMailBoxPrintWindow);

  PrintTypeDefaultButtonCtrl = AdoptControl(std::make_unique<PTDefaultButtonMN>());
  PrintTypeDefaultButtonCtrl->CreateControl(Outlet<platform::Button>(doc, "PrintTypeDefault"), "Restore Button Title");
  RunTimeAddNewControl(PrintTypeDefaultButtonCtrl);
  PrintTypeHelpBtnCtrl = AdoptControl(std::make_unique<PrintTypeHelpBtnMN>());
  PrintTypeHelpBtnCtrl->CreateControl(Outlet<platform::Button>(doc, "PrintTypeHelpButton"), nullptr);
  RunTimeAddNewControl(PrintTypeHelpBtnCtrl);
  PrintTypeVerstionStrCtrl = AdoptControl(std::make_unique<VersionStringSTextMNAccount>());
  PrintTypeVerstionStrCtrl->CreateControl(Outlet<platform::TextField>(doc, "VersionString"), "Version", true);
  RunTimeAddNewControl(PrintTypeVerstionStrCtrl);
  (void)ppd;

  ErrMsgWndCtrl = AdoptWindow(std::make_unique<ErrMsgWindow>());
  ErrMsgWndCtrl->ErrMsgWindowWith(*Document(kErrorDocument));
  RunTimeAddNewWindow(ErrMsgWndCtrl);
  passCodeAboutWnd = AdoptWindow(std::make_unique<AboutWindow>());
  passCodeAboutWnd->AboutWindowWith(*Document(kWarningDocument), pluginBundleRef);
  RunTimeAddNewWindow(passCodeAboutWnd);

  // The passcode flag stays false until InitializeUserPane reads the PPD, and the job status
  // starts as cancel. The two name blocks are text blocks. The document-source block holds one int
  // seeded with kDocumentNameAuto, so the source is automatic until the preferences are read.
  bPPDkeyPassCodeExist = false;
  JobStatus = kJobStatusCancel;
  printTypeusernameDataBlkPtr.allocate(pde::kTextBlockSize);
  documentlistDataBlkPtr.allocate(sizeof(std::int32_t));
  documentlistDataBlkPtr.setIntValue(kDocumentNameAuto);
  documentnameeditDataBlkPtr.allocate(pde::kTextBlockSize);
}

int PrintTypePDEqrk::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // Only a result of exactly 1 counts as the key being present; any other result leaves the
  // passcode warning off.
  bPPDkeyPassCodeExist = CheckPPDKeyIsExist(withPPD, kMinDigitPasscodeKey) == 1;
  return BasePrintPanelMNAccount::InitializeUserPane(bundle, withPPD);
}

void PrintTypePDEqrk::ReadSharedValue(const char* name, pde::account::RawBlock& block, bool integer) {
  // The preference key combines the name with the current printer. With no printer, an empty
  // printer string or a failed key build, the text stays absent and the defaults below apply.
  const std::string* printer = GetCurrentPrinterString();
  std::optional<std::string> text;
  std::string key;
  if (printer && !printer->empty() && CreateKeyWithCurrentPrinter(name, printer->c_str(), &key)) {
    text = platform::CFPreferencesCopyValue(key, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                            kCFPreferencesCurrentHost);
  }
  // A stored text longer than 255 characters is treated as if it were missing.
  if (text && text->size() > 255) text.reset();
  if (integer) {
    // atoi turns missing or non-numeric text into 0, and 0 becomes the automatic source. For
    // example, "abc" gives 0 and then automatic, and "-5" is neither source and also becomes
    // automatic.
    int value = text ? std::atoi(text->c_str()) : kDocumentNameAuto;
    if (value == 0) value = kDocumentNameAuto;
    // Only the two sources exist; anything else is taken as the default.
    if (value != kDocumentNameAuto && value != kDocumentNameEntered) value = kDocumentNameAuto;
    block.setIntValue(value);
    return;
  }
  // A text that the field would refuse is not sent to the printer.
  bool acceptable = text.has_value();
  // Missing text is stored as empty, and empty stored text is kept as it is. Non-empty text is
  // judged by the secure window's user-name field when the name is the user-name reference, and by
  // its document-name field otherwise. Without a secure window there is no field, so the text is
  // refused and stored as empty.
  if (acceptable && !text->empty()) {
    const PTTextEditCtrlMN* field = nullptr;
    if (std::string_view(name) == kPrintTypeUserNameReference && ptSecurePrintWindow) {
      field = ptSecurePrintWindow->getUserNamePtr();
    } else if (ptSecurePrintWindow) {
      field = ptSecurePrintWindow->getDocumentNamePtr();
    }
    acceptable = field && field->Acceptable(*text);
  }
  block.setText(acceptable ? *text : std::string());
}

// Fails when no key can be built. An integer is written as decimal text, and success needs both
// the set and the synchronize to succeed.
bool PrintTypePDEqrk::StoreSharedValue(const char* name, const pde::account::RawBlock& block, bool integer) {
  const std::string* printer = GetCurrentPrinterString();
  std::string key;
  if (!printer || printer->empty() || !CreateKeyWithCurrentPrinter(name, printer->c_str(), &key)) return false;
  const std::string text = integer ? std::to_string(block.intValue()) : std::string(block.text());
  return platform::CFPreferencesSetValue(key, text, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                         kCFPreferencesCurrentHost) &&
         platform::CFPreferencesSynchronize(kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                            kCFPreferencesCurrentHost);
}

int PrintTypePDEqrk::GetValueFromPreference() {
  ReadSharedValue(kDocumentNameTypeReference, documentlistDataBlkPtr, true);
  ReadSharedValue(kDocumentNameReference, documentnameeditDataBlkPtr, false);
  ReadSharedValue(kPrintTypeUserNameReference, printTypeusernameDataBlkPtr, false);
  return BasePrintPanelMNAccount::GetValueFromPreference();
}

int PrintTypePDEqrk::SetValueToPreference() {
  // The && chain stops at the first store that fails, so the later values are not written. The
  // error text is captured before the base call, so the note describes the shared values' failure.
  const bool stored = StoreSharedValue(kDocumentNameTypeReference, documentlistDataBlkPtr, true) &&
                      StoreSharedValue(kDocumentNameReference, documentnameeditDataBlkPtr, false) &&
                      StoreSharedValue(kPrintTypeUserNameReference, printTypeusernameDataBlkPtr, false);
  const std::string sharedFailure = stored ? std::string() : platform::PreferencesLastError();
  // The base values are stored even after a shared failure. Its result is returned only when all
  // three shared values were stored; otherwise the failure is noted and 1 is returned.
  const int result = BasePrintPanelMNAccount::SetValueToPreference();
  if (stored) return result;
  NotePreferenceFailure(sharedFailure.empty() ? "the shared values could not be stored" : sharedFailure);
  return 1;
}

int PrintTypePDEqrk::SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                                      std::vector<std::string>* refused) {
  // With no settings, nothing is written and 0 is returned.
  if (!settings) return 0;
  const std::pair<const char*, std::string> values[] = {
      {PrintTypeProductTypeTicketKey, std::to_string(pdeType)},
      {DocumentNameTypeTicketKey, std::to_string(documentlistDataBlkPtr.intValue())},
      {DocumentNameTicketKey, std::string(documentnameeditDataBlkPtr.text())},
      {PrintTypeUserNameTicketKey, std::string(printTypeusernameDataBlkPtr.text())},
  };
  // Each value is encoded before it is written. The result of each key is ignored, and the base
  // class still writes the controls' and windows' values.
  for (const auto& [key, text] : values) {
    (void)SetValueToSettingsWithTicketKeyAndLock(EncodeTicketString(text).c_str(), settings, key, withParam);
  }
  return BasePrintPanelMNAccount::SetValueToTicket(settings, withParam, encryptArray, refused);
}

bool PrintTypePDEqrk::ValidateUserPane() {
  auto& controls = getCtrlGroupArrayRef();
  if (!controls) return true;
  // Every control first reads its UI and only then is checked, so a check that looks at another
  // control sees that control's current value. For each control, PreInvalidateData runs before
  // InvalidateData.
  for (BaseControlMNAccount* control : *controls) control->GetValueFromUI();
  for (BaseControlMNAccount* control : *controls) {
    if (!control->PreInvalidateData() || !control->InvalidateData()) return false;
  }
  return true;
}

bool PrintTypePDEqrk::OnClickPrintCommand() {
  // The status is set to go on first, so printing stops only when a check below changes it. The
  // list's zero-based index plus one is compared with the print-type constants.
  JobStatus = kJobStatusGoOn;
  if (PrintTypeListCtrl && PrintTypeListCtrl->GetCurrentControlArrayNumber() + 1 == kPrintTypeSecure &&
      ptSecurePrintWindow && ptSecurePrintWindow->getSecurePasscodePtr()) {
    // The check, or the passcode warning it shows, sets the job status.
    (void)ptSecurePrintWindow->getSecurePasscodePtr()->InvalidateDataOnPrintCommand();
  }
  if (PrintTypeListCtrl && PrintTypeListCtrl->GetCurrentControlArrayNumber() + 1 == kPrintTypeMailBox &&
      ptMailBoxPrintWindow && ptMailBoxPrintWindow->getNumberPtr()) {
    // A remembered number is checked again: the printer's largest may have
    // dropped, or the preference file may hold anything.
    (void)ptMailBoxPrintWindow->getNumberPtr()->InvalidateDataOnPrintCommand();
  }
  return JobStatus == kJobStatusGoOn;
}

PTSetupWindowMN* PrintTypePDEqrk::windowFor(int printType) const {
  switch (printType) {
    case kPrintTypeSecure:
      return ptSecurePrintWindow;
    case kPrintTypeSample:
      return ptSamplePrintWindow;
    case kPrintTypeDelayed:
      return ptDelayedPrintWindow;
    case kPrintTypeMailBox:
      return ptMailBoxPrintWindow;
    default:
      return nullptr;
  }
}

bool PrintTypePDEqrk::OpenSetupWindow(int printType, bool* committed) {
  PTSetupWindowMN* window = windowFor(printType);
  // Returns false only when there is no window for the type. *committed reports whether this
  // opening ended with OK, and it is written only when the pointer is non-null.
  if (!window) return false;
  window->ActivateWindow();
  if (committed) *committed = window->wasCommitted();
  return true;
}

void PrintTypePDEqrk::RestoreDefaults() {
  // The defaults go into the UI first and are then copied into the controls, so the stored control
  // values follow the restored UI.
  SetDefaultValueToUI();
  SetValueFromUIToControl();
}

bool PrintTypePDEqrk::RunPassCodeWarning() {
  // Returns false without the PPD's minimum-passcode key or without the warning window. The answer
  // from RunModel is discarded here, so true only means the warning ran.
  if (!bPPDkeyPassCodeExist || !passCodeAboutWnd) return false;
  passCodeAboutWnd->RunModel();
  return true;
}

BasePrintPanelMNAccount* PrintTypePDEqrk::GetErrMsgPanel() { return ErrMsgWndCtrl; }

platform::PrintSettings* PrintTypePDEqrk::hostPrintSettings() const { return HostPrintSettings(); }

void PrintTypePDEqrk::FocusSetupButton() {
  platform::Window* window = PrintTypeSetupButton ? PrintTypeSetupButton->window() : nullptr;
  // Focus moves only when the button sits in a window.
  if (window) (void)window->makeFirstResponder(PrintTypeSetupButton);
}

bool PrintTypePDEqrk::saveValuesAndReturnError(std::string* error) {
  // While bFirstInitialzePDE is set, SimulationOpenPDE runs first. A list control that is still
  // null afterwards means nothing was built, so saving succeeds with nothing to save.
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (!PrintTypeListCtrl) return true;
  if (!ValidateUserPane()) {
    if (error) *error = "a print type setting was refused";
    return false;
  }
  // The UI is copied to the controls only when the root view was bound. With no host print
  // settings, the ticket is skipped and saving succeeds.
  if (PrintTypeView) SetValueFromUIToControl();
  RememberValues("the print type settings");
  platform::PrintSettings* settings = hostPrintSettings();
  return !settings || WriteTicket(settings, error, &qspControlIDArray);
}

// Follows the same steps as saveValuesAndReturnError, except that the print-command checks replace
// full validation and no error text is returned.
bool PrintTypePDEqrk::shouldPrint() {
  if (bFirstInitialzePDE) SimulationOpenPDE();
  // Without a PPD nothing was built: the job prints without these values.
  if (!PrintTypeListCtrl) return true;
  if (!OnClickPrintCommand()) return false;
  if (PrintTypeView) SetValueFromUIToControl();
  RememberValues("the print type settings");
  platform::PrintSettings* settings = hostPrintSettings();
  return !settings || WriteTicket(settings, nullptr, &qspControlIDArray);
}

void PrintTypePDEqrk::terminate() {
  // The scramble list is emptied before the base teardown, so it keeps no entries from this
  // panel's windows.
  qspControlIDArray.clear();
  BasePrintPanelMNAccount::terminate();
}

}  // namespace jba
