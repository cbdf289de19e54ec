// The secret option names: the plug-ins' keys come from the key catalogue,
// so a password key added there is hidden without an edit here.
#include "SecretOptionNames.h"

#include "Tickets/TicketKeys.h"

namespace qrk::cupsconfig {

namespace {

// The PPD's custom options of type passcode or password.
constexpr const char* kSecretPPDOptions[] = {
    "QRJobPasscode",
    "QRMailboxPasscode",
    "QRAccountPassword",
};

}  // namespace

std::vector<std::string> SecretOptionNames() {
  std::vector<std::string> names;
  for (const char* key : kProtectedPasswordTicketKeys) names.emplace_back(key);
  for (const char* option : kSecretPPDOptions) names.emplace_back(option);
  return names;
}

}  // namespace qrk::cupsconfig
