// Page format queries.
#include "Printing/PageFormat.h"

namespace platform {

// Both queries report a null output as kPMInvalidParameter without writing anything; otherwise the
// stored rectangle is copied out by value.
int PMGetUnadjustedPaperRect(const PageFormat* format, PMRect* paperRect) {
  if (!format || !paperRect) return kPMInvalidParameter;
  *paperRect = format->unadjustedPaperRect();
  return kPMNoError;
}

int PMGetAdjustedPageRect(const PageFormat* format, PMRect* pageRect) {
  if (!format || !pageRect) return kPMInvalidParameter;
  *pageRect = format->adjustedPageRect();
  return kPMNoError;
}

}  // namespace platform
