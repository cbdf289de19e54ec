// Print session helpers of the plug-ins.
#include "PrintSessionHelpers.h"

#include <cstring>
#include <vector>

int GetPPDRefFromSession(const platform::PrintSession* session, ppd_file_t** ppd) {
  // Without somewhere to write the handle nothing is read; *ppd is cleared only after this check.
  if (ppd == nullptr) return platform::kPMInvalidParameter;
  *ppd = nullptr;
  std::vector<std::uint8_t> data;
  const int status = platform::PMSessionGetDataFromSession(session, kPMPPDReference, &data);
  if (status != platform::kPMNoError) return status;
  // Fewer bytes than a pointer cannot hold the handle; *ppd stays null from the clearing above.
  if (data.size() < sizeof(ppd_file_t*)) return platform::kPMInvalidParameter;
  // Copying the bytes rather than casting the buffer avoids reading a pointer through memory that
  // may not be aligned for one.
  std::memcpy(ppd, data.data(), sizeof(ppd_file_t*));
  return platform::kPMNoError;
}

int CreateKeyWithCurrentPrinter(const char* key, const char* printerID, std::string* out) {
  if (key == nullptr || printerID == nullptr || out == nullptr) return 0;
  // Appends to whatever *out already holds, with no separator: "P1" then "Key" gives "P1Key". Here
  // 1 means success.
  out->append(printerID).append(key);
  return 1;
}

int SetPrinterString(const platform::PrintSession* session, std::string* out) {
  // Here 1 means failure, the opposite of CreateKeyWithCurrentPrinter's answer.
  if (session == nullptr || out == nullptr) return 1;
  const platform::Printer* printer = nullptr;
  if (platform::PMSessionGetCurrentPrinter(session, &printer) != platform::kPMNoError) return 1;
  const std::string identifier = platform::PMPrinterGetID(printer);
  // An empty identifier counts as a failure and *out is left unchanged.
  if (identifier.empty()) return 1;
  out->append(identifier);
  return 0;
}
