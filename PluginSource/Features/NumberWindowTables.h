// The description tables of the three number windows (number in sequence,
// offset per page, offset per copy): their tags, and for each the text
// field's and the stepper's initial data, range, filter, keys and lists.
#pragma once

#include "PDEClassLibFeatures.h"

namespace features {

// Tags of the number-in-sequence window's views.
inline constexpr pde::CtrlID NumInSequenceStaticTextID = 611;
inline constexpr pde::CtrlID NumInSequenceEditTextID = 612;
inline constexpr pde::CtrlID NumInSequenceLittleArrowID = 613;
inline constexpr pde::CtrlID NumInSequenceHelpButtonID = 614;
inline constexpr pde::CtrlID NumInSequenceDefaultButtonID = 615;
inline constexpr pde::CtrlID NumInSequenceCancelButtonID = 616;
inline constexpr pde::CtrlID NumInSequenceOKButtonID = 617;
// Tags of the offset per page window's views.
inline constexpr pde::CtrlID OffsetStackingPagesStaticTextID = 601;
inline constexpr pde::CtrlID OffsetStackingPagesEditTextID = 602;
inline constexpr pde::CtrlID OffsetStackingPagesLittleArrowID = 603;
inline constexpr pde::CtrlID OffsetStackingPagesOKButtonID = 604;
inline constexpr pde::CtrlID OffsetStackingPagesCancelButtonID = 605;
inline constexpr pde::CtrlID OffsetStackingPagesDefaultButtonID = 606;
inline constexpr pde::CtrlID OffsetStackingPagesHelpButtonID = 607;
// Tags of the offset per copy window's views.
inline constexpr pde::CtrlID OffsetStackingUnitsStaticTextID = 701;
inline constexpr pde::CtrlID OffsetStackingUnitsEditTextID = 702;
inline constexpr pde::CtrlID OffsetStackingUnitsLittleArrowID = 703;
inline constexpr pde::CtrlID OffsetStackingUnitsOKButtonID = 704;
inline constexpr pde::CtrlID OffsetStackingUnitsCancelButtonID = 705;
inline constexpr pde::CtrlID OffsetStackingUnitsDefaultButtonID = 706;
inline constexpr pde::CtrlID OffsetStackingUnitsHelpButtonID = 707;

// Number in sequence: 1 to 254, "3" at first and by default, 1 to 3 digits.
extern const pde::TextEditIniData NumInSequenceIniData;
extern const pde::EditValueRangeData NumInSequenceEditValueRangeData;
extern const pde::TextEditFilterData NumInSequenceFilterData;
extern const pde::CtrlAccessInfo NumInSequenceTextEditAccessInfo;
extern const pde::CtrlConstrainInfo NumInSequenceEditCnstrnInfoPtr;  // update {stepper}
extern const pde::LittleArrayIniData NumInSequenceLittleArrowIniData;
extern const pde::CtrlAccessInfo NumInSequenceLittleArrayAccessInfo;
extern const pde::CtrlConstrainInfo NumInSequenceLittleArrayCnstrnInfoPtr;  // update {field}
extern const pde::CtrlIDList NumInSequenceLittleArrayVlidateArray;          // {field}

// Offset per page: 2 to 65000, "2" at first and by default, 1 to 5 digits.
extern const pde::TextEditIniData OffsetStackingPagesIniData;
extern const pde::EditValueRangeData OffsetStackingPagesEditValueRangeData;
extern const pde::TextEditFilterData OffsetStackingPagesFilterData;
extern const pde::CtrlAccessInfo OffsetStackingPagesTextEditAccessInfo;
extern const pde::CtrlConstrainInfo OffsetStackingPagesEditCnstrnInfoPtr;
extern const pde::LittleArrayIniData OffsetStackingPagesLittleArrowIniData;
extern const pde::CtrlAccessInfo OffsetStackingPagesLittleArrayAccessInfo;
extern const pde::CtrlConstrainInfo OffsetStackingPagesLittleArrayCnstrnInfoPtr;
extern const pde::CtrlIDList OffsetStackingPagesLittleArrayVlidateArray;

// Offset per copy: 2 to 9999, "2" at first and by default, 1 to 4 digits.
extern const pde::TextEditIniData OffsetStackingUnitsIniData;
extern const pde::EditValueRangeData OffsetStackingUnitsEditValueRangeData;
extern const pde::TextEditFilterData OffsetStackingUnitsFilterData;
extern const pde::CtrlAccessInfo OffsetStackingUnitsTextEditAccessInfo;
extern const pde::CtrlConstrainInfo OffsetStackingUnitsEditCnstrnInfoPtr;
extern const pde::LittleArrayIniData OffsetStackingUnitsLittleArrowIniData;
extern const pde::CtrlAccessInfo OffsetStackingUnitsLittleArrayAccessInfo;
extern const pde::CtrlConstrainInfo OffsetStackingUnitsLittleArrayCnstrnInfoPtr;
extern const pde::CtrlIDList OffsetStackingUnitsLittleArrayVlidateArray;

}  // namespace features
