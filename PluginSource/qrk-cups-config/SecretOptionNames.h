// The job options whose values are secrets: the names the scheduler must
// keep from everybody but the job's owner and the administrators. One table
// for the configuration tool and its tests; add a name here when a new
// secret option appears.
#pragma once

#include <string>
#include <vector>

namespace qrk::cupsconfig {

// The plug-ins' protected passwords and passcodes, then the PPD's passcode
// and password options, which other applications' dialogs send in clear
// as "Custom." followed by the text.
std::vector<std::string> SecretOptionNames();

}  // namespace qrk::cupsconfig
