// The margin shift windows.
#include "PFMarginWindows.h"

#include <cstring>

#include "Interface/InterfaceDocument.h"
#include "NumericValue.h"
#include "Toolkit/Control.h"

using features::InchMMMember;

namespace {

// Keys localized for the auto fit check box's summary value, chosen by whether the box's value is
// 1.
constexpr char kOnKey[] = "On";
constexpr char kOffKey[] = "Off";

// Looks the key up in the control's localize table inside the parent panel's PDE bundle; a control
// without a panel passes a null bundle, and whenever LocalizedText yields no value the key itself
// comes back as the text.
std::string LocalizedFor(const BaseControlMNFeatures& control, const char* key) {
  const BasePrintPanelMNFeatures* panel = control.GetParenetPanel();
  const platform::Bundle* bundle = panel ? panel->GetPDEBundleRef() : nullptr;
  return LocalizedText(bundle, key, control.GetLocalizeTableName()).value_or(key);
}

}  // namespace

// ---- Length fields ---------------------------------------------------------------

bool PFMarginTextEditCtrlMN::IsNumberValid(std::string_view text, bool checkFilter) const {
  // Each of these four delegates to the shared unit functions with member_, so a field's parsing,
  // formatting and validity rules are fixed by the member its subclass passed to the constructor.
  return features::IsNumberValid(member_, text, checkFilter);
}

std::int32_t PFMarginTextEditCtrlMN::StepperValueForText(std::string_view text) const {
  return features::ValueFromText(member_, text);
}

std::string PFMarginTextEditCtrlMN::TextForValue(std::int32_t value) const {
  return features::TextFromValue(member_, value);
}

std::optional<std::string> PFMarginTextEditCtrlMN::TextFollowingOtherUnit(std::string_view otherText) const {
  // Parses the other unit's text into this member's value and formats that value, which is how the
  // hidden unit's field follows the visible one.
  return features::TextFromValue(member_, features::ValueFollowingOtherUnit(member_, otherText));
}

PFMarginWndMN* PFMarginTextEditCtrlMN::Window() const { return dynamic_cast<PFMarginWndMN*>(GetParenetPanel()); }

bool PFMarginTextEditCtrlMN::IsInchField() const {
  // The booklet and tab inch members are inch fields; the two millimetre members make this false.
  return member_ == InchMMMember::kBookletInch || member_ == InchMMMember::kTabInch;
}

bool PFMarginTextEditCtrlMN::ToGetSummaryText() const {
  PFMarginWndMN* window = Window();
  if (!window || !window->IsFeatureOn()) return false;
  // Committed style 0 is inches and 1 millimetres, so only one field of a window answers true; a
  // style of -1 (radios not created, or neither committed) makes both false and the window adds no
  // length entry.
  return window->GetCommittedDisplayStyle() == (IsInchField() ? 0 : 1);
}

std::string PFMarginTextEditCtrlMN::SummaryValueText() const {
  PFInchMMLittleArrowControlMN* stepper = GetLittleArrayForNumberEdit();
  // The value comes from the stepper's committed block, not from the field's text; with no stepper
  // or no block value the summary text is empty.
  const auto value = stepper ? BlockValue(stepper->GetValueFromControl()) : std::nullopt;
  return value ? TextForValue(*value) : std::string();
}

// Set by AddField from the unit table; null until CreateWindowControls has run.
const char* PFMarginTextEditCtrlMN::SummaryUnitKey() const { return unitLabelKey_; }

// ---- Booklet millimetre stepper ---------------------------------------------------

bool PFBookletMMLittleArrowControlMN::ConvertToTickectData(TicketBuffer& buffer) {
  // Without a data block nothing is written and the ticket is left as it was.
  if (!ctrlDataBlkPtr) return false;
  // Whole millimetres become half millimetres: 7 is written as 14.
  return pde::features::internal::FormatIntValue(2 * ctrlDataBlkPtr.intValue(), buffer.data(), buffer.size());
}

bool PFBookletMMLittleArrowControlMN::GetValueToPreset() {
  // When the print settings hold no value, false is returned and the block and view keep what they
  // had.
  const auto stored = pde::features::internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!stored) return false;
  // Integer division halves the stored value: 14 gives 7, and an odd value such as 15 also gives
  // 7.
  const std::int32_t value = *stored / 2;
  // The data block, the view (when it exists) and lastTaken_ all get the same halved value.
  ctrlDataBlkPtr.setIntValue(value);
  if (ControlPtr) ControlPtr->setIntValue(value);
  lastTaken_ = value;
  return true;
}

// ---- Auto fit --------------------------------------------------------------------

int PFAutoFitCheckBoxMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  // Returns 0 in every case; an entry is added only with both containers, a margin window whose
  // feature is on, a block value and ini data.
  auto* window = dynamic_cast<PFMarginWndMN*>(GetParenetPanel());
  const auto value = BlockValue(GetValueFromControl());
  if (!dictionary || !orderArray || !window || !window->IsFeatureOn() || !value || !checkboxctrlIniDataPtr) return 0;
  // The entry's key is the localized check box title and its value the localized On or Off.
  const std::string key = LocalizedFor(*this, checkboxctrlIniDataPtr->title);
  (*dictionary)[key] = LocalizedFor(*this, *value == 1 ? kOnKey : kOffKey);
  // The key is appended to orderArray as well as set in the dictionary.
  orderArray->push_back(key);
  return 0;
}

// ---- Windows ---------------------------------------------------------------------

StaticTextEditControlMNFeatures* PFMarginWndMN::AddCaption(const platform::InterfaceDocument& document,
                                                           const char* outlet, const char* key) {
  // The window adopts the caption and the returned pointer is used from then on; the caption has
  // only an outlet and a localization key.
  auto* caption = AdoptControl(std::make_unique<StaticTextEditControlMNFeatures>());
  caption->CreateControl(ControlOutlet(document, outlet), nullptr, nullptr, nullptr, nullptr, nullptr, key);
  RunTimeAddNewControl(caption);
  return caption;
}

PFMarginTextEditCtrlMN* PFMarginWndMN::AddField(const platform::InterfaceDocument& document,
                                                const features::MarginUnitTables& unit,
                                                std::unique_ptr<PFMarginTextEditCtrlMN> made) {
  auto* field = AdoptControl(std::move(made));
  // Both units share the window's fieldTitleKey; everything else comes from the unit's table.
  field->CreateControl(ControlOutlet(document, unit.fieldOutlet), unit.fieldIniData, unit.fieldConstrain,
                       unit.fieldAccess, nullptr, unit.filterData, tables_.fieldTitleKey, unit.range);
  // Kept for SummaryUnitKey.
  field->SetUnitLabelKey(unit.unitLabelKey);
  RunTimeAddNewControl(field);
  return field;
}

PFInchMMLittleArrowControlMN* PFMarginWndMN::AddStepper(const platform::InterfaceDocument& document,
                                                        const features::MarginUnitTables& unit,
                                                        std::unique_ptr<PFInchMMLittleArrowControlMN> made) {
  auto* stepper = AdoptControl(std::move(made));
  // The stepper takes an empty string where the number windows pass the current-user preferences
  // name.
  stepper->CreateControl(ControlOutlet(document, unit.stepperOutlet), unit.stepperIniData, unit.stepperConstrain,
                         unit.stepperAccess, "", tables_.fieldTitleKey, unit.stepperValidate);
  RunTimeAddNewControl(stepper);
  return stepper;
}

PFInchMMRadioButtonMN* PFMarginWndMN::AddRadio(const platform::InterfaceDocument& document,
                                               const features::MarginUnitTables& unit, RadioGroupMNFeatures* group) {
  auto* radio = AdoptControl(std::make_unique<PFInchMMRadioButtonMN>());
  radio->CreateControl(ControlOutlet(document, unit.radioOutlet), unit.radioIniData, unit.radioConstrain,
                       unit.radioAccess, "", unit.radioValidate);
  // The radio is registered with its group and then with the window.
  group->RunTimeAddNewControl(radio);
  RunTimeAddNewControl(radio);
  return radio;
}

void PFMarginWndMN::CreateWindowControls(const platform::InterfaceDocument& document,
                                         const FeatureWindowButtons& buttons) {
  // Captions and unit labels come first, millimetre before inch in each pair.
  AddCaption(document, tables_.mm.captionOutlet, tables_.mm.captionKey);
  AddCaption(document, tables_.inch.captionOutlet, tables_.inch.captionKey);
  AddCaption(document, tables_.mm.unitLabelOutlet, tables_.mm.unitLabelKey);
  AddCaption(document, tables_.inch.unitLabelOutlet, tables_.inch.unitLabelKey);
  // Only the booklet tables carry an auto fit outlet; for the tab window this is null and autoFit_
  // stays null.
  if (tables_.autoFitOutlet) {
    autoFit_ = AdoptControl(std::make_unique<PFAutoFitCheckBoxMN>());
    autoFit_->CheckBox(ControlOutlet(document, tables_.autoFitOutlet), tables_.autoFitIniData, nullptr,
                       tables_.autoFitAccess, "");
    RunTimeAddNewControl(autoFit_);
  }
  // The virtual factories let each subclass choose the field and stepper classes, and so each
  // control's member.
  mmField_ = AddField(document, tables_.mm, MakeMMField());
  inchField_ = AddField(document, tables_.inch, MakeInchField());
  mmStepper_ = AddStepper(document, tables_.mm, MakeMMStepper());
  inchStepper_ = AddStepper(document, tables_.inch, MakeInchStepper());
  // The group is adopted and registered before any radio is added to it.
  auto* group = AdoptControl(std::make_unique<RadioGroupMNFeatures>());
  RunTimeAddNewControl(group);
  // Inches is added before millimetres.
  inchesRadio_ = AddRadio(document, tables_.inch, group);
  mmRadio_ = AddRadio(document, tables_.mm, group);
  // The buttons are created last, after every control.
  CreateWindowButtons(document, buttons);
}

int PFMarginWndMN::GetShiftValueDisplayStyle() const {
  // Returns -1 before CreateWindowControls has created the radios.
  if (!inchesRadio_ || !mmRadio_) return -1;
  // Reads the UI data blocks, so this follows what the radios show now, unlike
  // GetCommittedDisplayStyle.
  return DisplayStyle(BlockValue(inchesRadio_->GetValueFromUIDataBlk()), BlockValue(mmRadio_->GetValueFromUIDataBlk()));
}

int PFMarginWndMN::GetCommittedDisplayStyle() const {
  if (!inchesRadio_ || !mmRadio_) return -1;
  // Reads the values held by the controls themselves, the committed ones.
  return DisplayStyle(BlockValue(inchesRadio_->GetValueFromControl()), BlockValue(mmRadio_->GetValueFromControl()));
}

std::unique_ptr<PFMarginTextEditCtrlMN> PFBookletMarginWndMN::MakeInchField() const {
  // The booklet factories give the booklet member classes; of all the steppers, only the booklet
  // millimetre one converts to half millimetres.
  return std::make_unique<PFBookletInchesTextEditCtrlMN>();
}
std::unique_ptr<PFMarginTextEditCtrlMN> PFBookletMarginWndMN::MakeMMField() const {
  return std::make_unique<PFBookletMMTextEditCtrlMN>();
}
std::unique_ptr<PFInchMMLittleArrowControlMN> PFBookletMarginWndMN::MakeInchStepper() const {
  return std::make_unique<PFBookletInchesLittleArrowControlMN>();
}
std::unique_ptr<PFInchMMLittleArrowControlMN> PFBookletMarginWndMN::MakeMMStepper() const {
  return std::make_unique<PFBookletMMLittleArrowControlMN>();
}

// The tab factories give the tab member classes; their steppers keep the base behaviour.
std::unique_ptr<PFMarginTextEditCtrlMN> PFTabMarginWndMN::MakeInchField() const {
  return std::make_unique<PFTabInchesTextEditCtrlMN>();
}
std::unique_ptr<PFMarginTextEditCtrlMN> PFTabMarginWndMN::MakeMMField() const {
  return std::make_unique<PFTabMMTextEditCtrlMN>();
}
std::unique_ptr<PFInchMMLittleArrowControlMN> PFTabMarginWndMN::MakeInchStepper() const {
  return std::make_unique<PFTabInchesLittleArrowControlMN>();
}
std::unique_ptr<PFInchMMLittleArrowControlMN> PFTabMarginWndMN::MakeMMStepper() const {
  return std::make_unique<PFTabMMLittleArrowControlMN>();
}
