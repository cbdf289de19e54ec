// The command's exit statuses.
#pragma once

namespace qrkprint {

enum ExitStatus {
  kPrinted = 0,
  kPrintSystemFailed = 1,
  kBadInput = 2,
  kPanelStopped = 3,
  kCancelled = 4,  // the person (or the script) cancelled the dialog: nothing printed
};

}  // namespace qrkprint
