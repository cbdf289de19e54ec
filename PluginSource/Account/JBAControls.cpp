// The accounting family of controls.
#include "JBAControls.h"

#include <cstring>

#include "Bundle/Bundle.h"
#include "Bundle/TextArguments.h"
#include "Credentials/CredentialStore.h"
#include "JBAPanelContext.h"
#include "JBAWindows.h"
#include "PPDHelpers.h"
#include "PlugInBundle.h"
#include "PlugInTextFunctions.h"
#include "Preferences/Preferences.h"
#include "System/SystemInfo.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Button.h"
#include "Toolkit/Image.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "UserGroups.h"
#include "Utf.h"

namespace jba {
namespace {

// Sent in place of a name when the mode fixes or hides the ID or the login name is unusable;
// copied together with its terminating null.
constexpr char kUnknownUser[] = "UnknownUser";
constexpr char kHelpBookKey[] = "Help Viewer Title for Job Accounting";
// The longest storage password StoragePasswordAcceptable lets through, counted by GetStringLength
// over the UTF-16 form.
constexpr int kStoragePasswordMaximum = 12;
// One half-width middle dot per width unit of a password in the summary.
constexpr char kSummaryMask[] = "\xEF\xBD\xA5";

// The help page prefixes by nominal page name.
struct HelpString {
  const char* prefix;
  const char* nominal;
};
// The help button matches its nominal page against the second column and builds the real page from
// the first: nominal "EnterUD.htm" with help part "X" from the PPD gives "EnterUD_X.htm".
constexpr HelpString JBAHelpString[] = {
    {"JBA_", "JBA.htm"}, {"DetailedUS_", "DetailedUS.htm"}, {"EnterUD_", "EnterUD.htm"}};

// Looks the key up in the parent panel's bundle and the control's table; without a panel or a
// translation it answers kNoTranslation.
std::string Localized(const BaseControlMNAccount& control, const char* key) {
  const BasePrintPanelMNAccount* panel = control.GetParenetPanel();
  const platform::Bundle* bundle = panel ? panel->GetPDEBundleRef() : nullptr;
  return LocalizedText(bundle, key, control.GetLocalizeTableName()).value_or(kNoTranslation);
}

void AddSummary(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray, const std::string& title,
                const std::string& value) {
  if (!dictionary || !orderArray) return;
  // The dictionary maps title to value and the array keeps titles in the order added; a repeated
  // title overwrites its value but is listed a second time.
  dictionary->insert_or_assign(title, platform::PlistValue(value));
  orderArray->push_back(platform::PlistValue(title));
}

// The settings window in force, as its controls see it.
JBAInfoWndMN* WindowInForce(const BaseControlMNAccount& control) {
  JBAPanelContext* panel = PanelOf(control);
  // Null when the control's panel context is not a JBAPanelContext or no settings window is in
  // force.
  return panel ? panel->getWindowInForce() : nullptr;
}

bool EntersDetailsAtPrintTime(const BaseControlMNAccount& control) {
  JBAInfoWndMN* window = WindowInForce(control);
  // True only when a settings window is in force and it asks for details at print time; the
  // summaries use it to choose which controls report.
  return window && window->getbEnterUserDetails();
}

// The alert of the storage password: the message with "[n]" replaced by
// the smallest length.
void ShowMinimumAlert(const BaseControlMNAccount& control, const char* key, int minimum) {
  const BasePrintPanelMNAccount* panel = control.GetParenetPanel();
  const platform::Bundle* bundle = panel ? panel->GetPDEBundleRef() : nullptr;
  if (!bundle) return;
  const auto& table = control.GetLocalizeTableName();
  platform::Alert alert;
  // The icon is read from AlertIcon.png in the bundle's resource folder.
  alert.setIcon(platform::Image::initWithContentsOfFile(bundle->resourcePath().string() + "/AlertIcon.png"));
  alert.setMessageText("");
  // With minimum 4, the "[n]" in the message becomes "4"; only the first marker is replaced.
  alert.setInformativeText(
      platform::ReplaceFirstMarker(*LocalizedText(bundle, key, table), "[n]", std::to_string(minimum)));
  alert.addButtonWithTitle(*LocalizedText(bundle, "Alert OK Btn", table));
  alert.setAlertStyle(platform::AlertStyle::Warning);
  alert.runModal();
  // After the modal alert the focus goes back to the refused field so the user can correct it;
  // whether the focus was taken is ignored.
  if (platform::Control* view = control.GetControlPtr()) (void)view->becomeFirstResponder();
}

// The storage password's refusal: too long, shorter than the minimum, or a
// character that is not a digit.
bool StoragePasswordAcceptable(std::string_view text, int minimum) {
  const auto wide = Utf8ToUtf16(text);
  // Text that is not valid UTF-8 is refused outright.
  if (!wide) return false;
  const int length = GetStringLength(*wide);
  // With minimum 4, "123" is too short, "1234" passes and thirteen digits are too long; a minimum
  // of 0 lets empty text through, as the digit loop then has nothing to refuse.
  if (length > kStoragePasswordMaximum || length < minimum) return false;
  for (char16_t c : *wide) {
    // Only ASCII 0 to 9 pass; signs, spaces and any other character are refused.
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

int MinimumFromPPD(ppd_file_t* ppd, const char* key) {
  if (!ppd || !key) return 0;
  const int minimum = GetPWMiniIntValueFromPPD(ppd, key);
  // A missing or negative value from the PPD becomes 0, which sets no lower bound.
  return minimum > 0 ? minimum : 0;
}

}  // namespace

JBAPanelContext* PanelOf(const BaseControlMNAccount& control) { return control.GetPanelContextAs<JBAPanelContext>(); }

BaseControlMNAccount* FindJBAControl(const BaseControlMNAccount& from, const CtrlID* id) {
  // Controls of the main panel are found through its context; for a control outside one, the
  // lookup falls back to the parent panel's own list.
  if (JBAPanelContext* panel = PanelOf(from)) return panel->FindControl(id);
  const BasePrintPanelMNAccount* parent = from.GetParenetPanel();
  return parent ? parent->GetPanelControl(id) : nullptr;
}

bool IntegerInRange(const void* block, int minimum, int maximum) {
  if (!block) return false;
  std::int32_t value = 0;
  // Reads the first four bytes of the untyped block as a native int32; memcpy needs no alignment
  // of the block.
  std::memcpy(&value, block, sizeof value);
  // A null block answers false, so a missing value counts as out of range.
  return value >= minimum && value <= maximum;
}

// ---- The panel ----------------------------------------------------------------

void JBAListCtrlMN::CJBAListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                                 const CtrlConstrainInfo* theConstrainArray, const CtrlAccessInfo* theAccessInfo,
                                 CtrlIDList theConstriansArray, const char* theSummaryRef,
                                 std::string_view usernamein) {
  CreateControl(view, theIniDataBlock, theConstrainArray, theAccessInfo, usernamein);
  adminConstrains_ = theConstriansArray;
  summaryRef_ = theSummaryRef;
  // Until a selection changes it, the summary names the item at index 1.
  whichPreferenceKey = 1;
}

void JBAListCtrlMN::DisableForOrdinaryUsers() {
  // Ordinary users can see the choice but not change it; a control that is already disabled is
  // left as it is.
  if (ControlPtr && ControlPtr->isEnabled() && !IsUserAdmin()) ControlPtr->setEnabled(false);
}

bool JBAListCtrlMN::UIEventHandler() {
  const int selected = GetCurrentControlArrayNumber();
  // Acts only on a real change: the stored value is 1-based, so index 0 matches value 1; choosing
  // the shown item again skips the base handler but still re-disables.
  if (ctrlUIDataBlkPtr && selected >= 0 && selected + 1 != ctrlUIDataBlkPtr.intValue()) {
    whichPreferenceKey = static_cast<std::uint32_t>(selected);
    PopupControlMNAccount::UIEventHandler();
  }
  DisableForOrdinaryUsers();
  return true;
}

bool JBAListCtrlMN::SimulationUIEventHandler() {
  const int selected = GetCurrentControlArrayNumber();
  // Unlike the user handler, the base simulation handler runs even when the selection did not
  // change.
  if (selected >= 0) whichPreferenceKey = static_cast<std::uint32_t>(selected);
  PopupControlMNAccount::SimulationUIEventHandler();
  DisableForOrdinaryUsers();
  return true;
}

bool JBAListCtrlMN::GetValueFromPreference() {
  // A stored value outside 1 to 2 makes the read answer false even when the base read succeeded.
  return PopupControlMNAccount::GetValueFromPreference() && IntegerInRange(ctrlDataBlkPtr.get(), 1, 2);
}

void JBAListCtrlMN::InitializeConstrains() {
  // Admins keep every control enabled; for other users, item index 0 disables each control in the
  // admin constraint list.
  if (IsUserAdmin() || GetCurrentControlArrayNumber() != 0) return;
  ForEachControlID(adminConstrains_, [&](const CtrlID* id) {
    if (BaseControlMNAccount* control = FindJBAControl(*this, id)) control->Disable();
  });
}

int JBAListCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!listctrlIniDataPtr || !summaryRef_) return 0;
  const char* const* items = listctrlIniDataPtr->itemKeys;
  std::uint32_t count = 0;
  while (items && items[count]) ++count;
  if (whichPreferenceKey >= count) return 0;
  AddSummary(dictionary, orderArray, Localized(*this, summaryRef_), Localized(*this, items[whichPreferenceKey]));
  return 0;
}

void JBAInfoListCtrlMN::JBAInfoListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                                        const CtrlConstrainInfo* theConstrainArray, const CtrlAccessInfo* theAccessInfo,
                                        const char*, std::string_view usernamein) {
  CreateControl(view, theIniDataBlock, theConstrainArray, theAccessInfo, usernamein);
}

int JBAInfoListCtrlMN::DoSelfUpdate() {
  // Each self update hides the pop-up again, whatever showed it before.
  if (ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

bool JBAInfoListCtrlMN::SimulationUIEventHandler() {
  PopupControlMNAccount::SimulationUIEventHandler();
  if (ControlPtr && ControlPtr->isEnabled() && !IsUserAdmin()) ControlPtr->setEnabled(false);
  return true;
}

bool JBAInfoListCtrlMN::GetValueFromPreference() {
  // Here the stored value must lie in 1 to 3.
  return PopupControlMNAccount::GetValueFromPreference() && IntegerInRange(ctrlDataBlkPtr.get(), 1, 3);
}

void JBAInfoSetListCtrlMN::JBAInfoSetListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                                              const CtrlConstrainInfo* theConstrainArray,
                                              const CtrlAccessInfo* theAccessInfo,
                                              const PerValueTable* thePanelConstrainArrayUser,
                                              const PerValueTable* thePanelConstrainArrayAdmin,
                                              std::string_view usernamein) {
  CreateControl(view, theIniDataBlock, theConstrainArray, theAccessInfo, usernamein);
  // Both tables are kept for InitializeConstrains, which picks one by account mode.
  userTable_ = thePanelConstrainArrayUser;
  adminTable_ = thePanelConstrainArrayAdmin;
}

int JBAInfoSetListCtrlMN::Update() {
  JBAPanelContext* panel = PanelOf(*this);
  // Nothing happens without the info list or when the customize-user prompt is absent.
  if (!panel || !panel->getjbaInfoListCtrlPtr() || !panel->checkIsCostomizeUserPromptExist()) return 0;
  // The mode follows the info list's selection.
  int mode = 1;
  // The list index is 0-based and the constants 1-based, so index 0 is compared as 1; a fixed user
  // ID selects mode 5, a fixed billing ID mode 9, anything else mode 1.
  switch (panel->getjbaInfoListCtrlPtr()->GetCurrentControlArrayNumber() + 1) {
    case kInfoUserIDFixed:
      mode = 5;
      break;
    case kInfoBillingIDFixed:
      mode = 9;
      break;
    default:
      mode = 1;
  }
  BaseControlMNAccount* modeList = panel->getjobAcctTypeListCtrlPtr();
  BaseControlMNAccount* detail = panel->getjbaInfoWndPushCtrlPtr();
  if (modeList && detail && modeList->GetControlPtr() && detail->GetControlPtr()) {
    platform::Control* views[] = {modeList->GetControlPtr(), detail->GetControlPtr()};
    for (platform::Control* view : views) {
      // In the hidden mode both controls are disabled; otherwise only an admin gets them enabled
      // again, and an ordinary user's controls stay as they were.
      if (mode == kInfoSetModeHidden) {
        if (view->isEnabled()) view->setEnabled(false);
      } else if (IsUserAdmin() && !view->isEnabled()) {
        view->setEnabled(true);
      }
    }
  }
  // Modes are 1-based and items 0-based: mode 5 selects item index 4.
  if (auto* popUp = dynamic_cast<platform::PopUpButton*>(ControlPtr)) popUp->selectItemAtIndex(mode - 1);
  return 0;
}

int JBAInfoSetListCtrlMN::DoSelfUpdate() {
  if (ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

void JBAInfoSetListCtrlMN::InitializeConstrains() {
  JBAPanelContext* panel = PanelOf(*this);
  if (!panel || !panel->checkIsCostomizeUserPromptExist()) return;
  const int mode = panel->getInfoSetMode();
  // A mode below 1 means none is set; mode 3 uses row 2 of the chosen table, and an account mode
  // other than per-user or shared disables nothing.
  if (mode < 1) return;
  const PerValueTable* table = panel->getAccountMode() == kAccountModePerUser  ? userTable_
                               : panel->getAccountMode() == kAccountModeShared ? adminTable_
                                                                               : nullptr;
  if (!table) return;
  ForEachControlID(table->listFor(mode - 1), [&](const CtrlID* id) {
    if (BaseControlMNAccount* control = FindJBAControl(*this, id)) control->Disable();
  });
}

void JBAInfoSettingStaticTextCtrlMN::JBAInfoSettingStaticTextCtrl(platform::Control* view, const char* withTitle) {
  CreateControl(view, nullptr, nullptr, nullptr, nullptr, nullptr, withTitle);
}

int JBAInfoSettingStaticTextCtrlMN::DoSelfUpdate() {
  if (ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

bool JBADetailSettingButMN::UIEventHandler() {
  JBAPanelContext* panel = PanelOf(*this);
  if (!panel) return true;
  // Opens whichever settings window is in force; with none the click does nothing.
  if (JBAInfoWndMN* window = panel->getWindowInForce()) window->ActivateWindow();
  return true;
}

void JBAWndHelpButtonMN::JBAWndHelpButton(platform::Control* view, const char* HelpFileName) {
  CreateControl(view);
  // Only the pointer is kept, so the nominal page name must outlive the button.
  nominal_ = HelpFileName;
}

bool JBAWndHelpButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMNAccount::InitializeCtrl(bundle, ppd);
  // The page is cleared on each initialization so a new PPD never keeps the old page.
  page_.clear();
  if (!ppd || !nominal_) return true;
  // The keyword is adjusted for the PPD's type before the lookup.
  const std::string attribute = FixPPDKeywordAccordingToType(ppd, kAccountingAttribute);
  const ppd_attr_t* value = ppdFindAttr(ppd, attribute.c_str(), nullptr);
  if (!value || !value->value) return true;
  for (const HelpString& help : JBAHelpString) {
    // A nominal name not in the table leaves page_ empty, and a click then shows nothing.
    if (std::strcmp(help.nominal, nominal_) == 0) {
      page_ = std::string(help.prefix) + GetAppResourceName(value->value, 1) + ".htm";
      break;
    }
  }
  return true;
}

bool JBAWndHelpButtonMN::UIEventHandler() {
  const BasePrintPanelMNAccount* panel = GetParenetPanel();
  // A page that cannot be shown leaves the dialog as it is.
  if (panel && !page_.empty()) (void)GotoHelpPage(panel->GetPDEBundleRef(), page_, "", kHelpBookKey);
  return true;
}

// ---- Text fields ----------------------------------------------------------------

void JBAWndTextEditCtrlMN::JBAWndTextEditCtrl(platform::Control* view, const TextEditIniData* IniData,
                                              const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                              std::string_view usernamein, const TextEditFilterData* FilterData,
                                              const char* TitleTextRef, bool IsCanSpace) {
  // Copied into a std::string because a string_view need not end in a null and the base takes a C
  // string.
  const std::string user(usernamein);
  CreateControl(view, IniData, Constrain, AccessInfo, user.c_str(), FilterData);
  titletextRef = TitleTextRef;
  bCanAllSpace = IsCanSpace;
}

// Hidden either by the control's hide count or directly on its view.
bool JBAWndTextEditCtrlMN::IsHidden() const { return ctrlHideCount > 0 || (ControlPtr && ControlPtr->isHidden()); }

// Answers the message key of a refusal, or null to accept; the checks run as bad UTF-8, empty, all
// spaces, length bounds, filter. Without ini data every text passes.
const char* JBAWndTextEditCtrlMN::RefusalOf(std::string_view text) const {
  if (!textEditIniDataPtr) return nullptr;
  // Without filter data the message is an empty key, still non-null, so refused text is still
  // refused.
  const char* message = textEditFilterDataPtr ? textEditFilterDataPtr->errorMessageKey : "";
  const auto wide = Utf8ToUtf16(text);
  if (!wide) return message;
  const auto length = static_cast<std::uint32_t>(GetStringLength(*wide));
  // Empty text is refused only when this control checks empties and needs at least one character;
  // minLength 0 accepts it.
  if (length == 0) return EmptyIsChecked() && textEditIniDataPtr->minLength > 0 ? message : nullptr;
  if (!bCanAllSpace && IsAllSpace(*wide)) return message;
  // With minLength 2 and maxLength 8, "a" and "abcdefghi" are refused while "ab" passes.
  if (length < textEditIniDataPtr->minLength || length > textEditIniDataPtr->maxLength) return message;
  // validateInput answers 1 for text the filters accept; any other answer refuses.
  if (textEditFilterDataPtr && validateInput(*wide, &textEditFilterDataPtr->filters) != 1) return message;
  return nullptr;
}

// The message key goes unused; ShowErrMsg decides what the user sees, and the storage password
// fields override it.
void JBAWndTextEditCtrlMN::Refuse(const char*) { ShowErrMsg(); }

bool JBAWndTextEditCtrlMN::CheckShownValue() {
  if (const char* message = RefusalOf(ctrlUIDataBlkPtr.text())) {
    Refuse(message);
    return false;
  }
  return true;
}

bool JBAWndTextEditCtrlMN::InvalidateData() {
  // A hidden field is not checked: its UI value is read back and accepted.
  if (IsHidden()) {
    GetValueFromUI();
    return true;
  }
  // A disabled field is accepted as it stands.
  if (IsDisabled()) return true;
  return CheckShownValue();
}

bool JBAWndTextEditCtrlMN::SetValueToPreference() {
  // A hidden field writes nothing, so what was stored before stays.
  if (IsHidden()) return true;
  return TextEditCtrlMNAccount::SetValueToPreference();
}

bool JBAWndTextEditCtrlMN::GetValueFromPreference() {
  if (!TextEditCtrlMNAccount::GetValueFromPreference()) return false;
  // Only values read through a preference key are checked.
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->preferenceKey) return true;
  // A damaged or edited preference must not reach the printer unchecked.
  if (RefusalOf(ctrlDataBlkPtr.text())) {
    // The refused value is zeroed, not just dropped, and its size reset, so it is neither shown
    // nor sent.
    ctrlDataBlkPtr.zero();
    ctrlDataSize = 0;
    return false;
  }
  return true;
}

bool JBAWndTextEditCtrlMN::TakeRememberedText(const char* text) {
  if (!TextEditCtrlMNAccount::TakeRememberedText(text)) return false;
  // A remembered password is checked as typed input is.
  if (RefusalOf(ctrlDataBlkPtr.text())) {
    ctrlDataBlkPtr.zero();
    ctrlDataSize = 0;
    return false;
  }
  return true;
}

int JBAWndTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  // Skipped when hidden, without a title, when details are entered at print time, or with no data.
  if (IsHidden() || !titletextRef || EntersDetailsAtPrintTime(*this) || !ctrlDataBlkPtr) return 0;
  // A password kept elsewhere is fetched first so the mask has the right width.
  if (NeedsRememberedValueForJob()) ResolveRememberedPassword();
  std::string value(ctrlDataBlkPtr.text());
  if (IsPasswordControl()) {
    // One mask unit per unit GetUTF8StringLength counts; the clear text is wiped from the local
    // copy before the mask replaces it.
    const int width = GetUTF8StringLength(value);
    std::string masked;
    for (int i = 0; i < width; ++i) masked += kSummaryMask;
    platform::WipeSecret(value);
    value = masked;
  }
  AddSummary(dictionary, orderArray, Localized(*this, titletextRef), value);
  return 0;
}

bool JBAWndUserIDTextEditCtrlMN::ConvertToTickectData(TicketBuffer& buffer) {
  JBAPanelContext* panel = PanelOf(*this);
  // With a fixed billing ID or the hidden info mode, the ticket carries the placeholder name
  // instead of what was typed.
  if (panel && (panel->isBillingIDFixed() || panel->getInfoSetMode() == kInfoSetModeHidden)) {
    buffer.fill('\0');
    // sizeof includes the terminator, and the buffer was zero-filled first, so everything after
    // the name stays zero.
    std::memcpy(buffer.data(), kUnknownUser, sizeof kUnknownUser);
    return true;
  }
  return JBAWndTextEditCtrlMN::ConvertToTickectData(buffer);
}

bool JBAWndUserIDTextEditCtrlMN::CheckRememberedForPrint() {
  // A remembered ID is checked like typed input before printing and refused with the same message.
  const char* message = RefusalOf(ctrlDataBlkPtr.text());
  if (!message) return true;
  Refuse(message);
  return false;
}

int JBAWndUserIDTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary,
                                               platform::PlistArray* orderArray) {
  JBAInfoWndMN* window = dynamic_cast<JBAInfoWndMN*>(GetParenetPanel());
  // Reports only when details are not asked at print time and the login name is not the chosen
  // source; the login field covers the opposite case.
  if (!window || window->getbEnterUserDetails() || window->getbUseLoginNameSelect() || !ctrlDataBlkPtr) return 0;
  AddSummary(dictionary, orderArray, Localized(*this, titletextRef), std::string(ctrlDataBlkPtr.text()));
  return 0;
}

std::string JBAWndLoginTECtrlMN::LoginNameFor(const std::string& login, const TextEditFilterData* filter,
                                              std::uint32_t maxLength) {
  // Cut at a character boundary: a name cut inside a character would not
  // be UTF-8 and could not be sent.
  const std::string cut(CutUtf8AtCharacter(login, maxLength));
  const auto wide = Utf8ToUtf16(login);
  // An empty login, one that is not UTF-8, or one the filter refuses becomes the placeholder.
  if (login.empty() || !wide || (filter && validateInput(*wide, &filter->filters) != 1)) return kUnknownUser;
  return cut;
}

void JBAWndLoginTECtrlMN::JBAWndLoginTECtrl(platform::Control* view, const TextEditIniData* IniData,
                                            const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                            std::string_view usernamein, const TextEditFilterData* FilterData,
                                            const char* TitleTextRef, bool IsCanSpace) {
  // The ini data is copied so the login name can go into its buffers without changing the table
  // passed in.
  if (IniData) loginIniData_ = *IniData;
  const std::string name = LoginNameFor(platform::LoginName(), FilterData, loginIniData_.maxLength);
  std::memset(loginIniData_.dataBuf, 0, sizeof loginIniData_.dataBuf);
  std::memset(loginIniData_.defaultData, 0, sizeof loginIniData_.defaultData);
  // At most one byte less than each buffer is copied, so after the memsets both stay
  // null-terminated.
  std::memcpy(loginIniData_.dataBuf, name.data(), std::min(name.size(), sizeof loginIniData_.dataBuf - 1));
  std::memcpy(loginIniData_.defaultData, name.data(), std::min(name.size(), sizeof loginIniData_.defaultData - 1));
  // The local copy is handed to the base and must live as long as the control; a null ini stays
  // null.
  JBAWndTextEditCtrl(view, IniData ? &loginIniData_ : nullptr, Constrain, AccessInfo, usernamein, FilterData,
                     TitleTextRef, IsCanSpace);
}

bool JBAWndLoginTECtrlMN::ConvertToTickectData(TicketBuffer& buffer) {
  JBAPanelContext* panel = PanelOf(*this);
  // Only a fixed billing ID replaces the login name here; unlike the user-ID field, the hidden
  // info mode does not.
  if (panel && panel->isBillingIDFixed()) {
    buffer.fill('\0');
    std::memcpy(buffer.data(), kUnknownUser, sizeof kUnknownUser);
    return true;
  }
  return JBAWndTextEditCtrlMN::ConvertToTickectData(buffer);
}

int JBAWndLoginTECtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  JBAInfoWndMN* window = dynamic_cast<JBAInfoWndMN*>(GetParenetPanel());
  if (!window || window->getbEnterUserDetails() || !window->getbUseLoginNameSelect() || !ctrlDataBlkPtr) return 0;
  AddSummary(dictionary, orderArray, Localized(*this, titletextRef), std::string(ctrlDataBlkPtr.text()));
  return 0;
}

bool JBAWndAcntTextEditCtrlMN::IsOutputNullToTicket() {
  JBAPanelContext* panel = PanelOf(*this);
  // Writes nothing to the ticket under the same conditions in which the user-ID field sends the
  // placeholder.
  return panel && (panel->isBillingIDFixed() || panel->getInfoSetMode() == kInfoSetModeHidden);
}

bool JBAWndTextEditCtrlExtPwdMN::IsOutputNullToTicket() {
  JBAPanelContext* panel = PanelOf(*this);
  return panel && (panel->isBillingIDFixed() || panel->getInfoSetMode() == kInfoSetModeHidden);
}

bool JBAWndStrgIDTextEditCtrlMN::InitializeCtrlFormat() {
  // The storage ID's own format and filter tables take the place of the base's before the base
  // sets up the format.
  textEditIniDataPtr = &jbaWndStrgIDEtxtIniData;
  textEditFilterDataPtr = &jbaWndStrgIDEtxtFltrData;
  return JBAWndTextEditCtrlMN::InitializeCtrlFormat();
}

bool JBAWndStrgIDTextEditCtrlMN::IsOutputNullToTicket() {
  JBAPanelContext* panel = PanelOf(*this);
  // The storage fields go out empty when the user ID is fixed, where the account fields depend on
  // the billing ID and info mode.
  return panel && panel->isUserIDFixed();
}

bool JBAWndStrgTextEditCtrlExtPwdMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Read on each initialization; 0 when the PPD gives none.
  iMinPasscode = MinimumFromPPD(ppd, kPPDMainKey);
  return JBAWndTextEditCtrlExtPwdMN::InitializeCtrl(bundle, ppd);
}

const char* JBAWndStrgTextEditCtrlExtPwdMN::RefusalOf(std::string_view text) const {
  // The storage rule takes the place of every general check: digits only, length from the minimum
  // to 12.
  return StoragePasswordAcceptable(text, iMinPasscode) ? nullptr : "Message60";
}

bool JBAWndStrgTextEditCtrlExtPwdMN::InvalidateData() {
  if (IsHidden() || IsDisabled()) return JBAWndTextEditCtrlMN::InvalidateData();
  // A shown, enabled field reads its UI first so the check sees what is on screen; hidden or
  // disabled fields follow the general rule above.
  GetValueFromUI();
  return CheckShownValue();
}

// Every refusal shows one alert that names the minimum length.
void JBAWndStrgTextEditCtrlExtPwdMN::ShowErrMsg() { ShowMinimumAlert(*this, "Message60", iMinPasscode); }

bool JBAWndStrgTextEditCtrlExtPwdMN::IsOutputNullToTicket() {
  JBAPanelContext* panel = PanelOf(*this);
  return panel && panel->isUserIDFixed();
}

int JBAWndStrgTextEditCtrlExtPwdMN::DoSelfUpdate() {
  // Self update, sent by the radio buttons after a change, pulls the field's text from its view.
  GetValueFromUI();
  return 0;
}

bool JBAInputWndTextEditCtrlMN::SetValueToPreference() {
  JBAInfoWndMN* window = WindowInForce(*this);
  // With remembering on, the value is stored as usual.
  if (window && window->getbDisplayPrevious()) return JBAWndTextEditCtrlMN::SetValueToPreference();
  // The last input is not remembered: nothing typed here is kept, and what
  // was kept before goes.
  const auto key = PreferenceKey();
  if (!key) return true;
  // A secret lives in the keyring rather than in preferences, so the kept password is overwritten
  // with an empty one.
  if (KeepsASecret()) {
    // Nothing was kept when remembering was off as the dialog opened (the
    // last print removed it): the keyring is not asked.
    if (rememberedState != Remembered::NotRead) {
      RememberPassword(*key, "", userNameinPreference,
                       GetParenetPanel() ? GetParenetPanel()->GetPDEBundleRef() : nullptr, LocalizeTableName);
    }
    return true;
  }
  // Sets the key to no value, then synchronizes; a failed removal answers false without
  // synchronizing.
  if (!platform::CFPreferencesSetValue(*key, std::nullopt, platform::kCFPreferencesAnyApplication, userNameinPreference,
                                       platform::kCFPreferencesCurrentHost)) {
    return false;
  }
  return platform::CFPreferencesSynchronize(platform::kCFPreferencesAnyApplication, userNameinPreference,
                                            platform::kCFPreferencesCurrentHost);
}

// Print-time input always goes to the ticket.
bool JBAInputWndTextEditCtrlMN::IsOutputNullToTicket() { return false; }

bool JBAInputWndTextEditCtrlExtMN::PreInvalidateData() {
  // Shown, enabled fields are checked here, ahead of the OK button's InvalidateData pass.
  if (IsHidden() || IsDisabled()) return true;
  return CheckShownValue();
}

bool JBAInputWndStrgIDTextEditCtrlExtMN::InitializeCtrlFormat() {
  textEditIniDataPtr = &jbaInputWndStrgIDEtxtIniData;
  textEditFilterDataPtr = &jbaInputWndStrgIDEtxtFltrData;
  // The storage ID in the input window uses its own tables, set before the base sets up the
  // format.
  return JBAInputWndTextEditCtrlExtMN::InitializeCtrlFormat();
}

bool JBAInputWndStrgTextEditCtrlPwdMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  iMinPasscode = MinimumFromPPD(ppd, kPPDMainKey);
  return JBAInputWndTextEditCtrlMN::InitializeCtrl(bundle, ppd);
}

const char* JBAInputWndStrgTextEditCtrlPwdMN::RefusalOf(std::string_view text) const {
  // The same digits-only rule as the settings window's storage password, with the minimum from
  // this field's PPD.
  return StoragePasswordAcceptable(text, iMinPasscode) ? nullptr : "Message60";
}

bool JBAInputWndStrgTextEditCtrlPwdMN::InvalidateData() {
  if (IsHidden() || IsDisabled()) return JBAWndTextEditCtrlMN::InvalidateData();
  // A shown, enabled field reads its UI first; hidden or disabled fields follow the general rule.
  GetValueFromUI();
  return CheckShownValue();
}

void JBAInputWndStrgTextEditCtrlPwdMN::ShowErrMsg() { ShowMinimumAlert(*this, "Message60", iMinPasscode); }

// ---- Radio buttons, lists and check boxes ----------------------------------------

void JBAWndRadioButtonMN::JBAWndRadioButton(platform::Control* view, const pde::RadioButtonIniData* IniData,
                                            const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                            std::string_view usernamein, CtrlIDList Validate) {
  RadioButton(view, IniData, Constrain, AccessInfo, usernamein);
  // The fields that must pass before this radio may change.
  validate_ = Validate;
}

bool JBAWndRadioButtonMN::ValidateList() {
  bool valid = true;
  ForEachControlID(validate_, [&](const CtrlID* id) {
    // Stops at the first refusal: later fields are neither read nor checked, so only one message
    // is shown.
    if (!valid) return;
    BaseControlMNAccount* control = GetParenetPanel() ? GetParenetPanel()->GetPanelControl(id) : nullptr;
    if (!control) return;
    // Each listed field reads its UI before the check, so the check sees unsaved typing.
    control->GetValueFromUI();
    valid = control->InvalidateData();
  });
  return valid;
}

bool JBAWndRadioButtonMN::UIEventHandler() {
  // A change is allowed only when the listed fields pass; otherwise the radio is set back to its
  // stored value and false answered.
  if (ControlPtr && ctrlUIDataBlkPtr && ControlPtr->intValue() != ctrlUIDataBlkPtr.intValue() && !ValidateList()) {
    ControlPtr->setIntValue(ctrlUIDataBlkPtr.intValue());
    return false;
  }
  RadioButtonMNAccount::UIEventHandler();
  // The self-update list: the storage password reads its field again.
  if (ctrlConstrainControlArray && GetParenetPanel()) {
    // Row 0 of the self-update table lists the controls told after each accepted click.
    ForEachControlID(ctrlConstrainControlArray->selfUpdateTable.listFor(0), [&](const CtrlID* id) {
      if (BaseControlMNAccount* control = GetParenetPanel()->GetPanelControl(id)) control->DoSelfUpdate();
    });
  }
  return true;
}

bool JBAWndRadioButtonMN::SimulationUIEventHandler() { return RadioButtonMNAccount::SimulationUIEventHandler(); }

bool JBAWndRadioButtonMN::GetValueFromPreference() {
  // A stored value outside 0 to 1 makes the read answer false.
  return RadioButtonMNAccount::GetValueFromPreference() && IntegerInRange(ctrlDataBlkPtr.get(), 0, 1);
}

int JBAWndRadioButtonMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  // Only a selected radio (value not 0) with both titles adds its line: its title under its
  // summary title.
  if (!ctrlDataBlkPtr || ctrlDataBlkPtr.intValue() == 0 || !radiobuttonIniDataPtr || !radiobuttonIniDataPtr->title ||
      !radiobuttonIniDataPtr->summaryTitle) {
    return 0;
  }
  AddSummary(dictionary, orderArray, Localized(*this, radiobuttonIniDataPtr->summaryTitle),
             Localized(*this, radiobuttonIniDataPtr->title));
  return 0;
}

void JBAWndRadioButtonExtMN::JBAWndRadioButtonExt(platform::Control* view, const pde::RadioButtonIniData* IniData,
                                                  const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                                  std::string_view usernamein, CtrlIDList Validate, int whichRadioBtn) {
  JBAWndRadioButton(view, IniData, Constrain, AccessInfo, usernamein, Validate);
  iModeRadioBtn = whichRadioBtn;
}

bool JBAWndRadioButtonExtMN::SetControlValueToUI() {
  JBAPanelContext* panel = PanelOf(*this);
  if (panel && panel->checkIsCostomizeUserPromptExist() && panel->getjbaInfoSetListCtrlPtr() && ctrlDataBlkPtr) {
    const int mode = panel->getInfoSetMode();
    // Modes 4 and 9 identify by storage ID, 5 to 8 by user ID; 1 to 3 keep
    // what the user chose.
    if (mode == 4 || mode == 9) ctrlDataBlkPtr.setIntValue(iModeRadioBtn == 2 ? 1 : 0);
    if (mode >= 5 && mode <= 8) ctrlDataBlkPtr.setIntValue(iModeRadioBtn == 1 ? 1 : 0);
  }
  return JBAWndRadioButtonMN::SetControlValueToUI();
}

bool JBAWndRadioButtonExtMN::UIEventHandler() {
  if (!JBAWndRadioButtonMN::UIEventHandler()) return false;
  // After each accepted change the input window's key view chain is rebuilt.
  if (auto* window = dynamic_cast<JBAInputWindowQR*>(GetParenetPanel())) window->ChainKeyViews();
  return true;
}

void JBAWndListCtrlMN::JBAWndListCtrl(platform::Control* view, const ListCtrlIniData* IniData,
                                      const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                      CtrlIDList ValidateArray, CtrlIDList ClearArray, std::string_view usernamein) {
  CreateControl(view, IniData, ConstrainArray, AccessInfo, usernamein);
  validate_ = ValidateArray;
  clear_ = ClearArray;
}

bool JBAWndListCtrlMN::UIEventHandler() {
  // On a change of selection the listed text fields are corrected before the base handler stores
  // the new value.
  if (ctrlUIDataBlkPtr && GetCurrentControlArrayNumber() + 1 != ctrlUIDataBlkPtr.intValue()) {
    ForEachControlID(clear_, [&](const CtrlID* id) {
      BasePrintPanelMNAccount* window = GetParenetPanel();
      auto* field = window ? dynamic_cast<TextEditCtrlMNAccount*>(window->GetPanelControl(id)) : nullptr;
      if (field) field->CorrectCtrlUI();
    });
  }
  return PopupControlMNAccount::UIEventHandler();
}

bool JBAWndListCtrlMN::SimulationUIEventHandler() {
  PopupControlMNAccount::SimulationUIEventHandler();
  // The UI value is read back after the simulated choice.
  GetValueFromUI();
  return true;
}

bool JBAWndListCtrlMN::GetValueFromPreference() {
  return PopupControlMNAccount::GetValueFromPreference() && IntegerInRange(ctrlDataBlkPtr.get(), 1, 2);
}

bool JBAWndListCtrlMN::ValidateConstrains() {
  bool valid = true;
  // Unlike ValidateList, fields are not read from the UI first, and after the first refusal the
  // remaining checks are skipped.
  ForEachControlID(validate_, [&](const CtrlID* id) {
    BaseControlMNAccount* control = GetParenetPanel() ? GetParenetPanel()->GetPanelControl(id) : nullptr;
    if (valid && control) valid = control->InvalidateData();
  });
  return valid;
}

int JBAWndListCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!ControlPtr || ControlPtr->isHidden() || EntersDetailsAtPrintTime(*this) || !ctrlDataBlkPtr) return 0;
  const int item = ctrlDataBlkPtr.intValue() - 1;
  // Only stored values 1 and 2 are summarized, as item index 0 and 1.
  if (!listctrlIniDataPtr || item < 0 || item > 1) return 0;
  AddSummary(dictionary, orderArray, Localized(*this, "JBA Specify Name"),
             Localized(*this, listctrlIniDataPtr->itemKeys[item]));
  return 0;
}

void JBAWndCheckBoxMN::JBAWndCheckBox(platform::Control* view, const pde::CheckBoxIniData* IniData,
                                      const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                      std::string_view usernamein) {
  CheckBox(view, IniData, Constrain, AccessInfo, usernamein);
}

void JBAWndCheckBoxMN::HideControlConstrains(CtrlIDList list) {
  ForEachControlID(list, [&](const CtrlID* id) {
    if (BaseControlMNAccount* control = FindJBAControl(*this, id)) control->Hide();
  });
}

void JBAWndCheckBoxMN::ShowControlConstrains(CtrlIDList list) {
  ForEachControlID(list, [&](const CtrlID* id) {
    if (BaseControlMNAccount* control = FindJBAControl(*this, id)) control->Show();
  });
}

bool JBAWndCheckBoxMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !value) return false;
  std::int32_t number = 0;
  // The external value is read as a native int32, whatever its stated size.
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  return true;
}

bool JBAWndCheckBoxMN::GetValueFromPreference() {
  return CheckBoxMNAccount::GetValueFromPreference() && IntegerInRange(ctrlDataBlkPtr.get(), 0, 1);
}

void JBAWndCheckBoxMN::InitializeConstrains() {
  if (!ctrlConstrainControlArray || !ctrlDataBlkPtr) return;
  // Row 1 of the hide table applies when checked, row 0 when not.
  HideControlConstrains(ctrlConstrainControlArray->hideTable.listFor(ctrlDataBlkPtr.intValue() != 0 ? 1 : 0));
}

int JBAWndCheckBoxMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!ControlPtr || ControlPtr->isHidden() || !ctrlDataBlkPtr || !checkboxctrlIniDataPtr ||
      !checkboxctrlIniDataPtr->title || !EntersDetailsAtPrintTime(*this)) {
    return 0;
  }
  AddSummary(dictionary, orderArray, Localized(*this, checkboxctrlIniDataPtr->title),
             Localized(*this, ctrlDataBlkPtr.intValue() != 0 ? "On" : "Off"));
  return 0;
}

bool JBAWndLastInputCheckBoxMN::InitializeCtrlData() {
  JBAPanelContext* panel = PanelOf(*this);
  JBAInputWindowQR* input = panel ? panel->getjbaInputWnd() : nullptr;
  if (!input) return false;
  // When checked, the input window reloads the remembered values; unchecked, it is reset to
  // defaults and answers whether that worked.
  if (value() != 0) {
    input->GetValueFromPreference();
    return true;
  }
  return input->SetControlDataToDefault();
}

int JBAInputWndInfoSetListCtrlMN::DoSelfUpdate() {
  if (ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

void JBAInputWndInfoSetListCtrlMN::CopyPanelMode() {
  JBAPanelContext* panel = PanelOf(*this);
  if (!panel) return;
  const int mode = panel->getInfoSetMode();
  // Mirrors the panel's mode: mode 2 selects item index 1, stores 2 and applies row 1 of both the
  // disable and hide tables.
  if (mode < 1) return;
  if (auto* popUp = dynamic_cast<platform::PopUpButton*>(ControlPtr)) popUp->selectItemAtIndex(mode - 1);
  if (ctrlDataBlkPtr) ctrlDataBlkPtr.setIntValue(mode);
  if (!ctrlConstrainControlArray) return;
  DisableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(mode - 1));
  HideControlConstrains(ctrlConstrainControlArray->hideTable.listFor(mode - 1));
}

// ---- Buttons ------------------------------------------------------------------------

bool JBAWndOKButtonMN::UIEventHandler() {
  auto* window = dynamic_cast<JBAInfoWndMN*>(GetParenetPanel());
  JBAPanelContext* panel = PanelOf(*this);
  if (!window || !panel) return true;
  const int mode = panel->getAccountMode();
  // Only the shared and per-user modes pull values from the UI before the checks.
  if (mode == kAccountModeShared || mode == kAccountModePerUser) window->SycValueFromUI();
  // The first refused field has shown its message; the window stays open.
  auto& controls = window->getCtrlGroupArrayRef();
  if (controls) {
    for (BaseControlMNAccount* control : *controls) {
      if (!control->InvalidateData()) return true;
    }
  }
  // Values reach the controls only after every control passed.
  window->SetValueFromUIToControl();
  JBAInfoWndMN* inForce = panel->getWindowInForce();
  JBAInputWindowQR* input = panel->getjbaInputWnd();
  if (panel->checkIsCostomizeUserPromptExist() && inForce && !inForce->getbDisplayPrevious() && input) {
    // Without remembering, no earlier print-time input survives.
    input->SetControlDataToDefault();
    input->SetDefaultValueToPreference();
  }
  window->DeactivateWindow();
  return true;
}

bool JBAWndCancelButtonMN::UIEventHandler() {
  if (auto* window = dynamic_cast<PopupWinInPanelMNAccount*>(GetParenetPanel())) window->DeactivateWindow();
  return true;
}

bool JBAWndRestoreButtonMN::UIEventHandler() {
  if (BasePrintPanelMNAccount* window = GetParenetPanel()) window->SetDefaultValueToUI();
  return true;
}

bool JBAInputWndOKButtonMN::UIEventHandler() {
  auto* window = dynamic_cast<JBAInputWindowQR*>(GetParenetPanel());
  JBAPanelContext* panel = PanelOf(*this);
  if (!window || !panel) return true;
  window->SycnContents();
  window->SycValueFromUI();
  auto& controls = window->getCtrlGroupArrayRef();
  if (controls) {
    for (BaseControlMNAccount* control : *controls) {
      // PreInvalidateData runs before InvalidateData for each control; the first refusal keeps the
      // window open and the job status unchanged.
      if (!control->PreInvalidateData() || !control->InvalidateData()) return true;
    }
  }
  // The job may go on only once every control passed, and the status is set before the window
  // closes.
  panel->setJobStatus(kJobStatusGoOn);
  window->SetValueFromUIToControl();
  window->DeactivateWindow();
  return true;
}

bool JBAInputWndCancelButtonMN::UIEventHandler() {
  JBAPanelContext* panel = PanelOf(*this);
  // The cancel status is set even when the window is not a pop-up that can be closed.
  if (panel) panel->setJobStatus(kJobStatusCancel);
  if (auto* window = dynamic_cast<PopupWinInPanelMNAccount*>(GetParenetPanel())) window->DeactivateWindow();
  return true;
}

}  // namespace jba
