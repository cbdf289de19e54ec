// The number controls of the feature windows.
#include "PFInchMMControls.h"

#include <cstring>

#include "NumericValue.h"
#include "PlugInTextFunctions.h"
#include "Toolkit/Application.h"
#include "Toolkit/TextField.h"
#include "Utf.h"

namespace {

// The size of one stored stepper value, handed over together with every value passed to
// SetExternalValueToUI.
constexpr std::uint32_t kIntSize = sizeof(std::int32_t);

// Every control of the list reads its view and is checked, in order; false
// at the first refusal, which has shown its message.
bool ValidateControls(BasePrintPanelMNFeatures* panel, pde::CtrlIDList list) {
  // No panel or no list means nothing to check, which counts as success.
  if (!panel || !list) return true;
  // The list ends at its first null ID.
  for (pde::CtrlIDList id = list; *id; ++id) {
    BaseControlMNFeatures* control = panel->GetPanelControl(*id);
    if (!control) continue;
    // The view is read into the control first, so the check sees what is on screen; a control
    // without a view is checked on its stored data.
    if (control->GetControlPtr()) control->GetValueFromUI();
    // Checking stops at the first refusal, and later controls are neither read nor checked.
    if (!control->InvalidateData()) return false;
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> BlockValue(const void* block) {
  // A null block gives no value.
  if (!block) return std::nullopt;
  std::int32_t value = 0;
  // Four bytes are copied, so the block needs no alignment but has to hold at least one int32.
  std::memcpy(&value, block, sizeof value);
  return value;
}

// The two unit flags map to a style: inches 1 with mm 0 gives 0, and mm 1 with inches 0 gives 1.
// Both set, both clear, any other number or a missing flag gives -1.
int DisplayStyle(std::optional<std::int32_t> inches, std::optional<std::int32_t> mm) {
  if (!inches || !mm) return -1;
  if (*inches == 1 && *mm == 0) return 0;
  if (*mm == 1 && *inches == 0) return 1;
  return -1;
}

// ---- Stepper ---------------------------------------------------------------------

void PFInchMMLittleArrowControlMN::CreateControl(platform::Control* view, const pde::LittleArrayIniData* IniData,
                                                 const pde::CtrlConstrainInfo* Constrain,
                                                 const pde::CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                                                 const char* titleStr, pde::CtrlIDList validateArray) {
  LittleArrayControl(view, IniData, Constrain, AccessInfo, usernamein, titleStr);
  // Only the pointer is kept; the bounds are read from it on each use.
  iniData_ = IniData;
  ControlValidateArray = validateArray;
  // The last accepted value starts at the initial default, or at 0 without initial data.
  lastTaken_ = IniData ? IniData->defaultData : 0;
}

// Without initial data both bounds are 0, so RequestControlAction refuses any value but 0.
std::int32_t PFInchMMLittleArrowControlMN::GetMinimum() const { return iniData_ ? iniData_->minimum : 0; }
std::int32_t PFInchMMLittleArrowControlMN::GetMaximum() const { return iniData_ ? iniData_->maximum : 0; }
std::int32_t PFInchMMLittleArrowControlMN::GetUIValue() const { return ControlPtr ? ControlPtr->intValue() : 0; }

PFInchMMTextEditCtrlMN* PFInchMMLittleArrowControlMN::GetTextEditForLittleArrow() const {
  if (!ctrlConstrainControlArray || !ctrlParentPanelPtr) return nullptr;
  // The paired field is the first control of update table 0.
  pde::CtrlIDList list = ctrlConstrainControlArray->updateTable.listFor(0);
  // A missing or empty table gives null, and so does a first control that is not a number field,
  // through the dynamic_cast.
  if (!list || !*list) return nullptr;
  return dynamic_cast<PFInchMMTextEditCtrlMN*>(ctrlParentPanelPtr->GetPanelControl(*list));
}

bool PFInchMMLittleArrowControlMN::ValidateListedControls() {
  return ValidateControls(ctrlParentPanelPtr, ControlValidateArray);
}

void PFInchMMLittleArrowControlMN::RequestControlAction(platform::Control*) {
  const std::int32_t value = GetUIValue();
  // The arrows have moved the view already; a refused click puts it back.
  if (!ValidateListedControls()) {
    // A failed check of the listed fields puts the view back to the last accepted value.
    if (ControlPtr) ControlPtr->setIntValue(lastTaken_);
    return;
  }
  // With minimum 0, maximum 10 and last value 5, a click to 11 beeps and snaps back to 5. A click
  // that leaves 5 unchanged beeps as well.
  if (value < GetMinimum() || value > GetMaximum() || value == lastTaken_) {
    platform::NSBeep();
    if (ControlPtr) ControlPtr->setIntValue(lastTaken_);
    return;
  }
  // The value is stored first, which also updates lastTaken_ through the override. Then the event
  // handler runs, then the view is read into the control's data.
  SetExternalValueToUI(&value, kIntSize);
  UIEventHandler();
  GetValueFromUI();
}

bool PFInchMMLittleArrowControlMN::SetControlValueToUI() {
  if (!LittleArrayVarnelMNFeatures::SetControlValueToUI()) return false;
  // The last accepted value follows the stored value, and the handler then runs as if the user had
  // made the change.
  lastTaken_ = ctrlDataBlkPtr.intValue();
  SimulationUIEventHandler();
  return true;
}

bool PFInchMMLittleArrowControlMN::SetExternalValueToUI(const void* value, std::uint32_t size) {
  if (!LittleArrayVarnelMNFeatures::SetExternalValueToUI(value, size)) return false;
  // lastTaken_ changes only when the base accepted the value. Four bytes are copied whatever size
  // says, so value has to point to at least one int32.
  std::memcpy(&lastTaken_, value, sizeof lastTaken_);
  return true;
}

bool PFInchMMLittleArrowControlMN::GetValueToPreset() {
  if (!LittleArrayVarnelMNFeatures::GetValueToPreset()) return false;
  // After a preset, clicks are compared with the preset's value.
  lastTaken_ = ctrlDataBlkPtr.intValue();
  return true;
}

int PFInchMMLittleArrowControlMN::DoControlUpdateConstrain() {
  if (PFInchMMTextEditCtrlMN* field = GetTextEditForLittleArrow()) {
    // Before the base updates the constraints, the paired field shows the stepper's value as text:
    // 12 becomes "12".
    const std::string text = field->TextForValue(GetUIValue());
    field->SetExternalValueToUI(text.c_str(), static_cast<std::uint32_t>(text.size()));
  }
  return LittleArrayVarnelMNFeatures::DoControlUpdateConstrain();
}

// ---- Unit radio button -----------------------------------------------------------

void PFInchMMRadioButtonMN::CreateControl(platform::Control* view, const pde::RadioButtonIniData* IniData,
                                          const pde::CtrlConstrainInfo* Constrain,
                                          const pde::CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                                          pde::CtrlIDList validateArray) {
  RadioButton(view, IniData, Constrain, AccessInfo, usernamein);
  // The controls to check before the unit may change.
  validateControlArray = validateArray;
}

bool PFInchMMRadioButtonMN::UIEventHandler() {
  // Only a real change of unit, where the view differs from the UI block, triggers the check.
  if (ControlPtr && ctrlUIDataBlkPtr && ControlPtr->intValue() != ctrlUIDataBlkPtr.intValue() &&
      !ValidateControls(ctrlParentPanelPtr, validateControlArray)) {
    // The unit stays while its field holds an entry it refuses.
    ControlPtr->setIntValue(ctrlUIDataBlkPtr.intValue());
    // The view is put back and false returned, so the base handler never sees the refused change.
    return false;
  }
  return RadioButtonMNFeatures::UIEventHandler();
}

// ---- Formatter -------------------------------------------------------------------

PFInchMMTextEditFormatterMN::PFInchMMTextEditFormatterMN(const pde::TextEditFilterData* filter,
                                                         const pde::EditValueRangeData* range,
                                                         std::uint32_t withMaxlength, PFInchMMTextEditCtrlMN* brother)
    : TextEditFormatterMNFeatures(filter, withMaxlength) {
  // The range and the paired control are set in initWithFilter, which also resets the remembered
  // text.
  initWithFilter(filter, range, withMaxlength, brother);
}

void PFInchMMTextEditFormatterMN::initWithFilter(const pde::TextEditFilterData* filter,
                                                 const pde::EditValueRangeData* textEditValueRange,
                                                 std::uint32_t withMaxlength, PFInchMMTextEditCtrlMN* brotherContrl) {
  TextEditFormatterMNFeatures::initWithFilter(filter, withMaxlength);
  editValueRangeDataPtr = textEditValueRange;
  BrotherContrl = brotherContrl;
  // With no remembered text, the first text the field gets is always checked.
  lastString.clear();
}

bool PFInchMMTextEditFormatterMN::IsNumberValid(std::string_view text) const {
  // Without a paired control every text is refused. The character filter is not applied here, only
  // emptiness and the range.
  return BrotherContrl && BrotherContrl->IsNumberValid(text, false);
}

bool PFInchMMTextEditFormatterMN::getObjectValue(std::string* object, const std::string& forString, std::string*) {
  // The object always echoes the input, and the method always returns true, so the formatter
  // itself never blocks typing.
  if (object) *object = forString;
  // The text accepted last is not checked or handed on again.
  if (forString == lastString) return true;
  const bool accepted = IsNumberValid(forString);
  if (accepted) {
    lastString = forString;
    // Accepted text is remembered, and the paired control's key-up handling copies it and moves
    // the stepper.
    if (BrotherContrl) BrotherContrl->OnRawKeyUp(std::string_view(forString));
  }
  // Refused text empties the UI data: with a range of 0..100, "150" leaves the UI text empty.
  if (BrotherContrl) BrotherContrl->SetUIText(accepted ? std::string_view(forString) : std::string_view());
  return true;
}

// ---- Number field ----------------------------------------------------------------

void PFInchMMTextEditCtrlMN::CreateControl(platform::Control* view, const pde::TextEditIniData* IniData,
                                           const pde::CtrlConstrainInfo* Constrain,
                                           const pde::CtrlAccessInfo* AccessInfo, const char* usernamein,
                                           const pde::TextEditFilterData* FilterData, const char* titleInfo,
                                           const pde::EditValueRangeData* ValueRange) {
  TextEditCtrlMNFeatures::CreateControl(view, IniData, Constrain, AccessInfo, usernamein, FilterData);
  titletextRef = titleInfo;
  inchMMEditValueRangeData = ValueRange;
}

std::unique_ptr<PFInchMMTextEditFormatterMN> PFInchMMTextEditCtrlMN::MakeFormatter() {
  // The formatter is given this field as its paired control, so its checks use this field's range.
  return std::make_unique<PFInchMMTextEditFormatterMN>(textEditFilterDataPtr, inchMMEditValueRangeData,
                                                       GetEditMaxLength(), this);
}

bool PFInchMMTextEditCtrlMN::InitializeCtrlFormat() {
  auto* field = dynamic_cast<platform::TextField*>(ControlPtr);
  // A formatter is attached only when filter data, initial data and a text-field view all exist.
  // The method returns true either way.
  if (textEditFilterDataPtr && textEditIniDataPtr && field) field->setFormatter(MakeFormatter());
  return true;
}

std::uint32_t PFInchMMTextEditCtrlMN::GetEditMaxLength() const {
  // Without initial data the maximum length is 0.
  return textEditIniDataPtr ? textEditIniDataPtr->maxLength : 0;
}

BaseControlMNFeatures* PFInchMMTextEditCtrlMN::UpdateListControl(int n) const {
  if (!ctrlConstrainControlArray || !ctrlParentPanelPtr) return nullptr;
  pde::CtrlIDList list = ctrlConstrainControlArray->updateTable.listFor(0);
  // Update table 0 is walked up to its null end. Position n past the end gives null: n = 1 on a
  // one-control list gives null.
  for (int i = 0; list && list[i]; ++i) {
    if (i == n) return ctrlParentPanelPtr->GetPanelControl(list[i]);
  }
  return nullptr;
}

PFInchMMLittleArrowControlMN* PFInchMMTextEditCtrlMN::GetLittleArrayForNumberEdit() const {
  return dynamic_cast<PFInchMMLittleArrowControlMN*>(UpdateListControl(0));
}

PFInchMMTextEditCtrlMN* PFInchMMTextEditCtrlMN::GetTextEditForNumberEdit() const {
  return dynamic_cast<PFInchMMTextEditCtrlMN*>(UpdateListControl(1));
}

std::string PFInchMMTextEditCtrlMN::GetViewText() const { return ControlPtr ? ControlPtr->stringValue() : ""; }

void PFInchMMTextEditCtrlMN::SetUIText(std::string_view text) {
  // Without a UI block nothing is stored, and ctrlDataSize keeps its old value.
  if (!ctrlUIDataBlkPtr) return;
  // An empty view may have no characters at all to copy.
  if (text.empty()) {
    ctrlUIDataBlkPtr.zero();
  } else {
    ctrlUIDataBlkPtr.setText(text);
  }
  // ctrlDataSize follows the length of the stored text, which is what the length check in
  // InvalidateDataAndReturnError uses.
  ctrlDataSize = static_cast<std::uint32_t>(ctrlUIDataBlkPtr.text().size());
}

bool PFInchMMTextEditCtrlMN::ToValidate() const {
  // Hidden or constrained fields, and fields without a UI block, are not checked.
  return ctrlHideCount < 1 && ctrlConstrainCount < 1 && static_cast<bool>(ctrlUIDataBlkPtr);
}

bool PFInchMMTextEditCtrlMN::InvalidateDataAndReturnError(std::string* error) {
  if (!ToValidate()) return true;
  const std::string_view text = ctrlUIDataBlkPtr.text();
  // Without initial data any length passes. With minimum 1 and maximum 3, "1234" is size 4 and is
  // refused.
  const bool lengthOk = textEditIniDataPtr ? ctrlDataSize >= textEditIniDataPtr->minLength &&
                                                 ctrlDataSize <= textEditIniDataPtr->maxLength
                                           : true;
  // An empty entry is refused even when the minimum length is 0.
  if (PreInvalidateData() && ctrlDataSize != 0 && lengthOk && IsNumberValid(text, true)) return true;
  // The error key is copied only when the caller asked for it and the filter data has one.
  if (error && textEditFilterDataPtr && textEditFilterDataPtr->errorMessageKey) {
    *error = textEditFilterDataPtr->errorMessageKey;
  }
  return false;
}

bool PFInchMMTextEditCtrlMN::InvalidateData() {
  if (InvalidateDataAndReturnError(nullptr)) return true;
  // The message is shown only on refusal.
  ShowErrMsg();
  return false;
}

void PFInchMMTextEditCtrlMN::OnLostFocus() {
  // Update runs first, so a hidden paired field follows before the constraints are updated.
  Update();
  DoControlUpdateConstrain();
}

int PFInchMMTextEditCtrlMN::OnRawKeyUp(void* text) {
  // Null text does nothing and gives 0; non-null text has to be NUL-terminated.
  return text ? OnRawKeyUp(std::string_view(static_cast<const char*>(text))) : 0;
}

int PFInchMMTextEditCtrlMN::OnRawKeyUp(std::string_view text) {
  // Both buffers are cleared, then at most size-1 bytes are copied, so a terminating NUL always
  // remains and longer text is cut off.
  uiData.fill('\0');
  pDisplay.fill('\0');
  if (!text.empty()) {
    std::memcpy(uiData.data(), text.data(), std::min(text.size(), uiData.size() - 1));
    std::memcpy(pDisplay.data(), text.data(), std::min(text.size(), pDisplay.size() - 1));
  }
  if (PFInchMMLittleArrowControlMN* stepper = GetLittleArrayForNumberEdit()) {
    // The stepper takes the number parsed from the text.
    const std::int32_t value = StepperValueForText(text);
    stepper->SetExternalValueToUI(&value, kIntSize);
  }
  DoControlUpdateConstrain();
  return 0;
}

int PFInchMMTextEditCtrlMN::Update() {
  // Only a hidden field follows; the visible one is the user's. The guard
  // keeps a pair of hidden fields from following each other for ever.
  if (ctrlHideCount < 1 || following_) return 0;
  PFInchMMTextEditCtrlMN* other = GetTextEditForNumberEdit();
  if (!other) return 0;
  // With no text in this field's unit nothing changes; as written in this file,
  // TextFollowingOtherUnit always gives none.
  const std::optional<std::string> text = TextFollowingOtherUnit(other->GetViewText());
  if (!text) return 0;
  following_ = true;
  SetExternalValueToUI(text->c_str(), static_cast<std::uint32_t>(text->size()));
  following_ = false;
  return 0;
}

bool PFInchMMTextEditCtrlMN::IsNumberValid(std::string_view text, bool checkFilter) const {
  // Empty text is never a valid number.
  if (text.empty()) return false;
  if (checkFilter && textEditFilterDataPtr) {
    const auto wide = Utf8ToUtf16(text);
    // The filter is checked only when asked for, on the UTF-16 form of the text, and it passes
    // only when validateInput returns exactly 1; text that does not convert fails.
    if (!wide || validateInput(*wide, &textEditFilterDataPtr->filters) != 1) return false;
  }
  if (!inchMMEditValueRangeData) return true;
  const std::int32_t value = StepperValueForText(text);
  // Both ends are included: with a range of 10..50, "50" passes and "51" does not.
  return value >= inchMMEditValueRangeData->minimum && value <= inchMMEditValueRangeData->maximum;
}

std::int32_t PFInchMMTextEditCtrlMN::StepperValueForText(std::string_view text) const {
  return pde::features::internal::ParseIntValue(std::string(text).c_str());
}

std::string PFInchMMTextEditCtrlMN::TextForValue(std::int32_t value) const { return std::to_string(value); }

std::optional<std::string> PFInchMMTextEditCtrlMN::TextFollowingOtherUnit(std::string_view) const {
  return std::nullopt;
}

std::string PFInchMMTextEditCtrlMN::Localized(const char* key) const {
  const platform::Bundle* bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  // Without a translation the key itself is used, and a null key gives an empty string.
  return LocalizedText(bundle, key, LocalizeTableName).value_or(key ? key : "");
}

std::string PFInchMMTextEditCtrlMN::SummaryValueText() const { return std::string(ctrlDataBlkPtr.text()); }

int PFInchMMTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  // A missing dictionary, order array or title, or a field that ToGetSummaryText excludes, adds no
  // line.
  if (!dictionary || !orderArray || !titletextRef || !ToGetSummaryText()) return 0;
  const std::string key = Localized(titletextRef);
  std::string value = SummaryValueText();
  // A unit, when there is one, follows after a space: stored "12" with the unit localised as "mm"
  // reads "12 mm".
  if (const char* unit = SummaryUnitKey()) value += " " + Localized(unit);
  (*dictionary)[key] = value;
  orderArray->push_back(key);
  return 0;
}
