// Opening the printer's PPD for the dialog.
#include "Host/PPDDocument.h"

namespace platform {

// On failure, ppdLastError gives the libcups status and line for *error. On success, the default
// choices are marked before the document takes the handle.
std::unique_ptr<PPDDocument> PPDDocument::open(const std::filesystem::path& file, std::string* error) {
  ppd_file_t* ppd = ppdOpenFile(file.c_str());
  if (!ppd) {
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    if (error) *error = file.string() + ": " + ppdErrorString(status) + " (line " + std::to_string(line) + ")";
    return nullptr;
  }
  ppdMarkDefaults(ppd);
  return std::unique_ptr<PPDDocument>(new PPDDocument(ppd, file));
}

// The document holds the handle from open, which this closes.
PPDDocument::~PPDDocument() { ppdClose(ppd_); }

}  // namespace platform
