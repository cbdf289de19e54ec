// The number windows and their controls.
#include "PFNumberWindows.h"

#include <cstring>
#include <memory>

#include "Interface/InterfaceDocument.h"
#include "NumberWindowTables.h"
#include "NumericValue.h"
#include "Preferences/Preferences.h"

bool PFNumInSeqTextEditFormatterMN::IsNumberValid(std::string_view text) const {
  // Empty text, or a field without a range, is never valid.
  if (text.empty() || !editValueRangeDataPtr) return false;
  const std::int32_t value = pde::features::internal::ParseIntValue(std::string(text).c_str());
  // Both ends are inclusive: with a range of 1 to 99, "1" and "99" pass and "100" fails.
  return value >= editValueRangeDataPtr->minimum && value <= editValueRangeDataPtr->maximum;
}

std::unique_ptr<PFInchMMTextEditFormatterMN> PFNumInSeqTextEditCtrlMN::MakeFormatter() {
  // The formatter gets the field's filter, range and maximum length and points back to this field.
  return std::make_unique<PFNumInSeqTextEditFormatterMN>(textEditFilterDataPtr, inchMMEditValueRangeData,
                                                         GetEditMaxLength(), this);
}

bool PFNumInSeqTextEditCtrlMN::ToGetSummaryText() const {
  const auto* window = dynamic_cast<const PFFeatureWindowMN*>(GetParenetPanel());
  // ctrlHideCount below 1 means the field is shown; the parent must be a feature window whose
  // feature is on.
  return window && ctrlHideCount < 1 && window->IsFeatureOn();
}

std::string PFNumInSeqTextEditCtrlMN::SummaryValueText() const {
  PFInchMMLittleArrowControlMN* stepper = GetLittleArrayForNumberEdit();
  // The committed value is the stepper's, so text typed and then cancelled is never summarized.
  const void* committed = stepper ? stepper->GetValueFromControl() : nullptr;
  // With no stepper or no committed value, the base class text is used.
  if (!committed) return PFInchMMTextEditCtrlMN::SummaryValueText();
  std::int32_t value = 0;
  // The committed block's first bytes are copied into a 32-bit integer rather than read through a
  // cast pointer.
  std::memcpy(&value, committed, sizeof value);
  return std::to_string(value);
}

// ---------------------------------------------------------------- windows

void PFNumberWndMN::CreateNumberControls(const platform::InterfaceDocument& document, const NumberWindowParts& parts,
                                         std::unique_ptr<PFNumInSeqTextEditCtrlMN> field) {
  // The current-user preferences name is passed to the field and the stepper but not to the
  // caption.
  const char* user = platform::kCFPreferencesCurrentUser.data();
  // The caption, then the field, then the stepper are created and registered, each adopted by the
  // window first.
  caption_ = AdoptControl(std::make_unique<StaticTextEditControlMNFeatures>());
  caption_->CreateControl(ControlOutlet(document, parts.caption), nullptr, nullptr, nullptr, nullptr, nullptr,
                          parts.captionKey);
  RunTimeAddNewControl(caption_);
  // The field's class comes from the caller, so each window decides when its field has a summary
  // entry.
  field_ = AdoptControl(std::move(field));
  // The field and the stepper share titleKey; only the field takes the filter and range.
  field_->CreateControl(ControlOutlet(document, parts.field), parts.fieldIniData, parts.fieldConstraints,
                        parts.fieldAccess, user, parts.filterData, parts.titleKey, parts.range);
  RunTimeAddNewControl(field_);
  stepper_ = AdoptControl(std::make_unique<PFNumInSeqLittleArrowControlMN>());
  stepper_->CreateControl(ControlOutlet(document, parts.stepper), parts.stepperIniData, parts.stepperConstraints,
                          parts.stepperAccess, user, parts.titleKey, parts.stepperValidate);
  RunTimeAddNewControl(stepper_);
}

void PFNumInSequenceWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr,
                                       const platform::InterfaceDocument& document) {
  using namespace features;
  // The base window set-up runs before any control is placed on the document's outlets.
  PFNumberWndMN::CreatePanel(window, theWinTitleStr);
  // The number-in-sequence window's outlets and tables, in the member order of NumberWindowParts.
  CreateNumberControls(
      document,
      {"NumInSeqWndSText", "Number In Sequence Static Text", "NumInSeqWndTextEdit", "NumInSeqWndLArrow",
       "Number In Sequence Text", &NumInSequenceIniData, &NumInSequenceFilterData, &NumInSequenceEditValueRangeData,
       &NumInSequenceTextEditAccessInfo, &NumInSequenceEditCnstrnInfoPtr, &NumInSequenceLittleArrowIniData,
       &NumInSequenceLittleArrayAccessInfo, &NumInSequenceLittleArrayCnstrnInfoPtr,
       NumInSequenceLittleArrayVlidateArray},
      std::make_unique<PFNumInSeqTextEditCtrlMN>());
}

void PFOffsetStackingPagesWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr,
                                             const platform::InterfaceDocument& document) {
  using namespace features;
  PFNumberWndMN::CreatePanel(window, theWinTitleStr);
  // The offset per page window: its own outlets and tables, with the pages field class.
  CreateNumberControls(
      document,
      {"OffsetStackingPagesWndSEdit", "Offset Stacking Pages Static Text", "OffsetStackingPagesWndEdit",
       "OffsetStackingPagesWndLarrow", "Offset Stacking Pages Text", &OffsetStackingPagesIniData,
       &OffsetStackingPagesFilterData, &OffsetStackingPagesEditValueRangeData, &OffsetStackingPagesTextEditAccessInfo,
       &OffsetStackingPagesEditCnstrnInfoPtr, &OffsetStackingPagesLittleArrowIniData,
       &OffsetStackingPagesLittleArrayAccessInfo, &OffsetStackingPagesLittleArrayCnstrnInfoPtr,
       OffsetStackingPagesLittleArrayVlidateArray},
      std::make_unique<PFOffsetStackingPagesTextEditCtrlMN>());
}

void PFOffsetStackingUnitsWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr,
                                             const platform::InterfaceDocument& document) {
  using namespace features;
  PFNumberWndMN::CreatePanel(window, theWinTitleStr);
  // The offset per copy window: its caption and title keys name copies, and its field is the units
  // class.
  CreateNumberControls(
      document,
      {"OffsetStackingUnitsWndSEdit", "Offset Stacking Copies Static Text", "OffsetStackingUnitsWndEdit",
       "OffsetStackingUnitsWndLarrow", "Offset Stacking Copies Text", &OffsetStackingUnitsIniData,
       &OffsetStackingUnitsFilterData, &OffsetStackingUnitsEditValueRangeData, &OffsetStackingUnitsTextEditAccessInfo,
       &OffsetStackingUnitsEditCnstrnInfoPtr, &OffsetStackingUnitsLittleArrowIniData,
       &OffsetStackingUnitsLittleArrayAccessInfo, &OffsetStackingUnitsLittleArrayCnstrnInfoPtr,
       OffsetStackingUnitsLittleArrayVlidateArray},
      std::make_unique<PFOffsetStackingUnitsTextEditCtrlMN>());
}
