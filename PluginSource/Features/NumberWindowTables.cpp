// The number windows' description tables.
#include "NumberWindowTables.h"

#include "Tickets/TicketKeys.h"

namespace features {

namespace {

// Digits only, for typing and for checking.
constexpr ::TextEditFilterData kDigits = {{1, {{'0', '9'}}}, {1, {{'0', '9'}}}};

// Each list holds a single tag and a terminator. Each stepper list serves as its field's update
// list, and the other way round.
const pde::CtrlID* const kNumInSequenceStepper[] = {&NumInSequenceLittleArrowID, nullptr};
const pde::CtrlID* const kNumInSequenceField[] = {&NumInSequenceEditTextID, nullptr};
const pde::CtrlID* const kPagesStepper[] = {&OffsetStackingPagesLittleArrowID, nullptr};
const pde::CtrlID* const kPagesField[] = {&OffsetStackingPagesEditTextID, nullptr};
const pde::CtrlID* const kUnitsStepper[] = {&OffsetStackingUnitsLittleArrowID, nullptr};
const pde::CtrlID* const kUnitsField[] = {&OffsetStackingUnitsEditTextID, nullptr};

// Update tables: one list, for the field's or the stepper's only value index.
const pde::CtrlIDList kNumInSequenceFieldUpdate[] = {kNumInSequenceStepper};
// Stepper changes are copied into the field. Together with the table above, the two controls stay
// in step both ways.
const pde::CtrlIDList kNumInSequenceStepperUpdate[] = {kNumInSequenceField};
const pde::CtrlIDList kPagesFieldUpdate[] = {kPagesStepper};
const pde::CtrlIDList kPagesStepperUpdate[] = {kPagesField};
const pde::CtrlIDList kUnitsFieldUpdate[] = {kUnitsStepper};
const pde::CtrlIDList kUnitsStepperUpdate[] = {kUnitsField};

}  // namespace

// clang-format off
const pde::TextEditIniData NumInSequenceIniData = {"3", "3", 1, 3};
// This range and the initial "3" must match the stepper's 3, 1 and 254, because each control
// writes into the other.
const pde::EditValueRangeData NumInSequenceEditValueRangeData = {1, 254};
// Typed and checked characters are digits only, so a minus sign or a point never reaches the range
// check.
const pde::TextEditFilterData NumInSequenceFilterData = {kDigits, "Message22k"};
// The field reads and writes its ticket value as a string, while the stepper's record uses
// numbers.
const pde::CtrlAccessInfo NumInSequenceTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, NumInSequenceTextEditTicket, nullptr};
// Only the update slot is filled, so the field neither disables nor resets other controls.
const pde::CtrlConstrainInfo NumInSequenceEditCnstrnInfoPtr = {{}, {}, kNumInSequenceFieldUpdate, {}};
const pde::LittleArrayIniData NumInSequenceLittleArrowIniData = {0, 3, 0, 1, 254, 1};
const pde::CtrlAccessInfo NumInSequenceLittleArrayAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, NumInSequenceLArrowTicket, nullptr};
const pde::CtrlConstrainInfo NumInSequenceLittleArrayCnstrnInfoPtr = {{}, {}, kNumInSequenceStepperUpdate, {}};
// The stepper's validation checks the field, so an out-of-range text is caught before the stepper
// takes it.
const pde::CtrlIDList NumInSequenceLittleArrayVlidateArray = kNumInSequenceField;

const pde::TextEditIniData OffsetStackingPagesIniData = {"2", "2", 1, 5};
// The 5-digit limit fits 65000, but 99999 can still be typed; the range check refuses it.
const pde::EditValueRangeData OffsetStackingPagesEditValueRangeData = {2, 65000};
const pde::TextEditFilterData OffsetStackingPagesFilterData = {kDigits, "Message22l"};
const pde::CtrlAccessInfo OffsetStackingPagesTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, OffsetStackingPagesTextEditTicket, nullptr};
const pde::CtrlConstrainInfo OffsetStackingPagesEditCnstrnInfoPtr = {{}, {}, kPagesFieldUpdate, {}};
// These must stay equal to the field's initial "2" and its 2 to 65000 range.
const pde::LittleArrayIniData OffsetStackingPagesLittleArrowIniData = {0, 2, 0, 2, 65000, 1};
const pde::CtrlAccessInfo OffsetStackingPagesLittleArrayAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, OffsetStackingPagesLArrowTicket, nullptr};
const pde::CtrlConstrainInfo OffsetStackingPagesLittleArrayCnstrnInfoPtr = {{}, {}, kPagesStepperUpdate, {}};
const pde::CtrlIDList OffsetStackingPagesLittleArrayVlidateArray = kPagesField;

const pde::TextEditIniData OffsetStackingUnitsIniData = {"2", "2", 1, 4};
// The 4-digit limit allows 9999 exactly. "1" passes the filter but fails this range.
const pde::EditValueRangeData OffsetStackingUnitsEditValueRangeData = {2, 9999};
const pde::TextEditFilterData OffsetStackingUnitsFilterData = {kDigits, "Message22m"};
const pde::CtrlAccessInfo OffsetStackingUnitsTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, OffsetStackingUnitsTextEditTicket, nullptr};
const pde::CtrlConstrainInfo OffsetStackingUnitsEditCnstrnInfoPtr = {{}, {}, kUnitsFieldUpdate, {}};
// These must stay equal to the field's initial "2" and its 2 to 9999 range.
const pde::LittleArrayIniData OffsetStackingUnitsLittleArrowIniData = {0, 2, 0, 2, 9999, 1};
const pde::CtrlAccessInfo OffsetStackingUnitsLittleArrayAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, OffsetStackingUnitsLArrowTicket, nullptr};
const pde::CtrlConstrainInfo OffsetStackingUnitsLittleArrayCnstrnInfoPtr = {{}, {}, kUnitsStepperUpdate, {}};
const pde::CtrlIDList OffsetStackingUnitsLittleArrayVlidateArray = kUnitsField;
// clang-format on

}  // namespace features
