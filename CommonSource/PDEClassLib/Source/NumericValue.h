// Helpers of the controls whose value is one 32-bit integer in 4-byte
// blocks (check boxes, radio buttons, pop-ups, steppers): decimal text in
// both directions, the value stored under the control's print-settings key,
// and the hide and disable steps of the two-state controls.
#pragma once

#include <cstdint>
#include <optional>

#include "ControlTables.h"
#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE {

class BaseControlMN;
class BasePrintPanelMN;

namespace internal {

inline constexpr std::uint32_t kIntBlockSize = 4;

// Leading blanks, a sign and digits read as an integer, as atoi reads them,
// but held at the 32-bit limits instead of overflowing; 0 for null or no
// digits.
std::int32_t ParseIntValue(const char* text);

// "%d" into the buffer; false when it does not fit.
bool FormatIntValue(std::int32_t value, char* buffer, std::size_t size);

// The integer under the access record's ticket key in the panel's print
// settings; nothing without panel, settings, key or stored value.
std::optional<std::int32_t> ReadTicketInt(const BasePrintPanelMN* panel, const CtrlAccessInfo* access);

// The two-state hide step: hide the list for the new value and, when the old
// value is not negative, show the list for the old one. 0 when the values
// are equal, 1 otherwise.
int HideForChange(BaseControlMN& control, std::int32_t before, std::int32_t now);

// The two-state disable step, in the same way with the disable table.
int DisableForChange(BaseControlMN& control, std::int32_t before, std::int32_t now);

}  // namespace internal
}  // namespace pde::QRK_PDE_NAMESPACE
