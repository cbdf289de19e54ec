// Settings from print dialogs that do not load the driver's plug-ins: the
// printer's PPD options (custom options with one parameter each) and IPP's
// job attributes. Read after the plug-ins' keys, they fill only the fields
// whose plug-in key the options do not hold, so a job from the plug-ins is
// written exactly as before. Every value is checked with the rules of the
// plug-in field it stands for; a value that fails is left out with one
// "WARNING:" line naming the option (never the value). Passwords, which
// arrive in clear, are stored in the protected form the plug-ins write, and
// the clear copies are wiped.
#pragma once

#include <ctime>
#include <string>

#include "QueueSettings.h"

// Reads the options of `arguments[5]` into the job context. Answers 1, or 0
// when a stored-job print type cannot be kept (its passcode, mailbox or time
// fails or is missing): the job must then stop rather than print openly,
// and `error` says why, without any secret. `now` dates a delayed print.
int StandardOptionsGetTicket(char* const* arguments, const QueueSettings& queue, std::time_t now, std::string* error);
