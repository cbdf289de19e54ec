// Fetching a queue's PPD through the CUPS server.
#include "Host/QueuePPD.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <ctime>

namespace platform {

// An empty name is first resolved to the default destination, so the returned QueuePPD always
// names a real queue that the caller can use as the printer identifier.
std::optional<QueuePPD> FetchQueuePPD(std::string_view queue, std::string* error) {
  std::string name(queue);
  if (name.empty()) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
      if (error) *error = std::string("no default printer: ") + cupsLastErrorString();
      return std::nullopt;
    }
    name = dest->name;
    cupsFreeDests(1, dest);
  }
  time_t modified = 0;
  char file[1024] = "";
  // The file buffer starts empty, so libcups makes a temporary file itself and writes its path
  // into the buffer.
  const http_status_t status = cupsGetPPD3(CUPS_HTTP_DEFAULT, name.c_str(), &modified, file, sizeof file);
  if (status != HTTP_STATUS_OK) {
    if (error) {
      *error = "cannot get the PPD of printer \"" + name + "\": " +
               (status == HTTP_STATUS_NOT_FOUND ? std::string("no such printer, or it has no PPD")
                                                : std::string(cupsLastErrorString()));
    }
    // A failed fetch may already have left a temporary file. It is removed without throwing, and a
    // failed removal is ignored.
    std::error_code ignored;
    if (file[0]) std::filesystem::remove(file, ignored);
    return std::nullopt;
  }
  return QueuePPD{name, file};
}

}  // namespace platform
