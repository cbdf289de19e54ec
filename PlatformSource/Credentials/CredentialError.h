// The reason CredentialLastError() reports, shared by the keyring and the
// any-user password file.
#pragma once

#include <string>

namespace platform::internal {

void SetCredentialLastError(std::string reason);

}  // namespace platform::internal
