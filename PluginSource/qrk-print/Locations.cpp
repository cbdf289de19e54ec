// Build tree or installation: decided by where this program runs from.
#include "Locations.h"

#include <system_error>

namespace qrkprint {

Locations FindLocations() {
  std::error_code code;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", code);
  const bool inBuildTree = !code && self.parent_path() == std::filesystem::path(QRK_PRINT_BUILD_DIR);
  if (inBuildTree) {
    return {QRK_BUILD_PLUGIN_DIR, QRK_BUILD_JOBFILTER, QRK_SYSTEM_FILTER_DIR, QRK_PRINT_BUILD_DIR "/qrk-print-gui"};
  }
  return {QRK_INSTALLED_PLUGIN_DIR, QRK_INSTALLED_JOBFILTER, QRK_SYSTEM_FILTER_DIR, QRK_INSTALLED_DESKTOP_DIALOG};
}

}  // namespace qrkprint
