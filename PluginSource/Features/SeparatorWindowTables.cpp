// The separator window's description tables.
#include "SeparatorWindowTables.h"

#include "Tickets/TicketKeys.h"

namespace features {

const pde::TextEditIniData SepPageIniData = {"", "", 1, 99};

// clang-format off
const pde::TextEditFilterData SepPageFilterData = {
    {{3, {{' ', ' '}, {',', ','}, {'0', '9'}}},
     {3, {{' ', ' '}, {',', ','}, {'0', '9'}}}},
    "Message22c"};
const pde::CtrlAccessInfo SepPageTextEditAccessInfo = {pde::kValueTypeString, pde::kValueTypeString, SeparatorPageTicket, nullptr};
// clang-format on

}  // namespace features
