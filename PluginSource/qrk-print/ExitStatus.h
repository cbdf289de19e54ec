// The command's exit statuses.
#pragma once

namespace qrkprint {

enum ExitStatus { kPrinted = 0, kPrintSystemFailed = 1, kBadInput = 2, kPanelStopped = 3 };

}  // namespace qrkprint
