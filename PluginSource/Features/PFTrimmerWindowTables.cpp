// The trimmer window's description tables.
#include "PFTrimmerWindowTables.h"

#include "Tickets/TicketKeys.h"

namespace features {
namespace {

// Both sets admit only the decimal point and the digits 0 to 9, so a minus sign or any other
// character is refused while typing.
const ::TextEditFilterData kDecimalCharacters = {{2, {{'.', '.'}, {'0', '9'}}}, {2, {{'.', '.'}, {'0', '9'}}}};

// Each list below is ended by a null pointer, which the readers of these lists walk up to.
const pde::CtrlID* const kInchStepper[] = {&TrimmerInchesLittleArrowID, nullptr};
const pde::CtrlID* const kMMStepper[] = {&TrimmerMMLittleArrowID, nullptr};
const pde::CtrlID* const kInchField[] = {&TrimmerInchesEditTextID, nullptr};
const pde::CtrlID* const kMMField[] = {&TrimmerMMEditTextID, nullptr};
// An edit in the inch field is passed on to the inch stepper and to the millimetre field, so the
// other unit follows the same finished width.
const pde::CtrlID* const kInchStepperAndMMField[] = {&TrimmerInchesLittleArrowID, &TrimmerMMEditTextID, nullptr};
const pde::CtrlID* const kMMStepperAndInchField[] = {&TrimmerMMLittleArrowID, &TrimmerInchesEditTextID, nullptr};
// A unit's field, stepper and both captions go together; a radio hides or shows them as one group.
const pde::CtrlID* const kInchControls[] = {&TrimmerInchesEditTextID, &TrimmerInchesLittleArrowID,
                                            &TrimmerInchStaticTextID, &TrimmerInchSideStaticTextID, nullptr};
const pde::CtrlID* const kMMControls[] = {&TrimmerMMEditTextID, &TrimmerMMLittleArrowID, &TrimmerMMStaticTextID,
                                          &TrimmerMMSideStaticTextID, nullptr};
const pde::CtrlID* const kMMRadio[] = {&TrimmerMMRadioButtonID, nullptr};
const pde::CtrlID* const kInchesRadio[] = {&TrimmerInchesRadioButtonID, nullptr};

// These lists form the third slot of the constraint records below: the controls refreshed after
// the owner changes.
const pde::CtrlIDList kInchFieldUpdate[] = {kInchStepperAndMMField};
const pde::CtrlIDList kMMFieldUpdate[] = {kMMStepperAndInchField};
const pde::CtrlIDList kInchStepperUpdate[] = {kInchField};
const pde::CtrlIDList kMMStepperUpdate[] = {kMMField};
const pde::CtrlIDList kInchesRadioHide[] = {kInchControls, nullptr};
const pde::CtrlIDList kMMRadioHide[] = {kMMControls, nullptr};
// Choosing the inches radio refreshes the millimetre radio, and the reverse below, so that only
// one stays on.
const pde::CtrlIDList kInchesRadioUpdate[] = {kMMRadio, kMMRadio};
const pde::CtrlIDList kMMRadioUpdate[] = {kInchesRadio, kInchesRadio};

}  // namespace

// Templates only: the window copies them and fits the copies to the sheet when it opens, so these
// wide ranges are not the limits the user sees.
const pde::TextEditIniData TrimmerMMIniData = {"0.0", "80", 1, 5};
const pde::TextEditIniData TrimmerInchIniData = {"0.00", "31", 1, 4};
const pde::EditValueRangeData TrimmerMMEditValueRangeData = {0, 9999};
const pde::EditValueRangeData TrimmerInchEditValueRangeData = {0, 99};
const pde::LittleArrayIniData TrimmerLittleArrowMMIniData = {0, 80, 0, 0, 9999, 1};
const pde::LittleArrayIniData TrimmerLittleArrowInchIniData = {0, 31, 0, 0, 99, 1};

// Both units share the same character set and the same message key for refused text.
const pde::TextEditFilterData TrimmerMMFilterData = {kDecimalCharacters, "Message51"};
const pde::TextEditFilterData TrimmerInchFilterData = {kDecimalCharacters, "Message51"};

// Fields and steppers fill only the refresh slot; they hide nothing.
const pde::CtrlConstrainInfo TrimmerNumberInchEditCnstrnInfoPtr = {{}, {}, kInchFieldUpdate, {}};
const pde::CtrlConstrainInfo TrimmerNumberMMEditCnstrnInfoPtr = {{}, {}, kMMFieldUpdate, {}};
const pde::CtrlConstrainInfo TrimmerLittleArrayInchCnstrnInfoPtr = {{}, {}, kInchStepperUpdate, {}};
const pde::CtrlConstrainInfo TrimmerLittleArrayMMCnstrnInfoPtr = {{}, {}, kMMStepperUpdate, {}};
// The radios also fill the second slot with their unit's four controls.
const pde::CtrlConstrainInfo trimmerInchesRdioCnstrnInfoPtr = {{}, kInchesRadioHide, kInchesRadioUpdate, {}};
const pde::CtrlConstrainInfo trimmerMMRdioCnstrnInfoPtr = {{}, kMMRadioHide, kMMRadioUpdate, {}};
// A stepper is checked through the field of its own unit, which holds the same value as text.
const pde::CtrlIDList TrimmerLittleArrayInchVlidateArray = kInchField;
const pde::CtrlIDList TrimmerLittleArrayMMVlidateArray = kMMField;
const pde::CtrlIDList trimmerMMRdioValidateArray = kMMField;
const pde::CtrlIDList trimmerInchesRdioValidateArray = kInchField;
// The radios start without a previous value, so that the first showing
// hides the unit that is off.
const pde::RadioButtonIniData trimmerinchesRdioIniData = {1, 1, -1, "Trimmer Inches Radio Button Title",
                                                          "Trimmer Summary for Inches Radio Button Title"};
const pde::RadioButtonIniData trimmerMMRdioIniData = {0, 0, -1, "Trimmer MM Radio Button Title",
                                                      "Trimmer Summary for MM Radio Button Title"};

// clang-format off
const pde::CtrlAccessInfo TrimmerInchTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, TrimmerInchesTextEditTicket, nullptr};
// The fields store their value as text, while the steppers and radios below store numbers; each
// control has its own ticket key.
const pde::CtrlAccessInfo TrimmerMMTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, TrimmerMMTextEditTicket, nullptr};
const pde::CtrlAccessInfo TrimmerLittleArrayInchAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TrimmerInchesShiftTicket, nullptr};
const pde::CtrlAccessInfo TrimmerLittleArrayMMAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TrimmerMMShiftTicket, nullptr};
const pde::CtrlAccessInfo trimmerInchesRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TrimmerInchesRadioTicket, nullptr};
const pde::CtrlAccessInfo trimmerMMRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TrimmerMMRadioTicket, nullptr};
// clang-format on

}  // namespace features
