// The credential side of the platform matchers.
#include "PlatformMatchers.h"

namespace qrk::test {

// A value outside the four named enumerators falls through to "(unknown status)".
const char* CredentialStatusName(platform::CredentialStatus status) {
  switch (status) {
    case platform::CredentialStatus::Ok:
      return "Ok";
    case platform::CredentialStatus::NotFound:
      return "NotFound";
    case platform::CredentialStatus::Unavailable:
      return "Unavailable";
    case platform::CredentialStatus::BadInput:
      return "BadInput";
  }
  return "(unknown status)";
}

// Only Ok matches. gmock passes a stream only when it wants an explanation, which then names the
// status and the store's last error.
bool SucceedsMatcher::MatchAndExplain(platform::CredentialStatus status, std::ostream* os) const {
  if (status == platform::CredentialStatus::Ok) return true;
  if (os) *os << "which is " << CredentialStatusName(status) << ": " << platform::CredentialLastError();
  return false;
}

}  // namespace qrk::test
