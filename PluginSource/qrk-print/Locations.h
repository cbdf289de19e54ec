// Where the print command finds its parts. Run from the build tree it uses
// what the build made there (the bundles in <build>/plugins, the filter
// beside its sources' build); installed, the installed folders. No flag is
// needed in either case.
#pragma once

#include <filesystem>

namespace qrkprint {

struct Locations {
  std::filesystem::path plugIns;        // folder of the *.plugin bundles
  std::filesystem::path jobFilter;      // the jobfilter program
  std::filesystem::path systemFilters;  // the print system's own filters
  std::filesystem::path desktopDialog;  // qrk-print-gui, the --gui dialog
};

Locations FindLocations();

}  // namespace qrkprint
