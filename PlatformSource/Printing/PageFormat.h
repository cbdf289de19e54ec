// The page format: the paper's rectangle in points, before any adjustment
// for the printer's margins.
#pragma once

#include "Printing/PrintStatus.h"

namespace platform {

// Top and left at the paper's origin; bottom and right its length and width.
struct PMRect {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const PMRect&) const = default;
};

class PageFormat {
 public:
  // A4 with no margins until the host sets the printer's page size.
  PMRect unadjustedPaperRect() const { return paper_; }
  // The imageable area, in the paper's coordinates (from its top left).
  PMRect adjustedPageRect() const { return page_; }
  void setRects(PMRect paper, PMRect page) {
    paper_ = paper;
    page_ = page;
  }

 private:
  PMRect paper_{0, 0, 841.89, 595.28};
  PMRect page_{0, 0, 841.89, 595.28};
};

// kPMInvalidParameter for a missing page format or output.
[[nodiscard]] int PMGetUnadjustedPaperRect(const PageFormat* format, PMRect* paperRect);
[[nodiscard]] int PMGetAdjustedPageRect(const PageFormat* format, PMRect* pageRect);

}  // namespace platform
