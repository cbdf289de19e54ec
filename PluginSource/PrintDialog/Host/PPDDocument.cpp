// Opening the printer's PPD for the dialog.
#include "Host/PPDDocument.h"

#include <unistd.h>

#include "System/RegularFile.h"

namespace platform {

std::unique_ptr<PPDDocument> PPDDocument::open(const std::filesystem::path& file, std::string* error) {
  // A FIFO named as the PPD must not hang the dialog, nor a device flood it.
  std::string why;
  const int fd = OpenRegularFile(file, kMaxPPDBytes, &why);
  if (fd < 0) {
    if (error) *error = file.string() + ": cannot be read (" + why + ")";
    return nullptr;
  }
  ppd_file_t* ppd = ppdOpenFd(fd);
  ::close(fd);
  if (!ppd) {
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    if (error) *error = file.string() + ": " + ppdErrorString(status) + " (line " + std::to_string(line) + ")";
    return nullptr;
  }
  ppdMarkDefaults(ppd);
  return std::unique_ptr<PPDDocument>(new PPDDocument(ppd, file));
}

PPDDocument::~PPDDocument() { ppdClose(ppd_); }

}  // namespace platform
