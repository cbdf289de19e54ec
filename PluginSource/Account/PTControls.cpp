// The print-type family of controls.
#include "PTControls.h"

#include <cstdio>
#include <cstring>

#include "Bundle/Bundle.h"
#include "Bundle/TextArguments.h"
#include "Credentials/CredentialStore.h"
#include "PPDHelpers.h"
#include "PTPanelContext.h"
#include "PlugInBundle.h"
#include "PlugInTextFunctions.h"
#include "TicketWriter.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/Image.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"
#include "Utf.h"

namespace jba {
namespace {

constexpr char kHelpBookKey[] = "Help Viewer Title for Job Accounting";
constexpr char kHelpPrefix[] = "SelectJobType_";
// One half-width middle dot per width unit of a password in the summary.
constexpr char kSummaryMask[] = "\xEF\xBD\xA5";
// Bounds every loop over print-type items and the valid range of 1-based type numbers, from just
// above kPrintTypeNone up to this count.
constexpr int kPrintTypeCount = 5;

// Looks a key up in the control's own table through its panel's bundle; with no panel, or no text
// for the key, the result is kNoTranslation, so callers compare against that to fall back to the
// raw key.
std::string Localized(const BaseControlMNAccount& control, const char* key) {
  const BasePrintPanelMNAccount* panel = control.GetParenetPanel();
  const platform::Bundle* bundle = panel ? panel->GetPDEBundleRef() : nullptr;
  return LocalizedText(bundle, key, control.GetLocalizeTableName()).value_or(kNoTranslation);
}

// Does nothing unless both containers are given. A title added twice replaces its value in the
// dictionary but is pushed onto the order array a second time.
void AddSummary(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray, const std::string& title,
                const std::string& value) {
  if (!dictionary || !orderArray) return;
  dictionary->insert_or_assign(title, platform::PlistValue(value));
  orderArray->push_back(platform::PlistValue(title));
}

// Empty text, or text that cannot be converted to UTF-16, never counts as all spaces, so neither
// is refused on this ground.
bool AllSpaces(std::string_view text) {
  const auto wide = Utf8ToUtf16(text);
  return wide && !wide->empty() && IsAllSpace(*wide);
}

// Only the ASCII digits 0 to 9 pass. Empty text passes, so callers that must refuse empty input
// check for it separately.
bool DigitsOnly(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A control counts as shown only when its hide count is zero or less and its view is not hidden. A
// control with no view is judged by the count alone.
bool Shown(const BaseControlMNAccount& control) {
  const platform::Control* view = control.GetControlPtr();
  return control.GetHideCount() <= 0 && (!view || !view->isHidden());
}

// Mirrors Shown with the constraint count and the view's enabled state. Summaries and validation
// skip any control that fails either test.
bool Enabled(const BaseControlMNAccount& control) {
  const platform::Control* view = control.GetControlPtr();
  return control.GetConstrainCount() <= 0 && (!view || view->isEnabled());
}

}  // namespace

// Null when the control's panel is not a print-type panel context; every caller checks for this.
PTPanelContext* PTPanelOf(const BaseControlMNAccount& control) { return control.GetPanelContextAs<PTPanelContext>(); }

// Without a PPD, or unless the hard-disk choice is exactly "False", the default-built set is
// returned unchanged. Otherwise the RAM-disk choice, or the hard-disk choice when no RAM-disk
// choice is marked, selects a row. The first matching row clears every type and then enables only
// the keys it lists.
AvailablePrintTypes AvailablePrintTypesFor(ppd_file_t* ppd) {
  AvailablePrintTypes types;
  if (!ppd) return types;
  const ppd_choice_t* hardDisk = ppdFindMarkedChoice(ppd, kPPDHardDiskKey);
  if (!hardDisk || std::strcmp(hardDisk->choice, "False") != 0) return types;
  const ppd_choice_t* ramDisk = ppdFindMarkedChoice(ppd, kRAMDiskSettingKey);
  const char* choice = ramDisk ? ramDisk->choice : hardDisk->choice;
  for (const ExternalMemoryRow& row : External_Memory_ConstrainInfoArray) {
    if (std::strcmp(row.choice, choice) != 0) continue;
    for (bool& available : types.available) available = false;
    for (const char* const* key = row.availableItems; *key; ++key) {
      for (int i = 0; i < kPrintTypeCount; ++i) {
        // Matches the row's item keys against the print-type list's keys by string, so a listed
        // key that is not one of the five types enables nothing.
        if (std::strcmp(printTypeListIniData.itemKeys[i], *key) == 0) types.available[i] = true;
      }
    }
    break;
  }
  return types;
}

// Builds "year:month:day:hour:minute" for the requested time. The date is today unless the time
// has already passed. For example, at 22:30 a request for 07:15 gives 435 < 1350 minutes, so
// tomorrow's date is used. A request equal to the current minute stays today.
std::string DelayedPrintDateText(int hour, int minute, std::time_t now) {
  std::tm today{};
  localtime_r(&now, &today);
  std::tm day = today;
  if (hour * 60 + minute < today.tm_hour * 60 + today.tm_min) {
    // One calendar day later: at noon, so that a 23- or 25-hour day (a
    // daylight saving change) cannot move the date.
    std::tm next{};
    next.tm_year = today.tm_year;
    next.tm_mon = today.tm_mon;
    // mktime normalises the day past the month's end, carrying into the next month or year.
    next.tm_mday = today.tm_mday + 1;
    next.tm_hour = 12;
    next.tm_isdst = -1;
    std::mktime(&next);
    day = next;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%d:%02d:%02d:%02d:%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday, hour,
                minute);
  return text;
}

// Accepts exactly five characters "HH:MM" with two digits on each side. "07:05" gives 7 and 5,
// while "7:05", "24:00" and "12:60" are refused. All other record fields stay zero.
std::optional<LongDateRec> ParseClockText(std::string_view text) {
  if (text.size() != 5 || text[2] != ':' || !DigitsOnly(text.substr(0, 2)) || !DigitsOnly(text.substr(3, 2))) {
    return std::nullopt;
  }
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  LongDateRec record{};
  record.hour = static_cast<int16_t>(hour);
  record.minute = static_cast<int16_t>(minute);
  return record;
}

// Length in the units counted by GetStringLength over UTF-16, or -1 when the text cannot be
// converted; callers treat -1 as refused.
int CountedLength(std::string_view text) {
  const auto wide = Utf8ToUtf16(text);
  return wide ? GetStringLength(*wide) : -1;
}

// Sets each listed control to its default and replays its event handler, stopping at the first
// control that is missing or fails. Controls are looked up in the panel context when there is one,
// otherwise in the parent panel. Returns false when neither exists.
bool ResetListedControls(const BaseControlMNAccount& from, CtrlIDList list) {
  PTPanelContext* panel = PTPanelOf(from);
  const BasePrintPanelMNAccount* parent = from.GetParenetPanel();
  if (!panel && !parent) return false;
  bool done = true;
  ForEachControlID(list, [&](const CtrlID* id) {
    if (!done) return;
    BaseControlMNAccount* control = panel ? panel->FindControl(id) : parent->GetPanelControl(id);
    done = control && control->SetDefaultValueToUI() && control->SimulationUIEventHandler();
  });
  return done;
}

// ---- The panel ----------------------------------------------------------------

void PTListCtrlMN::CreateControl(platform::Control* view, const char* mailboxKey, const ListCtrlIniData* IniData,
                                 const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                 std::string_view usernamein, const char* SummaryInfo, const char*) {
  // The mailbox key and summary key are kept for InitializeMenu and GetSummaryText; the ignored
  // last argument is not stored.
  PopupControlMNAccount::CreateControl(view, IniData, ConstrainArray, AccessInfo, usernamein);
  mailboxKey_ = mailboxKey;
  summaryRef_ = SummaryInfo;
}

// A list with no item data is left as is and reports success.
bool PTListCtrlMN::InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  if (!listctrlIniDataPtr) return true;
  platform::PopUpButton* popUp = PopUp();
  if (!popUp) return false;
  popUp->removeAllItems();
  // Mailbox support is taken from whether the PPD carries the mailbox attribute, and it is kept
  // for ShowableValue.
  hasMailBox_ = withPPD && mailboxKey_ && ppdFindAttr(withPPD, mailboxKey_, nullptr);
  const AvailablePrintTypes types = AvailablePrintTypesFor(withPPD);
  // Stops at five items or at the first null key. The mailbox type's item is not added when the
  // PPD has no mailbox attribute.
  for (int i = 0; i < kPrintTypeCount && listctrlIniDataPtr->itemKeys[i]; ++i) {
    if (i + 1 == kPrintTypeMailBox && !hasMailBox_) continue;
    const char* key = listctrlIniDataPtr->itemKeys[i];
    const auto text = LocalizedText(bundle, key, LocalizeTableName);
    // Falls back to the raw key as the title when no translation exists. The key is kept on the
    // item so the summary can localise it later.
    platform::MenuItem* item = popUp->addItemWithTitle((!text || *text == kNoTranslation) ? std::string(key) : *text);
    item->setRepresentedObject(key);
    item->setEnabled(types.available[i]);
  }
  return true;
}

// Values are 1-based item numbers. Any value that is out of range, names a disabled item, names
// the mailbox type without mailbox support, or comes while the list itself is disabled shows as
// kPrintTypeNone instead.
int PTListCtrlMN::ShowableValue(int value) const {
  platform::PopUpButton* popUp = PopUp();
  if (!popUp || !Enabled(*this)) return kPrintTypeNone;
  if (value < 1 || value > popUp->numberOfItems()) return kPrintTypeNone;
  if (!popUp->itemAtIndex(value - 1)->isEnabled()) return kPrintTypeNone;
  if (value == kPrintTypeMailBox && !hasMailBox_) return kPrintTypeNone;
  return value;
}

bool PTListCtrlMN::SetControlValueToUI() {
  platform::PopUpButton* popUp = PopUp();
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !popUp) return false;
  // The stored value is replaced by the showable one, so a type this printer cannot use is not
  // written back later.
  const int value = ShowableValue(ctrlDataBlkPtr.intValue());
  ctrlDataBlkPtr.setIntValue(value);
  popUp->selectItemAtIndex(value - 1);
  // The Setup button follows the type shown: only this list disables it.
  if (ctrlConstrainControlArray) {
    // Every control in every per-type disable list is reset first, then the shown type's list is
    // disabled. Without the reset, controls disabled by an earlier type would stay disabled.
    const PerValueTable& table = ctrlConstrainControlArray->disableTable;
    for (std::size_t i = 0; i < table.count(); ++i) {
      ForEachControlID(table.listFor(static_cast<std::int64_t>(i)), [&](const CtrlID* id) {
        if (BaseControlMNAccount* control = GetParenetPanel() ? GetParenetPanel()->GetPanelControl(id) : nullptr) {
          control->ResetStatus();
        }
      });
    }
    DisableControlConstrains(table.listFor(value - 1));
  }
  // Recording the shown value as the UI value lets UIEventHandler tell a real change from a repeat
  // selection.
  ctrlUIDataBlkPtr.setIntValue(value);
  return true;
}

void PTListCtrlMN::PublishPrintType() {
  PTPanelContext* panel = PTPanelOf(*this);
  platform::PrintSettings* settings = panel ? panel->hostPrintSettings() : nullptr;
  // Nothing is written without host print settings or a ticket key.
  if (!settings || !ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return;
  // The other panels of the dialog read the type from the print settings;
  // a refused write leaves the value of the last save, which printing
  // writes again.
  (void)SetValueToSettingsWithTicketKeyAndLock(std::to_string(GetCurrentControlArrayNumber() + 1).c_str(), settings,
                                               ctrlDataAccessInfoPtr->ticketKey, false);
}

// A repeated selection only runs the base handler. Choosing kPrintTypeNone needs no setup window
// and is published at once. Any other type opens that type's setup window.
bool PTListCtrlMN::UIEventHandler() {
  if (!ctrlUIDataBlkPtr) return false;
  const int before = ctrlUIDataBlkPtr.intValue();
  const int now = GetCurrentControlArrayNumber() + 1;
  platform::PopUpButton* popUp = PopUp();
  if (now == before) return PopupControlMNAccount::UIEventHandler();
  if (now == kPrintTypeNone) {
    PopupControlMNAccount::UIEventHandler();
    PublishPrintType();
    return true;
  }
  PTPanelContext* panel = PTPanelOf(*this);
  bool committed = false;
  // When the window cannot be opened, or the type number is out of range, the previous item is
  // selected again and the change is refused.
  if (!panel || now <= kPrintTypeNone || now > kPrintTypeCount || !panel->OpenSetupWindow(now, &committed)) {
    if (popUp) popUp->selectItemAtIndex(before - 1);
    return false;
  }
  // A new type is taken only with its window's OK: Cancel goes back to the
  // type chosen before, never to a stored-job type left half set up.
  if (!committed && popUp) popUp->selectItemAtIndex(before - 1);
  // The base handler runs after any revert, so on Cancel it stores the earlier type, and
  // PublishPrintType writes that same type.
  PopupControlMNAccount::UIEventHandler();
  PublishPrintType();
  return true;
}

int PTListCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  platform::PopUpButton* popUp = PopUp();
  // Hidden or disabled lists, or a list without a summary key, add nothing.
  if (!popUp || !Shown(*this) || !Enabled(*this) || !summaryRef_) return 0;
  const platform::MenuItem* item = popUp->selectedItem();
  if (!item) return 0;
  // The value is the localised item key, or the raw key when it has no translation.
  AddSummary(dictionary, orderArray, Localized(*this, summaryRef_),
             Localized(*this, item->representedObject().c_str()) == kNoTranslation
                 ? item->representedObject()
                 : Localized(*this, item->representedObject().c_str()));
  return 0;
}

// Opens the setup window of the type currently chosen in the panel's list. kPrintTypeNone has no
// window and counts as handled.
bool PTSetupButtonMN::UIEventHandler() {
  PTPanelContext* panel = PTPanelOf(*this);
  PTListCtrlMN* list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (!list) return false;
  const int type = list->GetCurrentControlArrayNumber() + 1;
  if (type == kPrintTypeNone) return true;
  return type > kPrintTypeNone && type <= kPrintTypeCount && panel->OpenSetupWindow(type, nullptr);
}

bool PTDefaultButtonMN::UIEventHandler() {
  if (PTPanelContext* panel = PTPanelOf(*this)) panel->RestoreDefaults();
  return true;
}

// The page is cleared first, so a printer whose PPD lacks the attribute keeps no page from an
// earlier printer.
bool PrintTypeHelpBtnMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseButtonMNAccount::InitializeCtrl(bundle, ppd);
  page_.clear();
  if (!ppd) return true;
  const std::string attribute = FixPPDKeywordAccordingToType(ppd, kPrintTypeAttribute);
  const ppd_attr_t* value = ppdFindAttr(ppd, attribute.c_str(), nullptr);
  // The page name is the prefix, then the resource name derived from the attribute's value, then
  // ".htm".
  if (value && value->value) page_ = std::string(kHelpPrefix) + GetAppResourceName(value->value, 1) + ".htm";
  return true;
}

bool PrintTypeHelpBtnMN::UIEventHandler() {
  const BasePrintPanelMNAccount* panel = GetParenetPanel();
  // A page that cannot be shown leaves the dialog as it is.
  if (panel && !page_.empty()) (void)GotoHelpPage(panel->GetPDEBundleRef(), page_, "", kHelpBookKey);
  return true;
}

// ---- Captions -------------------------------------------------------------------

bool PTPWStaticTextEditControlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Reads the passcode minimum from the PPD, clamped by MinimumFor. Without the key the minimum
  // keeps its previous value.
  if (ppd && kPPDMainKey && CheckPPDKeyIsExist(ppd, kPPDMainKey)) {
    iMiniValue = PTPWTextEditCtrlMN::MinimumFor(GetPWMiniIntValueFromPPD(ppd, kPPDMainKey));
  }
  return PTStaticTextEditControlMN::InitializeCtrl(bundle, ppd);
}

bool PTPWStaticTextEditControlMN::InitializeTitle(const platform::Bundle* bundle) {
  if (!bundle || !summarytextRef) return true;
  auto* field = dynamic_cast<platform::TextField*>(ControlPtr);
  const auto text = LocalizedText(bundle, summarytextRef, LocalizeTableName);
  if (!field || !text) return false;
  // The caption's first "[n]" becomes the minimum; for example, a PPD minimum of 4 shows "4".
  field->setStringValue(platform::ReplaceFirstMarker(*text, "[n]", std::to_string(iMiniValue)));
  return true;
}

// ---- Text fields ------------------------------------------------------------------

void PTTextEditCtrlMN::CreateControl(platform::Control* view, const TextEditIniData* IniData,
                                     const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                     std::string_view usernamein, const TextEditFilterData* FilterData,
                                     const char* SummaryInfo) {
  // The name is copied into a std::string because a string_view need not be null-terminated, while
  // the base takes a C string.
  const std::string user(usernamein);
  TextEditCtrlMNAccount::CreateControl(view, IniData, Constrain, AccessInfo, user.c_str(), FilterData);
  summarytextRef = SummaryInfo;
}

// Hidden or disabled fields are never checked: every validation step below passes them.
bool PTTextEditCtrlMN::ToValidate() const { return Shown(*this) && Enabled(*this); }

std::string PTTextEditCtrlMN::Text(const char* key) const { return Localized(*this, key); }

std::string PTTextEditCtrlMN::TextWithNumber(const char* key, const std::string& number) const {
  return platform::ReplaceFirstMarker(Text(key), "[n]", number);
}

// Every refusal of the base field uses the filter data's message. With no message key the alert
// text is empty.
std::string PTTextEditCtrlMN::FilterMessage() const {
  return textEditFilterDataPtr && textEditFilterDataPtr->errorMessageKey ? Text(textEditFilterDataPtr->errorMessageKey)
                                                                         : std::string();
}

// Moving first responder to the window's content view ends any edit in progress, so GetValueFromUI
// reads the text as typed.
void PTTextEditCtrlMN::PrepareCheck() {
  if (ControlPtr) {
    if (platform::Window* window = ControlPtr->window()) (void)window->makeFirstResponder(window->contentView());
  }
  GetValueFromUI();
}

// Runs a warning alert with the bundle's icon and a localised OK button. Afterwards focus goes
// back to this field so the user can correct it.
void PTTextEditCtrlMN::Alert(const std::string& text) {
  const BasePrintPanelMNAccount* panel = GetParenetPanel();
  const platform::Bundle* bundle = panel ? panel->GetPDEBundleRef() : nullptr;
  platform::Alert alert;
  if (bundle) {
    alert.setIcon(platform::Image::initWithContentsOfFile(bundle->resourcePath().string() + "/AlertIcon.png"));
  }
  alert.setMessageText("");
  alert.setInformativeText(text);
  alert.addButtonWithTitle(Text("Alert OK Btn"));
  alert.setAlertStyle(platform::AlertStyle::Warning);
  alert.runModal();
  if (ControlPtr) {
    if (platform::Window* window = ControlPtr->window()) (void)window->makeFirstResponder(ControlPtr);
  }
}

// The first check stage refuses only empty text when the field needs at least one character.
std::optional<std::string> PTTextEditCtrlMN::PreRefusal(std::string_view text) const {
  if (text.empty() && textEditIniDataPtr && textEditIniDataPtr->minLength > 0) return FilterMessage();
  return std::nullopt;
}

// Empty text is left to PreRefusal. The order of checks is all spaces, then convertibility, then
// length in counted units against the field's range, then the character filters.
std::optional<std::string> PTTextEditCtrlMN::Refusal(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  if (ChecksAllSpace() && AllSpaces(text)) return FilterMessage();
  const int length = CountedLength(text);
  if (length < 0) return FilterMessage();
  if (textEditIniDataPtr && (static_cast<std::uint32_t>(length) < textEditIniDataPtr->minLength ||
                             static_cast<std::uint32_t>(length) > textEditIniDataPtr->maxLength)) {
    return FilterMessage();
  }
  // The conversion cannot fail here, since CountedLength has already converted the same text
  // successfully.
  const auto wide = Utf8ToUtf16(text);
  if (textEditFilterDataPtr && validateInput(*wide, &textEditFilterDataPtr->filters) != 1) return FilterMessage();
  return std::nullopt;
}

// PreInvalidateData and InvalidateData both read the typed text and alert on the first refusal.
// The setup window's OK calls them in that order for each control.
bool PTTextEditCtrlMN::PreInvalidateData() {
  if (!ToValidate()) return true;
  PrepareCheck();
  if (auto text = PreRefusal(ctrlUIDataBlkPtr.text())) {
    Alert(*text);
    return false;
  }
  return true;
}

bool PTTextEditCtrlMN::InvalidateData() {
  if (!ToValidate()) return true;
  PrepareCheck();
  if (auto text = Refusal(ctrlUIDataBlkPtr.text())) {
    Alert(*text);
    return false;
  }
  return true;
}

bool PTTextEditCtrlMN::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  // On Cancel the typed text is dropped, so it is the committed value that must still pass
  // CancelRefusal.
  return !CancelRefusal(ctrlDataBlkPtr.text());
}

// True only when this field sits in a committing setup window whose type is the one currently
// chosen in the panel's list.
bool PTTextEditCtrlMN::NeedsRememberedValueForJob() {
  const auto* window = dynamic_cast<const PTCommittingWindow*>(GetParenetPanel());
  PTPanelContext* panel = PTPanelOf(*this);
  PTListCtrlMN* list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  return window && list && list->GetCurrentControlArrayNumber() + 1 == window->printType();
}

// Passwords show one mask unit per width unit of the text. For example, a four-character password
// shows four units. The plain copy is wiped before the mask replaces it.
int PTTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!summarytextRef || !ctrlDataBlkPtr || !ToValidate()) return 0;
  ResolveRememberedPassword();
  std::string value(ctrlDataBlkPtr.text());
  if (IsPasswordControl()) {
    const int width = GetUTF8StringLength(value);
    std::string masked;
    for (int i = 0; i < width; ++i) masked += kSummaryMask;
    platform::WipeSecret(value);
    value = masked;
  }
  AddSummary(dictionary, orderArray, Text(summarytextRef), value);
  return 0;
}

// The shared block in the panel context is copied into this control before it is shown, so every
// window with the same field starts from the same text. A length of -1 is stored as 0.
bool PTSharedTextEditCtrlMN::SetControlValueToUI() {
  pde::account::RawBlock* shared = SharedBlock();
  if (shared && ctrlDataBlkPtr) {
    ctrlDataBlkPtr.setText(shared->text());
    ctrlUIDataBlkPtr.setText(shared->text());
    ctrlDataSize = static_cast<std::uint32_t>(std::max(0, CountedLength(shared->text())));
  }
  return PTTextEditCtrlMN::SetControlValueToUI();
}

void PTSharedTextEditCtrlMN::SetValueFromUIToControl() {
  PTTextEditCtrlMN::SetValueFromUIToControl();
  // After a commit the new value goes back to the shared block for the next window that shows the
  // field.
  if (pde::account::RawBlock* shared = SharedBlock(); shared && ctrlDataBlkPtr) shared->setText(ctrlDataBlkPtr.text());
}

// Shares the panel's user-name block.
pde::account::RawBlock* PTUITextEditCtrlMN::SharedBlock() const {
  PTPanelContext* panel = PTPanelOf(*this);
  return panel ? &panel->getPrintTypeUserNameDataBlk() : nullptr;
}

// An empty user name is refused before any other check, and again on Cancel, with Message42.
std::optional<std::string> PTUITextEditCtrlMN::PreRefusal(std::string_view text) const {
  if (text.empty()) return Text("Message42");
  return std::nullopt;
}

std::optional<std::string> PTUITextEditCtrlMN::Refusal(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  return PTTextEditCtrlMN::Refusal(text);
}

std::optional<std::string> PTUITextEditCtrlMN::CancelRefusal(std::string_view text) const {
  if (text.empty()) return Text("Message42");
  return std::nullopt;
}

// Shares the panel's document-name block.
pde::account::RawBlock* PTDUTextEditCtrlMN::SharedBlock() const {
  PTPanelContext* panel = PTPanelOf(*this);
  return panel ? &panel->getPrintTypeDocumentNameDataBlk() : nullptr;
}

// Clamps the PPD minimum to the range 0 to kPasscodeMaximum: zero or negative gives 0, and
// anything above the maximum gives the maximum.
int PTPWTextEditCtrlMN::MinimumFor(int ppdValue) {
  if (ppdValue <= 0) return 0;
  return ppdValue > kPasscodeMaximum ? kPasscodeMaximum : ppdValue;
}

// The minimum is reset to 0 before reading, so a PPD without the key leaves no minimum from an
// earlier printer.
bool PTPWTextEditCtrlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  iMinPasscode = 0;
  if (ppd && kPPDMainKey && CheckPPDKeyIsExist(ppd, kPPDMainKey)) {
    iMinPasscode = MinimumFor(GetPWMiniIntValueFromPPD(ppd, kPPDMainKey));
  }
  return PTTextEditCtrlMN::InitializeCtrl(bundle, ppd);
}

std::optional<std::string> PTPWTextEditCtrlMN::LengthRefusal(int length) const {
  // Too long is told as such: the range message would read as if the
  // passcode were too short.
  if (length > kPasscodeMaximum) return TextWithNumber(kPasscodeTooLongKey, std::to_string(kPasscodeMaximum));
  // Unconvertible text (length -1) and text shorter than the minimum both get the range message;
  // its number is the minimum followed by a space.
  if (length < 0 || length < iMinPasscode) return TextWithNumber("Message60", std::to_string(iMinPasscode) + " ");
  return std::nullopt;
}

std::optional<std::string> PTPWTextEditCtrlMN::PreRefusal(std::string_view text) const {
  return LengthRefusal(CountedLength(text));
}

// A value just committed from the field replaces any stored one, so the too-long flag no longer
// applies.
void PTPWTextEditCtrlMN::SetValueFromUIToControl() {
  PTTextEditCtrlMN::SetValueFromUIToControl();
  storedTextTooLong = false;
}

// Length is checked before content, so a passcode that is both too short and non-numeric gets the
// range message.
std::optional<std::string> PTPWTextEditCtrlMN::Refusal(std::string_view text) const {
  if (auto refused = PreRefusal(text)) return refused;
  if (!text.empty() && !DigitsOnly(text)) return TextWithNumber("Message60", std::to_string(iMinPasscode) + " ");
  return std::nullopt;
}

// On Cancel only the length of the committed passcode matters.
std::optional<std::string> PTPWTextEditCtrlMN::CancelRefusal(std::string_view text) const { return PreRefusal(text); }

// When the panel's own passcode warning handles the case, nothing more is done. Otherwise the
// range alert is shown and the job is cancelled.
void PTPWTextEditCtrlMN::ShowErrMsg() {
  PTPanelContext* panel = PTPanelOf(*this);
  if (panel && panel->RunPassCodeWarning()) return;
  Alert(TextWithNumber("Message60", std::to_string(iMinPasscode) + " "));
  if (panel) panel->setJobStatus(kJobStatusCancel);
}

// The check made when Print is clicked. An open window's field is read as typed; otherwise the
// committed value is used.
bool PTPWTextEditCtrlMN::InvalidateDataOnPrintCommand() {
  if (!ToValidate()) return true;
  ResolveRememberedPassword();
  // A closed window has wiped its masked fields: the committed value is
  // the one that prints.
  platform::Window* window = ControlPtr ? ControlPtr->window() : nullptr;
  if (window && window->isVisible()) {
    GetValueFromUI();
  } else {
    ctrlUIDataBlkPtr.setText(ctrlDataBlkPtr.text());
  }
  const std::string_view text = ctrlUIDataBlkPtr.text();
  // A stored value flagged as too long is treated as one unit over the maximum, so it is refused
  // whatever its current text.
  const int length = StoredTextTooLong() ? kPasscodeMaximum + 1 : CountedLength(text);
  PTPanelContext* panel = PTPanelOf(*this);
  // Non-digits, unconvertible text and an over-long passcode alert and cancel the job. A passcode
  // that is only too short goes through ShowErrMsg instead.
  if ((!text.empty() && !DigitsOnly(text)) || length < 0 || length > kPasscodeMaximum) {
    // A refused passcode never reaches the printer.
    Alert(length > kPasscodeMaximum ? *LengthRefusal(length)
                                    : TextWithNumber("Message60", std::to_string(iMinPasscode) + " "));
    if (panel) panel->setJobStatus(kJobStatusCancel);
    return false;
  }
  if (length < iMinPasscode) {
    ShowErrMsg();
    return false;
  }
  return true;
}

// The title's "[n]" shows the range, for example "4 to " followed by the maximum when the minimum
// is 4. The value is masked per width unit.
int PTPWTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!ctrlDataBlkPtr || !ToValidate()) return 0;
  ResolveRememberedPassword();
  const int width = GetUTF8StringLength(ctrlDataBlkPtr.text());
  std::string masked;
  for (int i = 0; i < width; ++i) masked += kSummaryMask;
  AddSummary(dictionary, orderArray,
             TextWithNumber("Password", std::to_string(iMinPasscode) + " to " + std::to_string(kPasscodeMaximum)),
             masked);
  return 0;
}

bool PTMBNTextEditCtrlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Without a PPD the maximum is 0, so every number fails the range test in PreRefusal.
  iMaxMailBoxNumber = ppd && kPPDMainKey ? GetMBMaxNumberFromPPD(ppd, kPPDMainKey) : 0;
  return PTTextEditCtrlMN::InitializeCtrl(bundle, ppd);
}

void PTMBNTextEditCtrlMN::SetValueFromUIToControl() {
  PTTextEditCtrlMN::SetValueFromUIToControl();
  if (!ctrlDataBlkPtr) return;
  std::string_view text = ctrlDataBlkPtr.text();
  // Leading zeros are dropped, so "007" is stored as "7". All zeros leave empty text with size 0.
  const std::size_t first = text.find_first_not_of('0');
  const std::string kept(first == std::string_view::npos ? std::string_view() : text.substr(first));
  ctrlDataBlkPtr.setText(kept);
  ctrlDataSize = static_cast<std::uint32_t>(kept.size());
}

// Only the committed number is checked, by both stages; the first refusal alerts and cancels the
// job.
bool PTMBNTextEditCtrlMN::InvalidateDataOnPrintCommand() {
  if (!ToValidate()) return true;
  // The committed value prints; an open window's field is checked when it
  // is left, as it always was.
  const std::string text(ctrlDataBlkPtr.text());
  std::optional<std::string> refused = PreRefusal(text);
  if (!refused) refused = Refusal(text);
  if (!refused) return true;
  Alert(*refused);
  if (PTPanelContext* panel = PTPanelOf(*this)) panel->setJobStatus(kJobStatusCancel);
  return false;
}

std::optional<std::string> PTMBNTextEditCtrlMN::PreRefusal(std::string_view text) const {
  const int number = getIntFromString(std::string(text).c_str(), kMailBoxNumberBytes);
  // Refused when the text is longer than kMailBoxNumberBytes or the number is outside 1 to the PPD
  // maximum. For example, with a maximum of 100, "0" and "101" are both refused.
  if (text.size() > static_cast<std::size_t>(kMailBoxNumberBytes) || number < 1 || number > iMaxMailBoxNumber) {
    return TextWithNumber("Warning22", std::to_string(iMaxMailBoxNumber) + " ");
  }
  return std::nullopt;
}

std::optional<std::string> PTMBNTextEditCtrlMN::Refusal(std::string_view text) const {
  // The message names the range: its "[n]" is filled here as well.
  if (AllSpaces(text) || !DigitsOnly(text)) return TextWithNumber("Warning22", std::to_string(iMaxMailBoxNumber) + " ");
  return std::nullopt;
}

std::optional<std::string> PTMBNTextEditCtrlExtMN::PreRefusal(std::string_view text) const {
  // The mailbox passcode's limit is counted in bytes, not in converted units.
  if (text.size() > static_cast<std::size_t>(kMailBoxPasscodeMaximum)) return FilterMessage();
  return std::nullopt;
}

std::optional<std::string> PTMBNTextEditCtrlExtMN::Refusal(std::string_view text) const {
  if (auto refused = PreRefusal(text)) return refused;
  if (AllSpaces(text) || !DigitsOnly(text)) return FilterMessage();
  return std::nullopt;
}

void PTListCtrlExtMN::CreateControl(platform::Control* view, const ListCtrlIniData* IniData,
                                    const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                    std::string_view usernamein, CtrlIDList validation, const char* SummaryInfo) {
  // The validation list is kept for UIEventHandler and the summary key for GetSummaryText.
  PopupControlMNAccount::CreateControl(view, IniData, ConstrainArray, AccessInfo, usernamein);
  validate_ = validation;
  summaryRef_ = SummaryInfo;
}

bool PTListCtrlExtMN::SetControlValueToUI() {
  PTPanelContext* panel = PTPanelOf(*this);
  if (panel && ctrlDataBlkPtr) {
    pde::account::RawBlock& shared = panel->getPrintTypeDocumentListDataBlk();
    // While the list is disabled the shared choice is forced to kDocumentNameAuto before it is
    // copied into this control.
    if (!Enabled(*this)) shared.setIntValue(kDocumentNameAuto);
    ctrlDataBlkPtr.setIntValue(shared.intValue());
    if (ctrlUIDataBlkPtr) ctrlUIDataBlkPtr.setIntValue(shared.intValue());
  }
  return PopupControlMNAccount::SetControlValueToUI();
}

void PTListCtrlExtMN::SetValueFromUIToControl() {
  PopupControlMNAccount::SetValueFromUIToControl();
  PTPanelContext* panel = PTPanelOf(*this);
  // The committed choice is written back to the panel's shared document-list block.
  if (panel && ctrlDataBlkPtr) panel->getPrintTypeDocumentListDataBlk().setIntValue(ctrlDataBlkPtr.intValue());
}

bool PTListCtrlExtMN::UIEventHandler() {
  platform::PopUpButton* popUp = PopUp();
  // A real change first validates every listed control. The first refusal stops the checks, puts
  // the previous item back and refuses the change.
  if (popUp && ctrlUIDataBlkPtr && GetCurrentControlArrayNumber() + 1 != ctrlUIDataBlkPtr.intValue()) {
    bool valid = true;
    ForEachControlID(validate_, [&](const CtrlID* id) {
      BaseControlMNAccount* control = GetParenetPanel() ? GetParenetPanel()->GetPanelControl(id) : nullptr;
      if (valid && control) valid = control->InvalidateData();
    });
    if (!valid) {
      popUp->selectItemAtIndex(ctrlUIDataBlkPtr.intValue() - 1);
      return false;
    }
  }
  return PopupControlMNAccount::UIEventHandler();
}

int PTListCtrlExtMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  platform::PopUpButton* popUp = PopUp();
  if (!popUp || !Shown(*this) || !Enabled(*this) || !summaryRef_ || !ctrlDataBlkPtr || !listctrlIniDataPtr) return 0;
  const int item = ctrlDataBlkPtr.intValue() - 1;
  // Only the first two items have a summary entry; any other stored value adds nothing.
  if (item < 0 || item > 1) return 0;
  AddSummary(dictionary, orderArray, Localized(*this, summaryRef_),
             Localized(*this, listctrlIniDataPtr->itemKeys[item]));
  return 0;
}

// ---- The delayed-print clock ---------------------------------------------------------

void ClockControlMN::CreateControl(platform::Control* view, const LongDateRec* IniData,
                                   const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                   std::string_view usernamein, const char* SummaryStr) {
  BaseControlMNAccount::CreateControl(view);
  // Tables are set separately because the base CreateControl here takes only the view.
  SetTables(ConstrainArray, AccessInfo, usernamein);
  clockIniDataPtr = IniData;
  summarytextRef = SummaryStr;
}

bool ClockControlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMNAccount::InitializeCtrl(bundle, ppd);
  // The whole record is the value: the hour and minute lie beyond its
  // first eight bytes.
  if (!ctrlDataBlkPtr) ctrlDataBlkPtr.allocate(sizeof(LongDateRec));
  if (!ctrlUIDataBlkPtr) ctrlUIDataBlkPtr.allocate(sizeof(LongDateRec));
  ctrlDataSize = sizeof(LongDateRec);
  return true;
}

bool ClockControlMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMNAccount::ReInitializeCtrl(bundle, ppd);
  return true;
}

// A zeroed record is returned when the block is too small to hold one.
LongDateRec ClockControlMN::committed() const {
  LongDateRec record{};
  if (ctrlDataBlkPtr.capacity() >= sizeof record) std::memcpy(&record, ctrlDataBlkPtr.get(), sizeof record);
  return record;
}

void* ClockControlMN::GetValueFromUI() {
  auto* picker = dynamic_cast<platform::DatePicker*>(ControlPtr);
  if (!picker || ctrlUIDataBlkPtr.capacity() < sizeof(LongDateRec)) return nullptr;
  LongDateRec record{};
  const platform::Date date = picker->dateValue();
  if (ConvertNSDateToLongDate(&date, &record) != 0) return nullptr;
  // Only hour and minute are kept; all other fields stay zero, so the picker's date never reaches
  // the stored value.
  LongDateRec shown{};
  shown.hour = record.hour;
  shown.minute = record.minute;
  ctrlUIDataBlkPtr.copyFrom(&shown, sizeof shown);
  ctrlDataSize = sizeof(LongDateRec);
  return ctrlUIDataBlkPtr.get();
}

bool ClockControlMN::SetExternalValueToUI(const void* value, std::uint32_t size) {
  auto* picker = dynamic_cast<platform::DatePicker*>(ControlPtr);
  // The record is stored even when there is no picker or the conversion fails; only the picker's
  // display is skipped.
  if (!value || size < sizeof(LongDateRec) || ctrlUIDataBlkPtr.capacity() < sizeof(LongDateRec)) return false;
  LongDateRec record{};
  std::memcpy(&record, value, sizeof record);
  ctrlUIDataBlkPtr.copyFrom(&record, sizeof record);
  platform::Date date;
  if (picker && ConvertLongDateToNSDate(&record, &date) == 0) picker->setDateValue(date);
  return true;
}

bool ClockControlMN::SetControlValueToUI() {
  if (ctrlDataBlkPtr.capacity() < sizeof(LongDateRec)) return false;
  const LongDateRec record = committed();
  return SetExternalValueToUI(&record, sizeof record);
}

bool ClockControlMN::ConvertToPreferenceString(PreferenceBuffer& buffer) {
  if (ctrlDataBlkPtr.capacity() < sizeof(LongDateRec)) return false;
  const LongDateRec record = committed();
  // Writes "HH:MM" with zero padding, for example "07:05", the exact form ParseClockText reads
  // back.
  std::snprintf(buffer.data(), buffer.size(), "%02d:%02d", record.hour, record.minute);
  return true;
}

bool ClockControlMN::ConvertFromPreferenceString(const char* text) {
  // A damaged or edited preference leaves the default time.
  const auto record = text ? ParseClockText(text) : std::nullopt;
  if (!record || ctrlDataBlkPtr.capacity() < sizeof(LongDateRec)) return false;
  ctrlDataBlkPtr.copyFrom(&*record, sizeof *record);
  return true;
}

// The date is worked out when the ticket is written, so a time already past at that moment prints
// the next day.
bool ClockControlMN::ConvertToTickectData(TicketBuffer& buffer) {
  if (ctrlDataBlkPtr.capacity() < sizeof(LongDateRec)) return false;
  const LongDateRec record = committed();
  const std::string text = DelayedPrintDateText(record.hour, record.minute, std::time(nullptr));
  // The buffer is zero-filled and at most size minus one bytes are copied, so the text is always
  // null-terminated.
  buffer.fill('\0');
  std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
  return true;
}

int ClockControlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!summarytextRef || !Shown(*this) || !Enabled(*this) || ctrlDataBlkPtr.capacity() < sizeof(LongDateRec)) return 0;
  const LongDateRec record = committed();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", record.hour, record.minute);
  AddSummary(dictionary, orderArray, Localized(*this, summarytextRef), text);
  return 0;
}

// ---- Buttons ---------------------------------------------------------------------------

bool SetupWndOKButtonMN::UIEventHandler() {
  auto* window = dynamic_cast<PopupWinInPanelMNAccount*>(GetParenetPanel());
  auto* committing = dynamic_cast<PTCommittingWindow*>(GetParenetPanel());
  if (!window || !committing) return true;
  // The fields are read before the checks. Each control passes both stages in turn, and the first
  // refusal returns true with the window left open.
  window->SycValueFromUI();
  // The first refused field has shown its alert; the window stays open.
  if (auto& controls = window->getCtrlGroupArrayRef()) {
    for (BaseControlMNAccount* control : *controls) {
      if (!control->PreInvalidateData() || !control->InvalidateData()) return true;
    }
  }
  // Values are committed only after every control has passed; the window then closes.
  committing->CommitValues();
  window->DeactivateWindow();
  return true;
}

void SetupWndCancelButtonMN::CreateControl(platform::Control* view, const char* withTitle,
                                           CtrlIDList defaultConstraintArray) {
  BaseButtonMNAccount::CreateControl(view, withTitle);
  resetList_ = defaultConstraintArray;
}

// Every control's committed value is checked with the Cancel stages, stopping at the first
// refusal.
bool SetupWndCancelButtonMN::UIEventHandler() {
  auto* window = dynamic_cast<PopupWinInPanelMNAccount*>(GetParenetPanel());
  if (!window || !dynamic_cast<PTCommittingWindow*>(window)) return true;
  bool valid = true;
  if (auto& controls = window->getCtrlGroupArrayRef()) {
    for (BaseControlMNAccount* control : *controls) {
      if (!control->PreInvalidateDataOnCancel() || !control->InvalidateDataOnCancel()) {
        valid = false;
        break;
      }
    }
  }
  // What was typed is dropped: the fields show the stored values again.
  window->SetCurrentValueToUI();
  // Stored values the type cannot print with: back to a normal job.
  if (!valid) ResetListedControls(*this, resetList_);
  window->DeactivateWindow();
  return true;
}

bool SetupWndDefaultButtonMN::UIEventHandler() {
  // Only the window's fields take their defaults; nothing is committed until OK.
  if (BasePrintPanelMNAccount* window = GetParenetPanel()) window->SetDefaultValueToUI();
  return true;
}

void AboutWndOKButtonMN::CreateControl(platform::Control* view, const char* withTitle, CtrlIDList withDefaultArray) {
  BaseButtonMNAccount::CreateControl(view, withTitle);
  aboutWndOkButtonDefaultArray = withDefaultArray;
}

// The listed controls take their defaults before the window's loop ends with OK, and the job then
// goes on.
bool AboutWndOKButtonMN::UIEventHandler() {
  PTPanelContext* panel = PTPanelOf(*this);
  if (panel) ResetListedControls(*this, aboutWndOkButtonDefaultArray);
  // The loop ends whatever the panel: nothing else could end it.
  if (auto* window = dynamic_cast<PTAnsweredWindow*>(GetParenetPanel())) window->Finish(kAboutAnswerOK);
  if (panel) panel->setJobStatus(kJobStatusGoOn);
  return true;
}

// Cancelling sets the job status to cancel and moves focus to the Setup button before the window's
// loop ends.
bool AboutWndCancelButtonMN::UIEventHandler() {
  PTPanelContext* panel = PTPanelOf(*this);
  if (panel) {
    panel->setJobStatus(kJobStatusCancel);
    panel->FocusSetupButton();
  }
  if (auto* window = dynamic_cast<PTAnsweredWindow*>(GetParenetPanel())) window->Finish(kAboutAnswerCancel);
  return true;
}

// The error window's loop ends with the answer 0.
bool ErrWndOKButtonMN::UIEventHandler() {
  if (auto* window = dynamic_cast<PTAnsweredWindow*>(GetParenetPanel())) window->Finish(0);
  return true;
}

}  // namespace jba
