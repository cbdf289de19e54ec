// The margin shift windows' description tables.
#include "PFMarginWindowTables.h"

#include "Tickets/TicketKeys.h"

namespace features {
namespace {

// Characters the fields take.
const ::TextEditFilterData kDecimalCharacters = {{2, {{'.', '.'}, {'0', '9'}}}, {2, {{'.', '.'}, {'0', '9'}}}};
// Only the digit range, in both sets where kDecimalCharacters also takes the point. The booklet
// millimetre field uses it, so a point typed there is stopped by the keystroke filter before the
// formatter sees the text, and that field holds whole numbers like its "0" start text.
const ::TextEditFilterData kDigitCharacters = {{1, {{'0', '9'}}}, {1, {{'0', '9'}}}};

// ---- Booklet window

const pde::CtrlID* const kBookletInchStepper[] = {&BookletMarginInchesLittleArrowID, nullptr};
const pde::CtrlID* const kBookletMMStepper[] = {&BookletMarginMMLittleArrowID, nullptr};
// The single-field lists serve twice. They are each stepper's update list, so a click writes its
// text into that field. In the window tables below they are also validate lists.
const pde::CtrlID* const kBookletInchField[] = {&BookletMarginInchesEditTextID, nullptr};
const pde::CtrlID* const kBookletMMField[] = {&BookletMarginMMEditTextID, nullptr};
// A field's update list names its own stepper first and the other unit's field second, the order
// GetLittleArrayForNumberEdit and GetTextEditForNumberEdit read. Swapping the two would hand a
// field where the stepper is expected.
const pde::CtrlID* const kBookletInchStepperAndMMField[] = {&BookletMarginInchesLittleArrowID,
                                                            &BookletMarginMMEditTextID, nullptr};
const pde::CtrlID* const kBookletMMStepperAndInchField[] = {&BookletMarginMMLittleArrowID,
                                                            &BookletMarginInchesEditTextID, nullptr};
// Everything one unit shows: field, stepper and both static texts. The radio of that unit hides
// all four together while it is off, so only one unit's field is on screen at a time.
const pde::CtrlID* const kBookletInchControls[] = {&BookletMarginInchesEditTextID, &BookletMarginInchesLittleArrowID,
                                                   &BookletMarginInchStaticTextID, &BookletMarginInchSideStaticTextID,
                                                   nullptr};
const pde::CtrlID* const kBookletMMControls[] = {&BookletMarginMMEditTextID, &BookletMarginMMLittleArrowID,
                                                 &BookletMarginMMStaticTextID, &BookletMarginMMSideStaticTextID,
                                                 nullptr};
// Each radio list names the opposite radio, so the inches radio reaches the MM one and the MM
// radio reaches the inches one.
const pde::CtrlID* const kBookletMMRadio[] = {&BookletMarginMMRadioButtonID, nullptr};
const pde::CtrlID* const kBookletInchesRadio[] = {&BookletMarginInchesRadioButtonID, nullptr};

// Each update table here holds a single list, the one for value 0 that UpdateListControl reads.
const pde::CtrlIDList kBookletInchFieldUpdate[] = {kBookletInchStepperAndMMField};
const pde::CtrlIDList kBookletMMFieldUpdate[] = {kBookletMMStepperAndInchField};
// A stepper's update list is only its field. DoControlUpdateConstrain writes the stepper's value
// there in the field's text form (TextForValue), and the formatter then treats it like typed text.
const pde::CtrlIDList kBookletInchStepperUpdate[] = {kBookletInchField};
const pde::CtrlIDList kBookletMMStepperUpdate[] = {kBookletMMField};
// A radio hides its unit's controls while it is off; either state tells
// the other radio of the group.
const pde::CtrlIDList kBookletInchesRadioHide[] = {kBookletInchControls, nullptr};
const pde::CtrlIDList kBookletMMRadioHide[] = {kBookletMMControls, nullptr};
const pde::CtrlIDList kBookletInchesRadioUpdate[] = {kBookletMMRadio, kBookletMMRadio};
const pde::CtrlIDList kBookletMMRadioUpdate[] = {kBookletInchesRadio, kBookletInchesRadio};

// The third slot of a constraint block carries the update table. Fields and steppers leave the
// second slot empty and hide nothing, while the radios below fill it with their hide table.
const pde::CtrlConstrainInfo BookletMarginNumberInchEditCnstrnInfoPtr = {{}, {}, kBookletInchFieldUpdate, {}};
const pde::CtrlConstrainInfo BookletMarginNumberMMEditCnstrnInfoPtr = {{}, {}, kBookletMMFieldUpdate, {}};
const pde::CtrlConstrainInfo BookletMarginLittleArrayInchCnstrnInfoPtr = {{}, {}, kBookletInchStepperUpdate, {}};
const pde::CtrlConstrainInfo BookletMarginLittleArrayMMCnstrnInfoPtr = {{}, {}, kBookletMMStepperUpdate, {}};
const pde::CtrlConstrainInfo bookletMarginInchesRdioCnstrnInfoPtr = {
    {}, kBookletInchesRadioHide, kBookletInchesRadioUpdate, {}};
const pde::CtrlConstrainInfo bookletMarginMMRdioCnstrnInfoPtr = {{}, kBookletMMRadioHide, kBookletMMRadioUpdate, {}};

// Each booklet entry gives the same text twice, where the tab window's entries differ. The inch
// text has one decimal and the MM text none, which is what each field's filter admits.
const pde::TextEditIniData BookletMarginInchIniData = {"0.0", "0.0", 1, 3};
const pde::TextEditIniData BookletMarginMMIniData = {"0", "0", 1, 2};
// These are the ranges IsNumberValid checks a typed text against. The stepper data below carries
// the same upper number (10 and 25), so clicked and typed values share their bounds.
const pde::EditValueRangeData BookletMarginInchEditValueRangeData = {0, 10};
const pde::EditValueRangeData BookletMarginMMEditValueRangeData = {0, 25};
// GetMinimum and GetMaximum take the stepper's limits from these entries. A click that would leave
// them beeps and changes nothing.
const pde::LittleArrayIniData BookletMarginLittleArrowInchIniData = {0, 0, 0, 0, 10, 1};
const pde::LittleArrayIniData BookletMarginLittleArrowMMIniData = {0, 0, 0, 0, 25, 1};
// Each filter pairs the admitted characters with the message key that InvalidateData shows for a
// refused text.
const pde::TextEditFilterData BookletMarginInchFilterData = {kDecimalCharacters, "Message22e2"};
const pde::TextEditFilterData BookletMarginMMFilterData = {kDigitCharacters, "Message22e"};
// The radios start without a previous value, so that the first showing
// hides the unit that is off.
const pde::RadioButtonIniData bookMargininchesRdioIniData = {1, 1, -1, "Booklet Margin Inches Radio Button Title",
                                                             "Booklet Margin Summary for Inches Radio Button Title"};
// The MM radio carries 0 where the inches radio carries 1, so the pair starts in opposite states.
const pde::RadioButtonIniData bookletMarginMMRdioIniData = {0, 0, -1, "Booklet Margin MM Radio Button Title",
                                                            "Booklet Margin Summary for MM Radio Button Title"};
// Only the booklet window's table uses this. The tab window's table leaves its check box slots
// null.
const pde::CheckBoxIniData AutoFitCheckboxIniData = {1, 1, -1, "Booklet Margin Auto Fit Text"};

// clang-format off
const pde::CtrlAccessInfo BookletMarginInchTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, BookletMarginInchesTextEditTicket, nullptr};
const pde::CtrlAccessInfo BookletMarginMMTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, BookletMarginMMTextEditTicket, nullptr};
// Text fields exchange strings and steppers exchange numbers, as do the radios and the check box,
// each under its own ticket key.
const pde::CtrlAccessInfo BookletMarginLittleArrayInchAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, BookletMarginInchesShiftTicket, nullptr};
const pde::CtrlAccessInfo BookletMarginLittleArrayMMAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, BookletMarginMMShiftTicket, nullptr};
const pde::CtrlAccessInfo bookletMarginInchesRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, BookletMarginInchesRadioTicket, nullptr};
const pde::CtrlAccessInfo bookletMarginMMRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, BookletMarginMMRadioTicket, nullptr};
const pde::CtrlAccessInfo AutoFitCheckBoxCtrlAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, AutoFitSwitchTicket, nullptr};
// clang-format on

// ---- Tab window

const pde::CtrlID* const kTabInchStepper[] = {&TabMarginInchesLittleArrowID, nullptr};
// The tab window repeats the booklet wiring control for control. The same order rule for field
// update lists applies: stepper first, other unit's field second.
const pde::CtrlID* const kTabMMStepper[] = {&TabMarginMMLittleArrowID, nullptr};
const pde::CtrlID* const kTabInchField[] = {&TabMarginInchesEditTextID, nullptr};
const pde::CtrlID* const kTabMMField[] = {&TabMarginMMEditTextID, nullptr};
const pde::CtrlID* const kTabInchStepperAndMMField[] = {&TabMarginInchesLittleArrowID, &TabMarginMMEditTextID, nullptr};
const pde::CtrlID* const kTabMMStepperAndInchField[] = {&TabMarginMMLittleArrowID, &TabMarginInchesEditTextID, nullptr};
// The same four controls per unit as in the booklet window, hidden together by their unit's radio.
const pde::CtrlID* const kTabInchControls[] = {&TabMarginInchesEditTextID, &TabMarginInchesLittleArrowID,
                                               &TabMarginInchStaticTextID, &TabMarginInchSideStaticTextID, nullptr};
const pde::CtrlID* const kTabMMControls[] = {&TabMarginMMEditTextID, &TabMarginMMLittleArrowID,
                                             &TabMarginMMStaticTextID, &TabMarginMMSideStaticTextID, nullptr};
const pde::CtrlID* const kTabMMRadio[] = {&TabMarginMMRadioButtonID, nullptr};
const pde::CtrlID* const kTabInchesRadio[] = {&TabMarginInchesRadioButtonID, nullptr};

const pde::CtrlIDList kTabInchFieldUpdate[] = {kTabInchStepperAndMMField};
const pde::CtrlIDList kTabMMFieldUpdate[] = {kTabMMStepperAndInchField};
const pde::CtrlIDList kTabInchStepperUpdate[] = {kTabInchField};
const pde::CtrlIDList kTabMMStepperUpdate[] = {kTabMMField};
const pde::CtrlIDList kTabInchesRadioHide[] = {kTabInchControls, nullptr};
const pde::CtrlIDList kTabMMRadioHide[] = {kTabMMControls, nullptr};
// Both slots name the MM radio, one for each state of the inches radio, as in the booklet window.
const pde::CtrlIDList kTabInchesRadioUpdate[] = {kTabMMRadio, kTabMMRadio};
const pde::CtrlIDList kTabMMRadioUpdate[] = {kTabInchesRadio, kTabInchesRadio};

const pde::CtrlConstrainInfo TabMarginNumberInchEditCnstrnInfoPtr = {{}, {}, kTabInchFieldUpdate, {}};
const pde::CtrlConstrainInfo TabMarginNumberMMEditCnstrnInfoPtr = {{}, {}, kTabMMFieldUpdate, {}};
const pde::CtrlConstrainInfo TabMarginLittleArrayInchCnstrnInfoPtr = {{}, {}, kTabInchStepperUpdate, {}};
const pde::CtrlConstrainInfo TabMarginLittleArrayMMCnstrnInfoPtr = {{}, {}, kTabMMStepperUpdate, {}};
const pde::CtrlConstrainInfo tabMarginInchesRdioCnstrnInfoPtr = {{}, kTabInchesRadioHide, kTabInchesRadioUpdate, {}};
const pde::CtrlConstrainInfo tabMarginMMRdioCnstrnInfoPtr = {{}, kTabMMRadioHide, kTabMMRadioUpdate, {}};

// Here the two texts of each entry differ ("0.00" and "0.50", "0.0" and "12.7"). The MM field
// shows a decimal, unlike the booklet's whole-number MM field.
const pde::TextEditIniData TabMarginInchIniData = {"0.00", "0.50", 1, 4};
const pde::TextEditIniData TabMarginMMIniData = {"0.0", "12.7", 1, 4};
// Ranges of 0 to 59 and 0 to 150. Each stepper entry below carries the same upper number, and its
// first three numbers are equal to one another (50 for inches, 127 for millimetres).
const pde::EditValueRangeData TabMarginInchEditValueRangeData = {0, 59};
const pde::EditValueRangeData TabMarginMMEditValueRangeData = {0, 150};
const pde::LittleArrayIniData TabMarginLittleArrowInchIniData = {50, 50, 50, 0, 59, 1};
const pde::LittleArrayIniData TabMarginLittleArrowMMIniData = {127, 127, 127, 0, 150, 1};
// Both tab fields admit the point, so either unit accepts a decimal text. Each field keeps its own
// refusal message key.
const pde::TextEditFilterData TabMarginInchFilterData = {kDecimalCharacters, "Message22b2"};
const pde::TextEditFilterData TabMarginMMFilterData = {kDecimalCharacters, "Message22b"};
const pde::RadioButtonIniData tabMargininchesRdioIniData = {1, 1, -1, "Tab Margin Inches Radio Button Title",
                                                            "Tab Margin Summary for Inches Radio Button Title"};
const pde::RadioButtonIniData tabMarginMMRdioIniData = {0, 0, -1, "Tab Margin MM Radio Button Title",
                                                        "Tab Margin Summary for MM Radio Button Title"};

// clang-format off
const pde::CtrlAccessInfo TabMarginInchTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, TabMarginInchesTextEditTicket, nullptr};
const pde::CtrlAccessInfo TabMarginMMTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, TabMarginMMTextEditTicket, nullptr};
const pde::CtrlAccessInfo TabMarginLittleArrayInchAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TabMarginInchesShiftTicket, nullptr};
const pde::CtrlAccessInfo TabMarginLittleArrayMMAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TabMarginMMShiftTicket, nullptr};
const pde::CtrlAccessInfo tabMarginInchesRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TabMarginInchesRadioTicket, nullptr};
const pde::CtrlAccessInfo tabMarginMMRdioAcssInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TabMarginMMRadioTicket, nullptr};
// clang-format on

}  // namespace

// The booklet window's table has one entry per unit, giving view names, localisation keys and the
// tables above for its field, stepper and radio. The list after the stepper's tables is the unit's
// own field, the stepper's validate list. The list after the radio's tables is the other unit's
// field, which is the one showing before this radio is turned on. The window title key and the
// auto-fit box follow the entries.
const MarginWindowTables kBookletMarginWindowTables = {
    {InchMMMember::kBookletInch,
     "BookletMarginInchSText",
     "BookletMarginInchSideSText",
     "BookletMarginInchTextEdit",
     "BookletMarginInchLarrow",
     "BookletMarginEditWndInchesRadioBut",
     "Booklet Margin Inch Static Text",
     "Booklet Margin Inch Side Static Text",
     &BookletMarginInchIniData,
     &BookletMarginInchFilterData,
     &BookletMarginInchEditValueRangeData,
     &BookletMarginNumberInchEditCnstrnInfoPtr,
     &BookletMarginInchTextEditAccessInfo,
     &BookletMarginLittleArrowInchIniData,
     &BookletMarginLittleArrayInchCnstrnInfoPtr,
     &BookletMarginLittleArrayInchAccessInfo,
     kBookletInchField,
     &bookMargininchesRdioIniData,
     &bookletMarginInchesRdioCnstrnInfoPtr,
     &bookletMarginInchesRdioAcssInfo,
     kBookletMMField},
    {InchMMMember::kBookletMM,
     "BookletMarginMMSText",
     "BookletMarginMMSideSText",
     "BookletMarginMMTextEdit",
     "BookletMarginMMLarrow",
     "BookletMarginEditWndMMRadioBut",
     "Booklet Margin MM Static Text",
     "Booklet Margin MM Side Static Text",
     &BookletMarginMMIniData,
     &BookletMarginMMFilterData,
     &BookletMarginMMEditValueRangeData,
     &BookletMarginNumberMMEditCnstrnInfoPtr,
     &BookletMarginMMTextEditAccessInfo,
     &BookletMarginLittleArrowMMIniData,
     &BookletMarginLittleArrayMMCnstrnInfoPtr,
     &BookletMarginLittleArrayMMAccessInfo,
     kBookletMMField,
     &bookletMarginMMRdioIniData,
     &bookletMarginMMRdioCnstrnInfoPtr,
     &bookletMarginMMRdioAcssInfo,
     kBookletInchField},
    "Booklet Margin Text",
    "BookletMarginAutoFitCheckBox",
    &AutoFitCheckboxIniData,
    &AutoFitCheckBoxCtrlAccessInfo,
};

// The tab window uses the same layout. The three null slots after its title key mean it has no
// auto-fit check box, so code reading this table must allow for a missing name, ini data and
// access info.
const MarginWindowTables kTabMarginWindowTables = {
    {InchMMMember::kTabInch,
     "TabMarginInchSText",
     "TabMarginInchSideSText",
     "TabMarginInchTextEdit",
     "TabMarginInchLarrow",
     "TabMarginEditWndInchesRadioBut",
     "Tab Margin Inch Static Text",
     "Tab Margin Inch Side Static Text",
     &TabMarginInchIniData,
     &TabMarginInchFilterData,
     &TabMarginInchEditValueRangeData,
     &TabMarginNumberInchEditCnstrnInfoPtr,
     &TabMarginInchTextEditAccessInfo,
     &TabMarginLittleArrowInchIniData,
     &TabMarginLittleArrayInchCnstrnInfoPtr,
     &TabMarginLittleArrayInchAccessInfo,
     kTabInchField,
     &tabMargininchesRdioIniData,
     &tabMarginInchesRdioCnstrnInfoPtr,
     &tabMarginInchesRdioAcssInfo,
     kTabMMField},
    {InchMMMember::kTabMM,
     "TabMarginMMSText",
     "TabMarginMMSideSText",
     "TabMarginMMTextEdit",
     "TabMarginMMLarrow",
     "TabMarginEditWndMMRadioBut",
     "Tab Margin MM Static Text",
     "Tab Margin MM Side Static Text",
     &TabMarginMMIniData,
     &TabMarginMMFilterData,
     &TabMarginMMEditValueRangeData,
     &TabMarginNumberMMEditCnstrnInfoPtr,
     &TabMarginMMTextEditAccessInfo,
     &TabMarginLittleArrowMMIniData,
     &TabMarginLittleArrayMMCnstrnInfoPtr,
     &TabMarginLittleArrayMMAccessInfo,
     kTabMMField,
     &tabMarginMMRdioIniData,
     &tabMarginMMRdioCnstrnInfoPtr,
     &tabMarginMMRdioAcssInfo,
     kTabInchField},
    "Tab Margin Text",
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace features
