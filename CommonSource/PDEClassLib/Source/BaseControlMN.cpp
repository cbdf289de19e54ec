// The base control: creation, value movement between view, blocks,
// preferences and print settings, and the counted constraints.
#include "BaseControlMN.h"

#include <algorithm>
#include <cstring>

#include "BasePrintPanelMN.h"
#include "Credentials/CredentialStore.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "QSPKeySetting.h"
#include "RememberedPassword.h"
#include "TicketValueEncoding.h"
#include "TicketWriter.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Control.h"
#include "UserGroups.h"

namespace pde::QRK_PDE_NAMESPACE {

using platform::kCFPreferencesAnyApplication;
using platform::kCFPreferencesCurrentHost;
using platform::kCFPreferencesCurrentUser;

// With no PPD, or no attribute or value, the caller keeps whatever table name it had before.
std::optional<std::string> LocalizeTableNameFromPPD(ppd_file_t* ppd) {
  if (!ppd) return std::nullopt;
  const ppd_attr_t* index = ppdFindAttr(ppd, "QRLocalizableFileIndex", nullptr);
  if (!index || !index->value) return std::nullopt;
  // An attribute value of "2", for example, gives "Localizable2".
  return std::string("Localizable") + index->value;
}

// The shared cell points at this control; copies of it go into view actions so that they can tell
// whether the control still exists.
BaseControlMN::BaseControlMN() : alive_(std::make_shared<BaseControlMN*>(this)) {}

BaseControlMN::~BaseControlMN() {
  *alive_ = nullptr;
  // The destructor first clears the cell, so every outstanding copy sees null. Then it wipes the
  // remembered password before its string's memory is released.
  if (rememberedText) platform::WipeSecret(*rememberedText);
}

// Resets all state, so a control reused for another view starts with no constraints, no blocks and
// no tables; SetTables must follow.
void BaseControlMN::CreateControl(platform::Control* view) {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  ctrlDataSize = 0;
  ctrlDataBlkPtr.release();
  ctrlUIDataBlkPtr.release();
  ctrlConstrainControlArray = nullptr;
  ctrlDataAccessInfoPtr = nullptr;
  ControlPtr = view;
  ctrlInWhichGroup = -1;
  m_paPPDChoices.reset();
  m_ptPPDOptions = nullptr;
  LocalizeTableName.reset();
}

void BaseControlMN::SetTables(const CtrlConstrainInfo* constrain, const CtrlAccessInfo* access,
                              std::string_view usernamein) {
  // Both tables are only pointed to, so they must outlive the control. The user name is copied.
  ctrlConstrainControlArray = constrain;
  ctrlDataAccessInfoPtr = access;
  userNameinPreference = std::string(usernamein);
}

void BaseControlMN::setTargetandAction() {
  if (!ControlPtr) return;
  ControlPtr->setTarget(this);
  // The closure captures the shared cell, not this, so an action fired after the control is gone
  // finds null and does nothing.
  ControlPtr->setAction([alive = alive_](platform::Control* sender) {
    if (BaseControlMN* control = *alive) control->RequestControlAction(sender);
  });
}

bool BaseControlMN::InitializeCtrl(const platform::Bundle*, ppd_file_t* ppd) {
  // When the PPD gives no name, the earlier one stays, so re-initialising with such a PPD keeps
  // the previous table.
  if (auto name = LocalizeTableNameFromPPD(ppd)) LocalizeTableName = std::move(name);
  return true;
}

bool BaseControlMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Called by qualified name so that a subclass's override does not run here. BaseButtonMN's
  // ReInitializeCtrl, for example, calls this and then InitializeTitle itself; a virtual call
  // would set its title twice.
  return BaseControlMN::InitializeCtrl(bundle, ppd);
}

void BaseControlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || ctrlDataSize == 0) return;
  // Bounded by the UI block: with ctrlDataSize 300 and a UI block of 256 bytes, 256 bytes are
  // copied.
  const std::size_t count = std::min<std::size_t>(ctrlDataSize, ctrlUIDataBlkPtr.capacity());
  ctrlDataBlkPtr.copyFrom(ctrlUIDataBlkPtr.get(), count);
}

bool BaseControlMN::SetControlValueToDefault() {
  const void* defaults = GetDefaultDataBlk();
  const std::uint32_t size = GetDefaultDataSize();
  // A missing block or default counts as success, and ctrlDataSize then keeps its old value.
  if (!ctrlDataBlkPtr || !defaults || size == 0) return true;
  ctrlDataBlkPtr.copyFrom(defaults, size);
  ctrlDataSize = size;
  return true;
}

bool BaseControlMN::SetDefaultValueToUI() {
  const void* defaults = GetDefaultDataBlk();
  if (ctrlDataBlkPtr && defaults) SetExternalValueToUI(defaults, GetDefaultDataSize());
  return true;
}

bool BaseControlMN::SetUIValueToIniData() {
  const void* initial = GetIniDataBlk();
  const std::uint32_t size = GetIniDataSize();
  // Unlike SetControlValueToDefault, a zero size is still copied and sets ctrlDataSize to 0.
  if (!ctrlUIDataBlkPtr || !initial) return true;
  ctrlUIDataBlkPtr.copyFrom(initial, size);
  ctrlDataSize = size;
  return true;
}

bool BaseControlMN::SetExternalValueToUI(const void*, std::uint32_t) { return true; }

bool BaseControlMN::setExternalValueToData(const void* value, std::uint32_t size, int valueType) {
  if (!ctrlDataBlkPtr || !value) return true;
  if (valueType == 0) {
    // Text: the block stays NUL-terminated, whatever size is given.
    ctrlDataBlkPtr.zero();
    // The block is zeroed first and one byte is left free, so the last byte stays NUL. With a
    // 256-byte block and size 300, 255 bytes are copied.
    ctrlDataBlkPtr.copyFrom(value, std::min<std::size_t>(size, ctrlDataBlkPtr.capacity() - 1));
  } else if (valueType == 2) {
    std::int32_t number = 0;
    // Exactly four bytes are read whatever size is passed. memcpy avoids any alignment demand on
    // value.
    std::memcpy(&number, value, sizeof number);
    ctrlDataBlkPtr.setIntValue(number);
  }
  return true;
}

bool BaseControlMN::SetControlData(const void*) { return true; }

bool BaseControlMN::ConvertToPreferenceString(PreferenceBuffer&) { return true; }
bool BaseControlMN::ConvertFromPreferenceString(const char*) { return true; }
bool BaseControlMN::ConvertToTickectData(TicketBuffer&) { return true; }

std::optional<std::string> BaseControlMN::PreferenceKey() const {
  // All three are needed because the key is built from the panel's current printer.
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->preferenceKey || !ctrlParentPanelPtr) return std::nullopt;
  const std::string* printer = ctrlParentPanelPtr->GetCurrentPrinterString();
  if (!printer || printer->empty()) return std::nullopt;
  std::string key;
  if (!CreateKeyWithCurrentPrinter(ctrlDataAccessInfoPtr->preferenceKey, printer->c_str(), &key)) return std::nullopt;
  return key;
}

bool BaseControlMN::KeepsASecret() const {
  // IsPasswordControl has already checked that the access record exists, so the dereference after
  // it is reached only with a record.
  if (!IsPasswordControl() || !ctrlDataAccessInfoPtr->ticketKey) return false;
  // The ticket key is compared as text against each listed protected key; one match makes the
  // value a kept secret.
  return std::any_of(std::begin(kProtectedPasswordTicketKeys), std::end(kProtectedPasswordTicketKeys),
                     [&](const char* key) { return std::strcmp(key, ctrlDataAccessInfoPtr->ticketKey) == 0; });
}

bool BaseControlMN::IsPasswordControl() const {
  // Either the stored value type or the ticket type being the password type is enough.
  return ctrlDataAccessInfoPtr && (ctrlDataAccessInfoPtr->valueType == kValueTypePassword ||
                                   ctrlDataAccessInfoPtr->ticketType == kValueTypePassword);
}

bool BaseControlMN::SetValueToPreference() {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->preferenceKey) return true;
  if (!ctrlDataBlkPtr) return false;
  // Settings shared by all users are changed only by administrators; for
  // anyone else the write is skipped and counts as done.
  if (userNameinPreference != kCFPreferencesCurrentUser && !IsUserAdmin()) return true;

  PreferenceBuffer buffer{};
  if (!ConvertToPreferenceString(buffer)) return false;
  // Forces termination even if the conversion filled all 255 bytes, so at most 254 characters are
  // taken.
  buffer.back() = '\0';
  const auto key = PreferenceKey();
  if (!key) return false;
  std::string text(buffer.data());

  if (KeepsASecret()) {
    // Passwords go to the protected stores only, never to a preference
    // file, and only when they changed: one neither read nor typed in this
    // dialog is left alone, so that nothing asks the keyring for it.
    std::fill(buffer.begin(), buffer.end(), '\0');
    // The value counts as unchanged in three cases: still pending (the store was never asked and
    // the user saw nothing), never read with nothing typed, or read and equal to what was read.
    const bool unchanged = rememberedState == Remembered::Pending ||
                           (rememberedState == Remembered::NotRead && text.empty()) ||
                           (rememberedState == Remembered::Read && rememberedText.value_or("") == text);
    // Not remembering a password must not stop the job: the user is told
    // (once, after printing) and types it again next time.
    if (!unchanged)
      RememberPassword(*key, text, userNameinPreference, ctrlParentPanelPtr->GetPDEBundleRef(), LocalizeTableName);
    platform::WipeSecret(text);
    return true;
  }
  // The value is set and then flushed to disk; a failure of either reports failure.
  if (!platform::CFPreferencesSetValue(*key, text, kCFPreferencesAnyApplication, userNameinPreference,
                                       kCFPreferencesCurrentHost)) {
    return false;
  }
  return platform::CFPreferencesSynchronize(kCFPreferencesAnyApplication, userNameinPreference,
                                            kCFPreferencesCurrentHost);
}

void BaseControlMN::ForgetPlainPassword(const std::string& key) const {
  // A password in a plain preference file was put there by hand or by an
  // old version: it is never taken, and the file's next write drops it.
  std::optional<std::string> plain = platform::CFPreferencesCopyValue(key, kCFPreferencesAnyApplication,
                                                                      userNameinPreference, kCFPreferencesCurrentHost);
  // Nothing stored under the key means there is nothing to wipe or remove.
  if (!plain) return;
  platform::WipeSecret(*plain);
  (void)platform::CFPreferencesSetValue(key, std::nullopt, kCFPreferencesAnyApplication, userNameinPreference,
                                        kCFPreferencesCurrentHost);  // a key of ours: refused only for a bad domain
}

bool BaseControlMN::GetValueFromPreference() {
  // Reset first, so that an early return does not leave an earlier read's "too long" result in
  // place.
  storedTextTooLong = false;
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->preferenceKey) return true;
  if (!ctrlDataBlkPtr) return false;
  const auto key = PreferenceKey();
  if (!key) return false;

  if (KeepsASecret()) {
    // Read when needed: a dialog that never needs it asks the store nothing,
    // and one that read it already asks no more.
    ForgetPlainPassword(*key);
    // A value already read in this dialog is taken from memory, with no second request to the
    // store.
    if (rememberedState == Remembered::Read) {
      (void)TakeStoredText(rememberedText, true);  // a refused text leaves the default
    } else {
      // Only marks that a value may exist; ResolveRememberedPassword asks the store when it is
      // needed.
      rememberedState = Remembered::Pending;
    }
    return true;
  }
  const std::optional<std::string> text = platform::CFPreferencesCopyValue(
      *key, kCFPreferencesAnyApplication, userNameinPreference, kCFPreferencesCurrentHost);
  // A preference that is missing, too long or holds a NUL returns false, and the block keeps its
  // value.
  return TakeStoredText(text, false);
}

bool BaseControlMN::TakeStoredText(const std::optional<std::string>& text, bool remembered) {
  // The text must fit the 255-byte buffer with its NUL.
  storedTextTooLong = text && text->size() >= PreferenceBuffer{}.size();
  // An embedded NUL is refused, because c_str would silently cut the text at it.
  if (!text || storedTextTooLong || text->find('\0') != std::string::npos) return false;
  return remembered ? TakeRememberedText(text->c_str()) : ConvertFromPreferenceString(text->c_str());
}

void BaseControlMN::ResolveRememberedPassword() {
  if (rememberedState != Remembered::Pending || !ctrlParentPanelPtr) return;
  // Marked Read before the key is built, so a failed lookup is not retried: the store is asked at
  // most once per dialog.
  rememberedState = Remembered::Read;
  const auto key = PreferenceKey();
  if (!key) return;
  // Holds nothing when no password is kept, and TakeStoredText then leaves the block as it was.
  rememberedText = LookupRememberedPassword(*key, userNameinPreference, ctrlParentPanelPtr->GetPDEBundleRef());
  (void)TakeStoredText(rememberedText, true);  // a refused text leaves the default
}

bool BaseControlMN::StoreTicketText(platform::PrintSettings* settings, const std::string& text, bool withParam) {
  const std::string& value = IsOutputNullToTicket() ? std::string() : text;
  // The writer returns 0 on success.
  return SetValueToSettingsWithTicketKeyAndLock(value.c_str(), settings, ctrlDataAccessInfoPtr->ticketKey, withParam) ==
         0;
}

bool BaseControlMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  // Resolved before conversion, so the block already holds the remembered password when it is
  // turned into ticket text.
  if (NeedsRememberedValueForJob()) ResolveRememberedPassword();
  TicketBuffer buffer{};
  if (!ConvertToTickectData(buffer)) return false;
  // Forces termination even if the conversion filled every byte.
  buffer.back() = '\0';
  // The encoded form may be up to four times the text; it is built in a
  // string of its own size.
  return StoreTicketText(settings, EncodeTicketString(buffer.data()), withParam);
}

bool BaseControlMN::SetValueToTicketWithQSPEnc(platform::PrintSettings* settings, bool withParam) {
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  if (NeedsRememberedValueForJob()) ResolveRememberedPassword();
  TicketBuffer buffer{};
  if (!ConvertToTickectData(buffer)) return false;
  buffer.back() = '\0';
  std::string password(buffer.data());
  // The password now lives only in the string, which is wiped on every path below.
  std::fill(buffer.begin(), buffer.end(), '\0');

  // The key is the printers' and comes from the bundle's settings; a key
  // that cannot be read scrambles nothing.
  std::uint32_t key = 0;
  const platform::Bundle* bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  std::string protectedText;
  const bool encoded =
      GetQSPKeyFromBundle(bundle, &key) == 0 && EncodeQSPTicketValue(password, key, &protectedText) == 0;
  // Wiped before the result is checked, so a failed encoding does not leave the password behind.
  platform::WipeSecret(password);
  if (!encoded) return false;
  return StoreTicketText(settings, protectedText, withParam);
}

bool BaseControlMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray) {
  bool scramble = false;
  if (encryptArray && ControlPtr) {
    // Views are matched by tag, not by identity. Null entries are skipped, and a control without a
    // view always uses the plain form.
    scramble = std::any_of(encryptArray->begin(), encryptArray->end(),
                           [&](const platform::View* view) { return view && view->tag() == ControlPtr->tag(); });
  }
  return scramble ? SetValueToTicketWithQSPEnc(settings, withParam) : SetValueToTicket(settings, withParam);
}

void BaseControlMN::RequestControlAction(platform::Control*) {
  // The handler may close the window that owns this control: look again
  // before touching it.
  const std::shared_ptr<BaseControlMN*> alive = alive_;
  UIEventHandler();
  if (*alive) GetValueFromUI();
}

bool BaseControlMN::UIEventHandler() {
  // Dependent controls are updated first, then this control itself, then the hide and disable
  // constraints are applied.
  DoControlUpdateConstrain();
  DoSelfUpdate();
  DoControlHideConstrain();
  DoControlConstrain();
  return true;
}

// A qualified call, so a subclass's own UIEventHandler is bypassed.
bool BaseControlMN::SimulationUIEventHandler() { return BaseControlMN::UIEventHandler(); }

template <class Op>
void BaseControlMN::ForEachListedControl(CtrlIDList list, Op&& op) {
  if (!ctrlParentPanelPtr) return;
  ForEachControlID(list, [&](const CtrlID* id) {
    // IDs the panel does not resolve are skipped.
    if (BaseControlMN* control = ctrlParentPanelPtr->GetPanelControl(id)) op(*control);
  });
}

int BaseControlMN::DoControlUpdateConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->updateTable.exists()) return 0;
  const int index = GetCurrentControlArrayNumber();
  // A negative index means no current value, so no list applies.
  if (index < 0) return 0;
  ForEachListedControl(ctrlConstrainControlArray->updateTable.listFor(index), [](BaseControlMN& c) { c.Update(); });
  return 0;
}

void BaseControlMN::HideControlConstrains(CtrlIDList list) {
  ForEachListedControl(list, [](BaseControlMN& c) { c.Hide(); });
}
void BaseControlMN::ShowControlConstrains(CtrlIDList list) {
  ForEachListedControl(list, [](BaseControlMN& c) { c.Show(); });
}
void BaseControlMN::EnableControlConstrains(CtrlIDList list) {
  ForEachListedControl(list, [](BaseControlMN& c) { c.Enable(); });
}
void BaseControlMN::DisableControlConstrains(CtrlIDList list) {
  ForEachListedControl(list, [](BaseControlMN& c) { c.Disable(); });
}

void BaseControlMN::HideControlConstrains() {
  if (ctrlConstrainControlArray)
    HideControlConstrains(ctrlConstrainControlArray->hideTable.listFor(GetCurrentControlArrayNumber()));
}
void BaseControlMN::ShowControlConstrains() {
  if (ctrlConstrainControlArray)
    ShowControlConstrains(ctrlConstrainControlArray->hideTable.listFor(GetCurrentControlArrayNumber()));
}
void BaseControlMN::EnableControlConstrains() {
  if (ctrlConstrainControlArray)
    EnableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(GetCurrentControlArrayNumber()));
}
void BaseControlMN::DisableControlConstrains() {
  if (ctrlConstrainControlArray)
    DisableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(GetCurrentControlArrayNumber()));
}

void BaseControlMN::Disable() {
  // With two Disable calls the count is 2: one Enable leaves 1 (still disabled), the second
  // reaches 0 and enables. An Enable with no Disable goes to -1, so the next Disable reaches 0 and
  // the view stays enabled.
  ++ctrlConstrainCount;
  if (ctrlConstrainCount > 0 && ControlPtr && ControlPtr->isEnabled()) ControlPtr->setEnabled(false);
}

void BaseControlMN::Enable() {
  --ctrlConstrainCount;
  if (ctrlConstrainCount < 1 && ControlPtr && !ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
}

void BaseControlMN::Hide() {
  ++ctrlHideCount;
  // Hides on every call that leaves the count positive, whatever the view's current state.
  if (ctrlHideCount > 0 && ControlPtr) ControlPtr->setHidden(true);
}

void BaseControlMN::Show() {
  --ctrlHideCount;
  if (ctrlHideCount < 1 && ControlPtr) ControlPtr->setHidden(false);
}

void BaseControlMN::PPDCtrlShow() {
  // Bypasses the counters, so a later counted Show or Hide can undo it.
  if (ControlPtr) ControlPtr->setHidden(false);
}

void BaseControlMN::PPDCtrlHide() {
  if (ControlPtr) ControlPtr->setHidden(true);
}

void BaseControlMN::ResetStatus() {
  // The counters are zeroed along with the view, so earlier Disable and Hide calls no longer need
  // matching Enable and Show calls.
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (!ControlPtr) return;
  if (!ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
  if (ControlPtr->isHidden()) ControlPtr->setHidden(false);
}

// The default adds nothing to the summary and reports 0.
int BaseControlMN::GetSummaryText(platform::PlistDictionary*, platform::PlistArray*) { return 0; }

bool BaseControlMN::InvalidateDataAndReturnError(std::string*) { return true; }

bool BaseControlMN::InvalidateDataOnPrintCommand() {
  // InvalidateData runs only when PreInvalidateData accepts the value.
  if (!PreInvalidateData()) return false;
  return InvalidateData();
}

}  // namespace pde::QRK_PDE_NAMESPACE
