// Print session queries.
#include "Printing/PrintSession.h"

namespace platform {

// The lookup uses the map's std::less<>, so no std::string is built from the key; the pointer
// points into the session's map and is valid only while the session lives.
const std::vector<std::uint8_t>* PrintSession::data(std::string_view key) const {
  auto found = data_.find(key);
  return found == data_.end() ? nullptr : &found->second;
}

int PMSessionGetCurrentPrinter(const PrintSession* session, const Printer** printer) {
  if (!session || !printer) return kPMInvalidParameter;
  *printer = nullptr;
  if (!session->currentPrinter()) return kPMKeyNotFound;
  *printer = &*session->currentPrinter();
  return kPMNoError;
}

std::string PMPrinterGetID(const Printer* printer) { return printer ? printer->identifier() : std::string(); }

int PMSessionGetDataFromSession(const PrintSession* session, std::string_view key, std::vector<std::uint8_t>* data) {
  // An empty key is refused before the lookup, so it reports kPMInvalidParameter even when the
  // host stored data under an empty key.
  if (!session || key.empty() || !data) return kPMInvalidParameter;
  const auto* found = session->data(key);
  if (!found) return kPMKeyNotFound;
  *data = *found;
  return kPMNoError;
}

int PMSessionGetDestinationType(const PrintSession* session, const PrintSettings* settings, PMDestinationType* type) {
  if (!session || !type) return kPMInvalidParameter;
  (void)settings;
  *type = session->destinationType();
  return kPMNoError;
}

}  // namespace platform
