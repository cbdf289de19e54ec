// qrk-print --gui: the print dialog on the desktop.
#pragma once

#include "CommandLine.h"

namespace qrkprint {

// Shows the dialog until the person prints or cancels; answers the
// command's exit status, as the scripted command would for the same choice.
int RunGuiDialog(const CommandLine& line, int argc, char** argv);

}  // namespace qrkprint
