// The option string a job carries to the print system, built the way a
// print dialog builds it:
//   1. the PPD's marked choices that differ from the PPD's defaults
//      ("Staple=True"); PageRegion is left out, it follows PageSize;
//   2. every print-settings key the panels wrote, quoted so that any value
//      comes back unchanged (PrintSettingsToCupsOptions);
//   3. what the print system adds itself: "number-up", and the page-layout
//      keys the filter reads (rows, columns, direction), in agreement with
//      each other: a "number-up" among the extra options sets the layout, as
//      choosing pages per sheet does; otherwise the layout in the settings
//      gives number-up (1 without one);
//   4. the options given on the command line (as lp -o gives them), last, so
//      that they win where a name repeats.
// The result is one line that cupsParseOptions reads back to exactly these
// name/value pairs.
#pragma once

#include <cups/ppd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Printing/PrintSettings.h"

namespace platform {

using OptionList = std::vector<std::pair<std::string, std::string>>;

// Writes the page-layout keys for n pages per sheet: rows and columns of the
// grid (2 is 1 x 2, 4 is 2 x 2, 6 is 3 x 2, 9 is 3 x 3, 16 is 4 x 4, any
// other n one row of n), direction 1 (left to right, then down). An n below
// 1 is 1.
void SetPageLayout(PrintSettings& settings, int pagesPerSheet);

// Nothing, with the reason in *error, when a print-settings key or an extra
// option's name cannot travel as an option name.
[[nodiscard]] std::optional<std::string> BuildJobOptions(ppd_file_t* ppd, PrintSettings& settings,
                                                         const OptionList& extra, std::string* error);

}  // namespace platform
