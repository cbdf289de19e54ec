// The booklet margin window's tables as the Features plug-in declares them
// (millimetre and inch radio buttons, fields, steppers and texts): the
// worked examples of the table layouts, used as fixtures.
#pragma once

#include "ControlTables.h"
#include "Tickets/TicketKeys.h"

namespace pde::test::booklet {

inline constexpr CtrlID BookletMarginMMStaticTextID = 303;
inline constexpr CtrlID BookletMarginMMSideTextID = 304;
inline constexpr CtrlID BookletMarginInchesTextEditID = 311;
inline constexpr CtrlID BookletMarginMMTextEditID = 313;
inline constexpr CtrlID BookletMarginMMLittleArrowID = 314;
inline constexpr CtrlID BookletMarginMMRadioBtnID = 315;
inline constexpr CtrlID BookletMarginInchesRadioBtnID = 316;
inline constexpr CtrlID BookletMarginInchesLittleArrowID = 312;

// Millimetre radio button: no disable table; its off value hides the
// millimetre controls; every change refreshes the inch radio button.
inline constexpr const CtrlID* BookletMarginMMRadioHideCnstrnArray0[] = {
    &BookletMarginMMTextEditID, &BookletMarginMMLittleArrowID, &BookletMarginMMStaticTextID, &BookletMarginMMSideTextID,
    nullptr};
inline constexpr CtrlIDList BookletMarginMMRadioHideCnstrnArray[] = {BookletMarginMMRadioHideCnstrnArray0, nullptr};
inline constexpr const CtrlID* BookletMarginMMRadioUpdateCnstrnArray0[] = {&BookletMarginInchesRadioBtnID, nullptr};
inline constexpr CtrlIDList BookletMarginMMRadioUpdateCnstrnArray[] = {BookletMarginMMRadioUpdateCnstrnArray0};
inline constexpr CtrlConstrainInfo BookletMarginMMRadioCnstrnInfoPtr = {
    {}, BookletMarginMMRadioHideCnstrnArray, BookletMarginMMRadioUpdateCnstrnArray, {}};

// Inch stepper: ticket key only; 0 to 10 by 1; every step refreshes the
// inch field.
inline constexpr CtrlAccessInfo BookletMarginInchesLittleArrowAccessInfo = {0, 0, BookletMarginInchesShiftTicket,
                                                                            nullptr};
inline constexpr LittleArrayIniData BookletMarginInchesLittleArrowIniData = {0, 0, 0, 0, 10, 1};
inline constexpr const CtrlID* BookletMarginInchesArrowUpdateCnstrnArray0[] = {&BookletMarginInchesTextEditID, nullptr};
inline constexpr CtrlIDList BookletMarginInchesArrowUpdateCnstrnArray[] = {BookletMarginInchesArrowUpdateCnstrnArray0};
inline constexpr CtrlConstrainInfo BookletMarginInchesLittleArrowCnstrnInfoPtr = {
    {}, {}, BookletMarginInchesArrowUpdateCnstrnArray, {}};

// Inch field: "0.0" by default, 1 to 3 long, full stop and digits only.
inline constexpr TextEditIniData BookletMarginInchesTextEditIniData = {"0.0", "0.0", 1, 3};
inline constexpr TextEditFilterData BookletMarginInchesTextEditFilterData = {
    {{2, {{46, 46}, {48, 57}}}, {2, {{46, 46}, {48, 57}}}}, "Message22e2"};
inline constexpr CtrlAccessInfo BookletMarginInchesTextEditAccessInfo = {kValueTypeString, kValueTypeString,
                                                                         BookletMarginInchesTextEditTicket, nullptr};

}  // namespace pde::test::booklet
