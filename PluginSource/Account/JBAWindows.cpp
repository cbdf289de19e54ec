// The accounting panel's settings and input windows.
#include "JBAWindows.h"

#include <vector>

#include "Interface/InterfaceDocument.h"
#include "InterfaceOutlet.h"
#include "JBAPanelContext.h"
#include "Preferences/Preferences.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba {
namespace {

using platform::kCFPreferencesAnyUser;
using platform::kCFPreferencesCurrentUser;

// The window takes the new control through AdoptControl and keeps it, so the returned pointer is
// only a borrowed handle that stays valid as long as the window holds the control.
template <class T>
T* Make(PopupWinInPanelMNAccount& window) {
  T* control = window.AdoptControl(std::make_unique<T>());
  return control;
}

}  // namespace

// ---- Settings windows -----------------------------------------------------------

void JBAInfoWndMN::JBAInfoWnd(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                              ViewArray* theqspControlIDArray) {
  // Sets the window up from the document's root window and title before any control is created
  // from the same document's outlets.
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  // tables_ supplies everything that differs between the per-user and shared windows (keys,
  // constraints, validate and clear lists). It is dereferenced without a check, so it must be set
  // before this call.
  const SettingsWindowTables& t = *tables_;
  // The shared window reads and writes preferences for any user, the per-user window for the
  // current user only. Every control below gets this value.
  const std::string_view user = preferenceUser();
  using platform::Button;
  using platform::PopUpButton;
  using platform::TextField;

  // Buttons need no tables: each is created from its outlet with a title and then registered with
  // the window.
  auto button = [&](auto* control, const char* outlet, const char* title) {
    control->CreateControl(pde::Outlet<Button>(&document, outlet), title);
    RunTimeAddNewControl(control);
  };
  // Captions are static text fields with every table pointer null. They are registered like the
  // other controls, so they take part in the window's constraint handling by tag.
  auto caption = [&](const char* outlet, const char* title) {
    auto* control = Make<StaticTextEditControlMNAccount>(*this);
    control->CreateControl(pde::Outlet<TextField>(&document, outlet), nullptr, nullptr, nullptr, nullptr, nullptr,
                           title);
    RunTimeAddNewControl(control);
  };

  button(Make<JBAWndOKButtonMN>(*this), "jbaWndOKBtn", "JBA Info OK Btn");
  button(Make<JBAWndCancelButtonMN>(*this), "jbaWndCancelBtn", "JBA Info CANCEL Btn");
  button(Make<JBAWndRestoreButtonMN>(*this), "jbaWndRestoreBtn", "JBA Info RESTORE Btn");
  // The help button takes a help page name in place of a title.
  auto* help = Make<JBAWndHelpButtonMN>(*this);
  help->JBAWndHelpButton(pde::Outlet<Button>(&document, "jbaWndHelpBtn"), "DetailedUS.htm");
  RunTimeAddNewControl(help);

  // Both radios are registered with the window and also with jbaWndRgrpCtrl, which groups the
  // pair. Only the input radio carries a validate list; the fixed radio passes nullptr.
  fixedRadio_ = Make<JBAWndRadioButtonMN>(*this);
  fixedRadio_->JBAWndRadioButton(pde::Outlet<Button>(&document, "jbaWndJobInfoRdio"), &jbaWndJobInfoRdioIniData,
                                 t.fixedRadioCnstrn, t.fixedRadio, user, nullptr);
  RunTimeAddNewControl(fixedRadio_);
  jbaWndRgrpCtrl.RunTimeAddNewControl(fixedRadio_);
  inputRadio_ = Make<JBAWndRadioButtonMN>(*this);
  inputRadio_->JBAWndRadioButton(pde::Outlet<Button>(&document, "jbaWndJobInputRdio"), &jbaWndJobInputRdioIniData,
                                 t.inputRadioCnstrn, t.inputRadio, user, t.inputRadioValidate);
  RunTimeAddNewControl(inputRadio_);
  jbaWndRgrpCtrl.RunTimeAddNewControl(inputRadio_);

  caption("jbaWndUserIDSTText", "JBA Specify Name text");
  // Kept in sourceList_ because getbUseLoginNameSelect reads its data block; it also carries
  // validate and clear lists from the window's tables.
  sourceList_ = Make<JBAWndListCtrlMN>(*this);
  sourceList_->JBAWndListCtrl(pde::Outlet<PopUpButton>(&document, "jbaWndUserIDLbox"), &jbaWndUserIDLboxIniData,
                              t.sourceListCnstrn, t.sourceList, t.sourceListValidate, t.sourceListClear, user);
  RunTimeAddNewControl(sourceList_);

  caption("jbaWndUserIDTTText", "User ID text");
  // Kept in userID_ so that CheckTypedUserIDForPrint can ask it about its remembered value.
  auto* userID = userID_ = Make<JBAWndUserIDTextEditCtrlMN>(*this);
  userID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaWndUserIDEtxt"), &jbaWndUserIDEtxtIniData, nullptr,
                             t.userID, user, &jbaWndUserIDEtxtFltrData, "User ID", false);
  RunTimeAddNewControl(userID);
  // The login field has its own init and filter data but the same "User ID" label as the typed
  // user ID field.
  auto* login = Make<JBAWndLoginTECtrlMN>(*this);
  login->JBAWndLoginTECtrl(pde::Outlet<TextField>(&document, "jbaWndLoginEtxt"), &jbaWndLoginEtxtIniData, nullptr,
                           t.login, user, &jbaWndLoginEtxtFltrData, "User ID", false);
  RunTimeAddNewControl(login);

  caption("jbaWndUserIDPwTTText", "User ID Password text");
  // The user password is the only field here created with the final flag set to true.
  auto* userPassword = Make<JBAWndTextEditCtrlExtPwdMN>(*this);
  userPassword->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaWndUserIDPwEtxt"), &jbaWndUserIDPwEtxtIniData,
                                   nullptr, t.userPassword, user, &jbaWndUserIDPwEtxtFltrData, "User ID Password",
                                   true);
  RunTimeAddNewControl(userPassword);

  caption("jbaWndStrgIDTTText", "Billing ID text");
  auto* storageID = Make<JBAWndStrgIDTextEditCtrlMN>(*this);
  // The storage ID field has no init data and no character filter, so it starts with whatever its
  // access info yields and accepts any character.
  storageID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaWndStrgIDEtxt"), nullptr, nullptr, t.storageID,
                                user, nullptr, "Billing ID", false);
  RunTimeAddNewControl(storageID);
  caption("jbaWndStrgIDPwTTText", "Billing ID Password text");
  auto* storagePassword = Make<JBAWndStrgTextEditCtrlExtPwdMN>(*this);
  storagePassword->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaWndStrgIDPwEtxt"),
                                      &jbaWndStrgIDPwEtxtIniData, nullptr, t.storagePassword, user,
                                      &jbaWndStrgIDPwEtxtFltrData, "Billing ID Password", false);
  // The storage password field takes its smallest accepted length from the PPD option named by
  // kMinDigitPasscodeKey. The key is set before the control is registered.
  storagePassword->SetPPDKey(kMinDigitPasscodeKey);
  RunTimeAddNewControl(storagePassword);

  caption("jbaWndAcntIDTTText", "Account ID text");
  auto* accountID = Make<JBAWndAcntTextEditCtrlMN>(*this);
  accountID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaWndAcntIDEtxt"), &jbaWndAcntIDEtxtIniData,
                                nullptr, t.accountID, user, &jbaWndAcntIDEtxtFltrData, "Account ID", false);
  RunTimeAddNewControl(accountID);

  // The three check boxes are kept in members because the getters and the input window read their
  // data blocks. Only the two mask boxes get constraints.
  lastInput_ = Make<JBAWndLastInputCheckBoxMN>(*this);
  lastInput_->JBAWndCheckBox(pde::Outlet<Button>(&document, "jbaWndLastInputCbox"), &jbaWndLastInputCboxIniData,
                             nullptr, t.lastInput, user);
  RunTimeAddNewControl(lastInput_);
  maskUserID_ = Make<JBAWndCheckBoxMN>(*this);
  maskUserID_->JBAWndCheckBox(pde::Outlet<Button>(&document, "jbaWndUserFrmtCbox"), &jbaWndUserFrmtCboxIniData,
                              t.maskUserIDCnstrn, t.maskUserID, user);
  RunTimeAddNewControl(maskUserID_);
  maskAccountID_ = Make<JBAWndCheckBoxMN>(*this);
  maskAccountID_->JBAWndCheckBox(pde::Outlet<Button>(&document, "jbaWndAcntFrmtCbox"), &jbaWndAcntFrmtCboxIniData,
                                 t.maskAccountIDCnstrn, t.maskAccountID, user);
  RunTimeAddNewControl(maskAccountID_);

  // The caller may pass no array. When it does, the user password view is appended before the
  // storage password view; the input window appends the same kinds of view in the opposite order.
  if (theqspControlIDArray) {
    theqspControlIDArray->push_back(userPassword->GetControlPtr());
    theqspControlIDArray->push_back(storagePassword->GetControlPtr());
  }
}

// Example: the shared window yields kCFPreferencesAnyUser, so its values are stored for all users,
// not only for the one running the dialog.
std::string_view JBAInfoWndMN::preferenceUser() const {
  return isAdminWindow() ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
}

// False when the panel context is missing or another window is in force, so each of the two
// settings windows can see that the other is the active one.
bool JBAInfoWndMN::isInForce() const {
  JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>();
  return panel && panel->getWindowInForce() == this;
}

// The return value is always 0. Without a native window nothing is shown.
int JBAInfoWndMN::ActivateWindow() {
  if (!windowRef) return 0;
  // On a later opening the pane is reset to its init data and control status before values are
  // loaded. On the first opening the window is only marked as activated.
  if (IsActived()) {
    ReInitializeUserPane();
    SetUIDataToIniData();
    ResetCurrentControlStatus();
  } else {
    ChangeActivedStatus();
  }
  // Remembered passwords are resolved before values are pushed to the UI, so the fields show them.
  ResolveRememberedPasswords();
  SetCurrentValueToUI();
  // The account mode's and the info-set mode's constraints.
  if (JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>()) {
    // Only the shared window reapplies the account-mode list's constraints, while the info-set
    // list's constraints are reapplied for both. Both run after the values are shown, so hide and
    // disable states match the current values.
    if (isAdminWindow() && panel->getjobAcctTypeListCtrlPtr())
      panel->getjobAcctTypeListCtrlPtr()->InitializeConstrains();
    if (panel->getjbaInfoSetListCtrlPtr()) panel->getjbaInfoSetListCtrlPtr()->InitializeConstrains();
  }
  // Blocks until the modal session for this window ends; the buttons' handlers are responsible for
  // ending it.
  platform::Application::shared().runModalForWindow(windowRef);
  return 0;
}

int JBAInfoWndMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                                   std::vector<std::string>* refused) {
  // The filter reads the keys of the account mode only: the other window's
  // identifiers and passwords do not travel with the job.
  if (!isInForce()) return 0;
  // Only the window in force reaches the base class, which writes its controls' values and may
  // fill the refused list.
  return PopupWinInPanelMNAccount::SetValueToTicket(settings, withParam, encryptArray, refused);
}

int JBAInfoWndMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  // As with the ticket, a window that is not in force adds no summary lines and returns 0.
  if (!isInForce()) return 0;
  return PopupWinInPanelMNAccount::GetSummaryText(dictionary, orderArray);
}

namespace {
// Reads the first 4 bytes of the control's data block as a 32-bit integer. memcpy makes no
// assumption about the block's alignment. A null control or a null block yields 0, so a missing
// control reads as off.
int DataValue(const BaseControlMNAccount* control) {
  if (!control) return 0;
  const void* block = const_cast<BaseControlMNAccount*>(control)->GetControlBlkPtr();
  if (!block) return 0;
  std::int32_t value = 0;
  std::memcpy(&value, block, sizeof value);
  return value;
}
}  // namespace

// Each getter treats any nonzero value as set. An unchecked box or an unselected radio (value 0)
// gives false.
bool JBAInfoWndMN::getbEnterUserDetails() const { return DataValue(inputRadio_) != 0; }
bool JBAInfoWndMN::getbDisplayPrevious() const { return DataValue(lastInput_) != 0; }
bool JBAInfoWndMN::getbHideUserID() const { return DataValue(maskUserID_) != 0; }
bool JBAInfoWndMN::getbHideAccountID() const { return DataValue(maskAccountID_) != 0; }
// Only a selection value of exactly 1 counts; 0 and 2 both give false.
bool JBAInfoWndMN::getbUseLoginNameSelect() const { return DataValue(sourceList_) == 1; }

// Passes when there is no typed user ID field or when the source list's value is 1. In every other
// case the typed field decides through its remembered-value check.
bool JBAInfoWndMN::CheckTypedUserIDForPrint() {
  if (!userID_ || getbUseLoginNameSelect()) return true;
  return userID_->CheckRememberedForPrint();
}

// ---- The input window ----------------------------------------------------------

void JBAInputWindowQR::JBAInputWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                                      ViewArray* theqspControlIDArray, CtrlIDList theWinDefaultArray) {
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  // Stored for SetControlDataToDefault and SetDefaultValueToPreference, which walk this list by
  // tag.
  jbainputwndDefaultArray = theWinDefaultArray;
  // Unlike the settings windows, the input window always reads and writes the current user's
  // preferences.
  const std::string_view user = kCFPreferencesCurrentUser;
  using platform::Button;
  using platform::TextField;

  auto caption = [&](const char* outlet, const char* title) {
    auto* control = Make<StaticTextEditControlMNAccount>(*this);
    control->CreateControl(pde::Outlet<TextField>(&document, outlet), nullptr, nullptr, nullptr, nullptr, nullptr,
                           title);
    RunTimeAddNewControl(control);
  };
  auto* ok = Make<JBAInputWndOKButtonMN>(*this);
  ok->CreateControl(pde::Outlet<Button>(&document, "jbaInputWndOKBtn"), "JBA Input OK Btn");
  RunTimeAddNewControl(ok);
  auto* cancel = Make<JBAInputWndCancelButtonMN>(*this);
  cancel->CreateControl(pde::Outlet<Button>(&document, "jbaInputWndCancelBtn"), "JBA Input CANCEL Btn");
  RunTimeAddNewControl(cancel);
  auto* help = Make<JBAWndHelpButtonMN>(*this);
  help->JBAWndHelpButton(pde::Outlet<Button>(&document, "jbaInputWndHelpBtn"), "EnterUD.htm");
  RunTimeAddNewControl(help);

  // Both radios join jbaInputWndRgrpCtrl. Each gets its own validate list and a distinct final
  // argument: 1 for the auth radio, 2 for the storage radio.
  authRadio_ = Make<JBAWndRadioButtonExtMN>(*this);
  authRadio_->JBAWndRadioButtonExt(pde::Outlet<Button>(&document, "jbaInputWndAuthRdio"), &jbaInputWndAuthRdioIniData,
                                   &jbaInputWndAuthRdioCnstrnInfoPtr, &jbaInputWndAuthRdioAcssInfo, user,
                                   jbaAuthRdioValidateArray, 1);
  RunTimeAddNewControl(authRadio_);
  jbaInputWndRgrpCtrl.RunTimeAddNewControl(authRadio_);
  storageRadio_ = Make<JBAWndRadioButtonExtMN>(*this);
  storageRadio_->JBAWndRadioButtonExt(pde::Outlet<Button>(&document, "jbaInputWndStrgRdio"),
                                      &jbaInputWndStrgRdioIniData, &jbaInputWndStrgRdioCnstrnInfoPtr,
                                      &jbaInputWndStrgRdioAcssInfo, user, jbaStrgRdioValidateArray, 2);
  RunTimeAddNewControl(storageRadio_);
  jbaInputWndRgrpCtrl.RunTimeAddNewControl(storageRadio_);

  caption("jbaInputWndUserIDTTText", "User ID text");
  // The user ID, account ID and storage ID each have a plain and a masked twin, both registered.
  // SycnContents copies text from the twin in use to the other one.
  auto* userID = Make<JBAInputWndTextEditCtrlExtMN>(*this);
  userID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndUserIDEtxt"), &jbaWndUserIDEtxtIniData,
                             nullptr, &jbaInputWndUserIDAcssInfo, user, &jbaWndUserIDEtxtFltrData, "User ID", false);
  RunTimeAddNewControl(userID);
  auto* userIDMasked = Make<JBAInputWndTextEditCtrlExtMN>(*this);
  userIDMasked->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndUserID2Etxt"),
                                   &jbaWndUserIDEtxtIniData, nullptr, &jbaInputWndUserID2AcssInfo, user,
                                   &jbaInputWndUserID2EtxtFltrData, "User ID", false);
  RunTimeAddNewControl(userIDMasked);
  caption("jbaInputWndUserIDPwTTText", "User ID Password text");
  auto* userPassword = Make<JBAInputWndTextEditCtrlMN>(*this);
  userPassword->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndUserIDPwEtxt"),
                                   &jbaWndUserIDPwEtxtIniData, nullptr, &jbaInputWndUserIDPwAcssInfo, user,
                                   &jbaWndUserIDPwEtxtFltrData, "User ID Password", true);
  RunTimeAddNewControl(userPassword);

  caption("jbaInputWndAcntIDTTText", "Account ID text");
  auto* accountID = Make<JBAInputWndTextEditCtrlMN>(*this);
  accountID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndAcntIDEtxt"), &jbaWndAcntIDEtxtIniData,
                                nullptr, &jbaInputWndAcntIDAcssInfo, user, &jbaWndAcntIDEtxtFltrData, "Account ID",
                                false);
  RunTimeAddNewControl(accountID);
  auto* accountIDMasked = Make<JBAInputWndTextEditCtrlMN>(*this);
  accountIDMasked->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndAcntID2Etxt"),
                                      &jbaWndAcntIDEtxtIniData, nullptr, &jbaInputWndAcntID2AcssInfo, user,
                                      &jbaInputWndAcntID2EtxtFltrData, "Account ID", false);
  RunTimeAddNewControl(accountIDMasked);

  caption("jbaInputWndStrgIDTTText", "Billing ID text");
  auto* storageID = Make<JBAInputWndStrgIDTextEditCtrlExtMN>(*this);
  storageID->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndStrgIDEtxt"), nullptr, nullptr,
                                &jbaInputWndStrgIDAcssInfo, user, nullptr, "Billing ID", false);
  RunTimeAddNewControl(storageID);
  auto* storageIDMasked = Make<JBAInputWndStrgIDTextEditCtrlExtMN>(*this);
  storageIDMasked->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndStrgID2Etxt"), nullptr, nullptr,
                                      &jbaInputWndStrgID2AcssInfo, user, nullptr, "Billing ID", false);
  RunTimeAddNewControl(storageIDMasked);
  caption("jbaInputWndStrgIDPwTTText", "Billing ID Password text");
  auto* storagePassword = Make<JBAInputWndStrgTextEditCtrlPwdMN>(*this);
  storagePassword->JBAWndTextEditCtrl(pde::Outlet<TextField>(&document, "jbaInputWndStrgIDPwEtxt"),
                                      &jbaWndStrgIDPwEtxtIniData, nullptr, &jbaInputWndStrgIDPwAcssInfo, user,
                                      &jbaWndStrgIDPwEtxtFltrData, "Billing ID Password", false);
  storagePassword->SetPPDKey(kMinDigitPasscodeKey);
  RunTimeAddNewControl(storagePassword);

  // Uses the panel's info-set mode init data with the input window's own constraint table and no
  // access info. CopyPanelMode later gives it the panel's current mode.
  infoSetList_ = Make<JBAInputWndInfoSetListCtrlMN>(*this);
  infoSetList_->CreateControl(pde::Outlet<platform::PopUpButton>(&document, "jbaInputWndInfoSetList"),
                              &jbaMngSetInfoModeIDLboxIniData, &jbaInfoSettingLboxInputWndCnstrnInfoPtr, nullptr, user);
  RunTimeAddNewControl(infoSetList_);

  if (theqspControlIDArray) {
    theqspControlIDArray->push_back(storagePassword->GetControlPtr());
    theqspControlIDArray->push_back(userPassword->GetControlPtr());
  }
}

namespace {
// GetPanelControl takes a tag by pointer, so the tags used by the getters are held in named
// constants whose addresses can be passed.
const CtrlID kUserIDTag = InputTags::kUserID, kUserIDMaskedTag = InputTags::kUserIDMasked,
             kUserPasswordTag = InputTags::kUserPassword, kStorageIDTag = InputTags::kStorageID,
             kStoragePasswordTag = InputTags::kStoragePassword;
}  // namespace

// Each getter looks its control up by tag and returns null if no control with that tag is
// registered.
BaseControlMNAccount* JBAInputWindowQR::getUserIDPtr() const { return GetPanelControl(&kUserIDTag); }
BaseControlMNAccount* JBAInputWindowQR::getUserIDPWPtr() const { return GetPanelControl(&kUserPasswordTag); }
BaseControlMNAccount* JBAInputWindowQR::getStrgIDPtr() const { return GetPanelControl(&kStorageIDTag); }
BaseControlMNAccount* JBAInputWindowQR::getStrgIDPWPtr() const { return GetPanelControl(&kStoragePasswordTag); }

void JBAInputWindowQR::PrepareControls() {
  // Every opening starts from clean counters, the first one too: the
  // settings windows' mask check boxes hide and show this window's fields
  // whenever they change, also while this window is closed.
  ReInitializeUserPane();
  SetUIDataToIniData();
  ResetCurrentControlStatus();
  ChangeActivedStatus();
  // The last-input check box of the settings window in force is reinitialized before remembered
  // passwords and values are loaded, so those steps see its current state.
  InitializePaneCtrlData();
  ResolveRememberedPasswords();
  SetCurrentValueToUI();
  // Constraints come last, once values are shown, so hide and disable states follow the values
  // just loaded.
  InitializePaneConstrains();
}

// Always returns 0. Without a native window nothing is prepared or shown.
int JBAInputWindowQR::Present() {
  if (!windowRef) return 0;
  PrepareControls();
  platform::Application::shared().runModalForWindow(windowRef);
  return 0;
}

// Runs the same preparation as Present but takes the UI values into the controls without showing
// the window modally.
void JBAInputWindowQR::SimulateWindow() {
  PrepareControls();
  SetValueFromUIToControl();
}

// Returns true when the list is empty or every listed control reset. After the first failure,
// lookups stop and later controls keep their values. Tags with no control are skipped and do not
// count as failures.
bool JBAInputWindowQR::SetControlDataToDefault() {
  bool all = true;
  ForEachControlID(jbainputwndDefaultArray, [&](const CtrlID* id) {
    BaseControlMNAccount* control = all ? GetPanelControl(id) : nullptr;
    if (control && !control->SetControlValueToDefault()) all = false;
  });
  return all;
}

// Unlike SetControlDataToDefault, every listed control is tried, and each result is ignored.
void JBAInputWindowQR::SetDefaultValueToPreference() {
  ForEachControlID(jbainputwndDefaultArray, [&](const CtrlID* id) {
    // A value that could not be kept or removed is asked again next time.
    if (BaseControlMNAccount* control = GetPanelControl(id)) (void)control->SetValueToPreference();
  });
}

// Does nothing when there is no panel or no settings window in force.
void JBAInputWindowQR::InitializePaneCtrlData() {
  JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>();
  JBAInfoWndMN* window = panel ? panel->getWindowInForce() : nullptr;
  if (window && window->getjbaWndLastInputCboxCtrl()) window->getjbaWndLastInputCboxCtrl()->InitializeCtrlData();
}

// Copies from the twin that is shown to the hidden one. Example: when the user ID is masked and
// "abc" was typed in kUserIDMasked, "abc" is set into kUserID. The storage ID follows the user ID
// mask, not one of its own. A source without a view is skipped.
void JBAInputWindowQR::SycnContents() {
  JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>();
  JBAInfoWndMN* window = panel ? panel->getWindowInForce() : nullptr;
  if (!window) return;
  auto give = [&](CtrlID from, CtrlID to) {
    BaseControlMNAccount* source = GetPanelControl(&from);
    BaseControlMNAccount* target = GetPanelControl(&to);
    if (!source || !target || !source->GetControlPtr()) return;
    const std::string text = source->GetControlPtr()->stringValue();
    target->SetExternalValueToUI(text.c_str(), static_cast<std::uint32_t>(text.size()));
  };
  using I = InputTags;
  if (window->getbHideUserID()) {
    give(I::kUserIDMasked, I::kUserID);
    give(I::kStorageIDMasked, I::kStorageID);
  } else {
    give(I::kUserID, I::kUserIDMasked);
    give(I::kStorageID, I::kStorageIDMasked);
  }
  if (window->getbHideAccountID()) {
    give(I::kAccountIDMasked, I::kAccountID);
  } else {
    give(I::kAccountID, I::kAccountIDMasked);
  }
}

// The mask boxes of the window in force apply their constraints to this window's twins first. Key
// views are chained last, once the hidden states are settled.
void JBAInputWindowQR::InitializePaneConstrains() {
  JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>();
  JBAInfoWndMN* window = panel ? panel->getWindowInForce() : nullptr;
  if (window) {
    if (window->getjbaWndUserFrmtCboxCtrl()) window->getjbaWndUserFrmtCboxCtrl()->InitializeConstrains();
    if (window->getjbaWndAcntFrmtCboxCtrl()) window->getjbaWndAcntFrmtCboxCtrl()->InitializeConstrains();
  }
  if (infoSetList_) infoSetList_->CopyPanelMode();
  ChainKeyViews();
}

void JBAInputWindowQR::ChainKeyViews() {
  // The keyboard goes through the shown controls in this order, the
  // masked or plain twin of each field as the window shows it.
  using I = InputTags;
  // Each plain field and its masked twin sit next to each other, so whichever twin is shown keeps
  // its place in the tab order.
  static constexpr CtrlID kOrder[] = {
      I::kAuthRadio, I::kStorageRadio,    I::kUserID,    I::kUserIDMasked,    I::kUserPassword,
      I::kAccountID, I::kAccountIDMasked, I::kStorageID, I::kStorageIDMasked, I::kStoragePassword,
      I::kOK,        I::kCancel,          I::kHelp};
  std::vector<platform::View*> shown;
  for (const CtrlID& tag : kOrder) {
    BaseControlMNAccount* control = GetPanelControl(&tag);
    platform::Control* view = control ? control->GetControlPtr() : nullptr;
    if (view && !view->isHidden()) shown.push_back(view);
  }
  // Links the shown views in a ring. Example: with A, B and C shown, A goes to B, B to C and C
  // back to A. A single view links to itself, and with none shown the loop does not run, so the
  // modulo never divides by zero.
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setNextKeyView(shown[(i + 1) % shown.size()]);
}

int JBAInputWindowQR::SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                                       std::vector<std::string>* refused) {
  JBAPanelContext* panel = GetPanelContextAs<JBAPanelContext>();
  // Writes only when the panel reports the input window visible or the info-set mode is
  // kInfoSetModeHidden. Example: mode 8 with the window never shown still writes; mode 3 with the
  // window not visible writes nothing and returns 0.
  if (!panel || (!panel->getbInputWndVisible() && panel->getInfoSetMode() != kInfoSetModeHidden)) return 0;
  return PopupWinInPanelMNAccount::SetValueToTicket(settings, withParam, encryptArray, refused);
}

}  // namespace jba
