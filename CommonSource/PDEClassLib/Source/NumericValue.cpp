// Integer values of the numeric controls.
#include "NumericValue.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "BaseControlMN.h"
#include "BasePrintPanelMN.h"
#include "Printing/PrintSettings.h"

namespace pde::QRK_PDE_NAMESPACE::internal {

std::int32_t ParseIntValue(const char* text) {
  if (!text) return 0;
  // Reading into a wider type lets out-of-range values be held at the limits below instead of
  // wrapping; "3000000000" gives 2147483647.
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

bool FormatIntValue(std::int32_t value, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return false;
  // snprintf answers the length it needed, so a length equal to size or more means the text was
  // cut. Example: -123 needs 5 bytes with the terminator, so size 4 answers false.
  const int written = std::snprintf(buffer, size, "%d", value);
  return written > 0 && static_cast<std::size_t>(written) < size;
}

std::optional<std::int32_t> ReadTicketInt(const BasePrintPanelMN* panel, const CtrlAccessInfo* access) {
  if (!panel || !panel->GetCurrentPMPrintSettings() || !access || !access->ticketKey) return std::nullopt;
  std::string value;
  if (platform::PMPrintSettingsGetValue(panel->GetCurrentPMPrintSettings(), access->ticketKey, &value) !=
      platform::kPMNoError) {
    return std::nullopt;
  }
  // A stored value that is not a number reads as 0, not as missing.
  return ParseIntValue(value.c_str());
}

int HideForChange(BaseControlMN& control, std::int32_t before, std::int32_t now) {
  if (before == now) return 0;
  const CtrlConstrainInfo* info = control.GetConstrainInfo();
  // The new list is hidden before the old one is shown, so a control in both lists ends up shown.
  control.HideControlConstrains(info->hideTable.listFor(now));
  // Example: before -1, now 1 only hides the list for 1.
  if (before >= 0) control.ShowControlConstrains(info->hideTable.listFor(before));
  return 1;
}

int DisableForChange(BaseControlMN& control, std::int32_t before, std::int32_t now) {
  if (before == now) return 0;
  const CtrlConstrainInfo* info = control.GetConstrainInfo();
  // As in HideForChange, a control in both lists ends up enabled.
  control.DisableControlConstrains(info->disableTable.listFor(now));
  if (before >= 0) control.EnableControlConstrains(info->disableTable.listFor(before));
  return 1;
}

}  // namespace pde::QRK_PDE_NAMESPACE::internal
