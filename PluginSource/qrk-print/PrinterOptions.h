// The dialog's own printer options: the PPD options no panel shows, by PPD
// group, with what forbids a conflicting choice, and the summary of what
// the dialog itself sets (these and the standard options).
#pragma once

#include <cups/ppd.h>

#include <string>
#include <utility>
#include <vector>

#include "Host/PrintDialogHost.h"
#include "Summary.h"

namespace qrkprint {

// The name the dialog's own page goes by, in the panel pop-up and the summary.
inline constexpr char kPrinterOptionsName[] = "Printer Options";

struct OwnOptionGroup {
  std::string title;                   // the PPD group's text
  std::vector<ppd_option_t*> options;  // in PPD order
};

// Every PPD option that no panel claims, group by group (subgroups
// folded into their group); the paper size and its region are the
// dialog's own row, and Duplex is shown as the two-sided option.
std::vector<OwnOptionGroup> DialogOwnPPDOptions(platform::PrintDialogHost& host);

// Why the choice of the option is forbidden by the choices now marked:
// "Forbidden by Staple: On", one a line; empty when nothing forbids it.
std::string ForbiddenBy(ppd_file_t* ppd, const char* keyword, const char* choice);

// Why the option's marked choice is in conflict: "Forbidden by Staple: On"
// for each marked choice that forbids it (the PPD's UIConstraints), one a
// line; empty when none does.
std::string ConflictReason(ppd_file_t* ppd, const ppd_option_t& option);

// The dialog's own settings for the summary: the standard options given
// (the last of a name wins) and the own PPD options set away from the
// printer's default.
PanelSummary PrinterOptionsSummary(platform::PrintDialogHost& host,
                                   const std::vector<std::pair<std::string, std::string>>& options);

}  // namespace qrkprint
