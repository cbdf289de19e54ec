// The description tables of the booklet and tab margin shift windows: the
// tags of their controls, the outlets of the interface file, and each
// control's initial data, range, filter, constraints and print-settings key.
#pragma once

#include "InchMMUnits.h"
#include "PDEClassLibFeatures.h"

namespace features {

// Tags of the booklet window's controls.
inline constexpr pde::CtrlID BookletMarginInchStaticTextID = 301;
inline constexpr pde::CtrlID BookletMarginInchSideStaticTextID = 302;
inline constexpr pde::CtrlID BookletMarginMMStaticTextID = 303;
inline constexpr pde::CtrlID BookletMarginMMSideStaticTextID = 304;
inline constexpr pde::CtrlID BookletMarginAutoFitCheckBoxID = 310;
inline constexpr pde::CtrlID BookletMarginInchesEditTextID = 311;
inline constexpr pde::CtrlID BookletMarginInchesLittleArrowID = 312;
inline constexpr pde::CtrlID BookletMarginMMEditTextID = 313;
inline constexpr pde::CtrlID BookletMarginMMLittleArrowID = 314;
inline constexpr pde::CtrlID BookletMarginMMRadioButtonID = 315;
inline constexpr pde::CtrlID BookletMarginInchesRadioButtonID = 316;

// Tags of the tab window's controls.
inline constexpr pde::CtrlID TabMarginInchStaticTextID = 201;
inline constexpr pde::CtrlID TabMarginInchSideStaticTextID = 202;
inline constexpr pde::CtrlID TabMarginMMStaticTextID = 203;
inline constexpr pde::CtrlID TabMarginMMSideStaticTextID = 204;
inline constexpr pde::CtrlID TabMarginInchesEditTextID = 211;
inline constexpr pde::CtrlID TabMarginInchesLittleArrowID = 212;
inline constexpr pde::CtrlID TabMarginMMEditTextID = 213;
inline constexpr pde::CtrlID TabMarginMMLittleArrowID = 214;
inline constexpr pde::CtrlID TabMarginMMRadioButtonID = 215;
inline constexpr pde::CtrlID TabMarginInchesRadioButtonID = 216;

// One unit of a margin window: its caption, unit label, text field, stepper
// and radio button.
struct MarginUnitTables {
  InchMMMember member;
  const char* captionOutlet;
  const char* unitLabelOutlet;
  const char* fieldOutlet;
  const char* stepperOutlet;
  const char* radioOutlet;
  const char* captionKey;
  const char* unitLabelKey;
  const pde::TextEditIniData* fieldIniData;
  const pde::TextEditFilterData* filterData;
  const pde::EditValueRangeData* range;
  const pde::CtrlConstrainInfo* fieldConstrain;
  const pde::CtrlAccessInfo* fieldAccess;
  const pde::LittleArrayIniData* stepperIniData;
  const pde::CtrlConstrainInfo* stepperConstrain;
  const pde::CtrlAccessInfo* stepperAccess;
  pde::CtrlIDList stepperValidate;
  const pde::RadioButtonIniData* radioIniData;
  const pde::CtrlConstrainInfo* radioConstrain;
  const pde::CtrlAccessInfo* radioAccess;
  pde::CtrlIDList radioValidate;
};

// A margin window: its two units, the title key of its fields and
// steppers, and the auto fit check box (booklet only; null outlet for tab).
struct MarginWindowTables {
  MarginUnitTables inch;
  MarginUnitTables mm;
  const char* fieldTitleKey;
  const char* autoFitOutlet;
  const pde::CheckBoxIniData* autoFitIniData;
  const pde::CtrlAccessInfo* autoFitAccess;
};

extern const MarginWindowTables kBookletMarginWindowTables;
extern const MarginWindowTables kTabMarginWindowTables;

}  // namespace features
