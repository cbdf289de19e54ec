// The Features panel's description tables.
#include "FeaturesControlTables.h"

#include "Tickets/TicketKeys.h"

namespace features {

// Groups the panel's layout constants: title offset, control spacing, top offset and the largest
// number of controls in the panel.
const pde::PPDCtrlPositionData pfCtrlPositionData = {titleHoffset, kControlDistance, kControlTopOffset,
                                                     kMaxControlInPanel};

// Check boxes start without a previous value (-1), so that the first showing
// applies their constraints.
const pde::CheckBoxIniData BookletMarginCheckboxIniData = {0, 0, -1, "Booklet Margin Title"};
const pde::CheckBoxIniData TabMarginCheckboxIniData = {0, 0, -1, nullptr};
const pde::CheckBoxIniData TrimmerCheckboxIniData = {0, 0, -1, nullptr};
const pde::CheckBoxIniData NumInSequenceCheckboxIniData = {0, 0, -1, nullptr};
const pde::CheckBoxIniData PFCheckboxIniData = {0, 0, -1, nullptr};
const pde::ListCtrlIniData PFListIniData = {0, 1, 0, nullptr};

// clang-format off
const pde::CtrlAccessInfo BookletMarginCheckBoxCtrlAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, BookletMarginSwitchTicket, nullptr};
const pde::CtrlAccessInfo TabMarginCheckBoxCtrlAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TabMarginSwitchTicket, nullptr};
const pde::CtrlAccessInfo TrimmerCheckBoxCtrlAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, TrimmerSwitchTicket, nullptr};
const pde::CtrlAccessInfo NumInSequenceCheckBoxCtrlAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, NumInSequenceSwitchTicket, nullptr};
const pde::CtrlAccessInfo separatorPageListAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, SeparatorPageListTicket, nullptr};
const pde::CtrlAccessInfo OffsetStackingListAccessInfo = {pde::kValueTypeNumber, pde::kValueTypeNumber, OffsetStackingListTicket, nullptr};
// clang-format on

namespace {

// Each ID list ends with nullptr, which marks where the list stops.
const pde::CtrlID* const kBookletButtonOnly[] = {&BookletMarginSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kBookletBoxAndButton[] = {&BookletMarginCheckBoxCtrlID, &BookletMarginSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kTabMarginButton[] = {&TabMarginSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kNumInSequenceButton[] = {&NumInSequenceSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kTrimmerButton[] = {&TrimmerSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kOffsetStackingButton[] = {&OffsetStackingSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kSeparatorButton[] = {&SeparatorSetupBtnCtrlID, nullptr};
const pde::CtrlID* const kSeparatorList[] = {&IntSheetListCtrlID, nullptr};
const pde::CtrlID* const kCoverTypeLists[] = {&IntCoverListCtrlID, &IntBackCoverListCtrlID, &IntSheetListCtrlID,
                                              nullptr};

// Disable tables, indexed by the owner's value index (0: unchecked or first
// choice).
const pde::CtrlIDList kBookletMarginShiftDisable[] = {kBookletButtonOnly, nullptr};
// clang-format off
const pde::CtrlIDList kBookletSelectionDisable[] = {kBookletBoxAndButton, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// The first three of the 8 choices disable the offset-stacking setup button, and the last five
// leave it enabled.
const pde::CtrlIDList kOffsetStackingDisable[] = {kOffsetStackingButton, kOffsetStackingButton, kOffsetStackingButton,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr};
// Only choice 0 of the 12 disables the separator setup button.
const pde::CtrlIDList kSeparatorDisable[] = {kSeparatorButton, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on
const pde::CtrlIDList kTabMarginShiftDisable[] = {kTabMarginButton, nullptr};
const pde::CtrlIDList kNumInSequenceDisable[] = {kNumInSequenceButton, nullptr};
const pde::CtrlIDList kTrimmerDisable[] = {kTrimmerButton, nullptr};

// These assertions fix the table lengths, so a row added or dropped fails to compile instead of
// shifting the entries that follow it.
static_assert(std::size(kBookletSelectionDisable) == 18);
static_assert(std::size(kOffsetStackingDisable) == 8);
static_assert(std::size(kSeparatorDisable) == 12);

}  // namespace

// Each constraint entry fills only its disable table and leaves its other three parts empty.
const pde::CtrlConstrainInfo BookletMarginShiftListCnstrnInfoPtr = {kBookletMarginShiftDisable, {}, {}, {}};
const pde::CtrlConstrainInfo BookletSelectionListCnstrnInfoPtr = {kBookletSelectionDisable, {}, {}, {}};
const pde::CtrlConstrainInfo TabMarginShiftListCnstrnInfoPtr = {kTabMarginShiftDisable, {}, {}, {}};
const pde::CtrlConstrainInfo NumInSequenceCnstrnInfoPtr = {kNumInSequenceDisable, {}, {}, {}};
const pde::CtrlConstrainInfo TrimmerCnstrnInfoPtr = {kTrimmerDisable, {}, {}, {}};
const pde::CtrlConstrainInfo OffsetStackingListCtrlCnstrnInfoPtr = {kOffsetStackingDisable, {}, {}, {}};
const pde::CtrlConstrainInfo SeparatorListCtrlCnstrnInfoPtr = {kSeparatorDisable, {}, {}, {}};

// These arrays decay to CtrlIDList pointers. One lists the three cover and sheet lists, and the
// other lists only the sheet list, each ending with nullptr.
const pde::CtrlIDList coverTypeListBringConsArray = kCoverTypeLists;
const pde::CtrlIDList separatorCancelDefaultArray = kSeparatorList;

}  // namespace features
