// The description tables of the Features panel's own controls: tags,
// initial data, print-settings keys and the per-value lists of controls they
// disable.
#pragma once

#include "PDEClassLibFeatures.h"

namespace features {

// Tags of the panel's controls (the setup buttons 101, 102, 111 and 112 get
// theirs from the interface file).
inline constexpr pde::CtrlID TabMarginSetupBtnCtrlID = 101;
inline constexpr pde::CtrlID SeparatorSetupBtnCtrlID = 102;
inline constexpr pde::CtrlID IntCoverListCtrlID = 103;
inline constexpr pde::CtrlID IntBackCoverListCtrlID = 104;
inline constexpr pde::CtrlID IntSheetListCtrlID = 105;
inline constexpr pde::CtrlID BookletMarginCheckBoxCtrlID = 106;
inline constexpr pde::CtrlID BookletMarginSetupBtnCtrlID = 107;
inline constexpr pde::CtrlID OffsetStackingSetupBtnCtrlID = 108;
inline constexpr pde::CtrlID NumInSequenceSetupBtnCtrlID = 111;
inline constexpr pde::CtrlID TrimmerSetupBtnCtrlID = 112;

// Row layout of the group box: rows are placed from the top, six to a page.
inline constexpr int kMaxControlInPanel = 6;
inline constexpr int kControlDistance = 8;
inline constexpr int kControlTopOffset = -20;
inline constexpr int titleHoffset = 30;
inline constexpr int kButtonHoffset = 320;
inline constexpr int kButtonCtrlWidth = 100;
inline constexpr int kButtonCtrlHeight = 25;
inline constexpr int kPopUpCtrlTotalWidth = 420;
inline constexpr int kPopUpCtrlTotalWidthWithButton = 305;
inline constexpr int kTabMarginCtrlTotalWidth = 300;
inline constexpr int ktitleCtrlWidthOffset = 15;
inline constexpr int kNonPPDCheckBoxWidth = 250;
// left x, gap between rows, offset, number of rows: the bottom edge of row i
// is offset + (rows - i) * (gap + height).
extern const pde::PPDCtrlPositionData pfCtrlPositionData;

// Initial data (templates: every control works on its own copy, since the
// PPD's default is written into it).
extern const pde::CheckBoxIniData BookletMarginCheckboxIniData;
extern const pde::CheckBoxIniData TabMarginCheckboxIniData;
extern const pde::CheckBoxIniData TrimmerCheckboxIniData;
extern const pde::CheckBoxIniData NumInSequenceCheckboxIniData;
extern const pde::CheckBoxIniData PFCheckboxIniData;  // generic PPD check boxes
extern const pde::ListCtrlIniData PFListIniData;

// Access records.
extern const pde::CtrlAccessInfo BookletMarginCheckBoxCtrlAccessInfo;
extern const pde::CtrlAccessInfo TabMarginCheckBoxCtrlAccessInfo;
extern const pde::CtrlAccessInfo TrimmerCheckBoxCtrlAccessInfo;
extern const pde::CtrlAccessInfo NumInSequenceCheckBoxCtrlAccessInfo;
extern const pde::CtrlAccessInfo separatorPageListAccessInfo;
extern const pde::CtrlAccessInfo OffsetStackingListAccessInfo;

// Constraint records.
extern const pde::CtrlConstrainInfo BookletMarginShiftListCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo BookletSelectionListCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo TabMarginShiftListCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo NumInSequenceCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo TrimmerCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo OffsetStackingListCtrlCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo SeparatorListCtrlCnstrnInfoPtr;

// The lists whose choice "MSI" makes the cover paper type usable.
extern const pde::CtrlIDList coverTypeListBringConsArray;
// The panel controls the separator window's Cancel resets when the window's
// page list is refused on Cancel: the separator list.
extern const pde::CtrlIDList separatorCancelDefaultArray;

}  // namespace features
