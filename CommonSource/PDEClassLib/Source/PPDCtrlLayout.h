// Geometry and titles of the views that the PPD-bound controls create at run
// time inside a group box, one row per PPD option.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "ControlTables.h"

namespace pde {

// Every created row is this high.
inline constexpr double kPPDCtrlRowHeight = 25;

// y of a row: the bottom offset plus one row height and gap for every row
// below it, truncated to an integer; 0 without a layout record.
inline double PPDCtrlRowY(const PPDCtrlPositionData* layout, std::int32_t indexInPanel, double height) {
  if (!layout) return 0;
  const double rowsBelow = static_cast<double>(layout->lastRow) - indexInPanel;
  return std::trunc(layout->bottomOffset + rowsBelow * (layout->rowGap + height));
}

// The text followed by ":", keeping at most 255 characters in all (the text
// is cut at a character boundary).
inline void AddColonToText(std::string_view text, std::string* out) {
  if (!out) return;
  constexpr std::size_t kLimit = 254;
  std::size_t characters = 0, end = 0;
  while (end < text.size() && characters < kLimit) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  *out = std::string(text.substr(0, end)) + ":";
}

}  // namespace pde
