// Values that the print-settings keys carry and the filter's conditions test.
// They are objects, not macros, because condition tables point at them.
#pragma once

#include <cstdint>

// Print type
inline constexpr int32_t OptionSecurePrintNone = 1;
inline constexpr int32_t OptionSecurePrint = 2;
inline constexpr int32_t OptionSamplePrint = 3;
inline constexpr int32_t OptionDelayPrint = 4;
inline constexpr int32_t OptionMBN = 5;
// Values of DocumentNameTypeTicketKey. They reuse the numbers 1 and 2 of the print types, so a
// value means nothing without the key it was read from.
inline constexpr int32_t OptionDocumentNameAutoRetrieve = 1;
inline constexpr int32_t OptionDocumentNameEnterName = 2;

// Accounting
inline constexpr int32_t JBAInfoListNotExist = 0;
inline constexpr int32_t JBAInfoListUserAccntSelect = 1;
inline constexpr int32_t JBAInfoListBillingSelect = 2;
inline constexpr int32_t JBAInfoListAllSelect = 3;
inline constexpr int32_t Case_8 = 8;
inline constexpr int32_t JBAModeListAdmin = 1;
inline constexpr int32_t JBAModeListUser = 2;
// OptionRadioSelected, OptionComInUserTypeUseLogin, OptionUserInputTypeSelected and
// JBAUserNameNotExist all share the value 1, so each condition compares one of them only with its
// own key.
inline constexpr int32_t OptionRadioSelected = 1;
inline constexpr int32_t OptionComInUserTypeUseLogin = 1;
inline constexpr int32_t OptionComInUserTypeEnterName = 2;
inline constexpr int32_t OptionUserInputTypeSelected = 1;
inline constexpr int32_t JBAUserNameNotExist = 1;

// Finishing
inline constexpr int32_t OptionTabMarginNone = 0;
inline constexpr int32_t OptionTabMargin = 1;
inline constexpr int32_t OptionTrimmerNone = 0;
inline constexpr int32_t OptionTrimmer = 1;
inline constexpr int32_t OptionNumInSequenceNone = 0;
inline constexpr int32_t OptionNumInSequence = 1;
inline constexpr int32_t OptionSepratorPagesNone = 1;
inline constexpr int32_t OptionAutoFitNone = 0;
// Offset stacking runs from 1 (none) to 5, with no gaps.
inline constexpr int32_t OptionOffsetStackingNone = 1;
inline constexpr int32_t OptionOffsetStackingEndOfSet = 2;
inline constexpr int32_t OptionOffsetStackingDeviceDeactivation = 3;
inline constexpr int32_t OptionOffsetStackingEndOfSetPage = 4;
inline constexpr int32_t OptionOffsetStackingEndOfSetCopy = 5;

// A setting that the options do not hold
inline constexpr int32_t OptionAbsent = -1;
