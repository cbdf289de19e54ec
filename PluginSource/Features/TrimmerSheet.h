// The sheet a trimmed booklet is folded from, and what the trimmer window
// makes of it: the sheet's long side, half of it (the untrimmed booklet
// width), the limits of the finished width, and the texts of the window's
// two units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace features {

// Where the sheet is read from, in the order it is tried.
struct TrimmerSheetSource {
  // The marked booklet size choice and its PostScript code; nothing when the
  // option has no marked choice.
  std::optional<std::string> bookletSize;
  std::string bookletSizeCode;
  // The marked page size: its name and its paper width and length in
  // points (the PPD's page size record); nothing without a marked size.
  struct PageSize {
    std::string name;
    double width = 0;
    double length = 0;
  };
  std::optional<PageSize> pageSize;
  // The page format's paper, width and height in points, used without a
  // marked page size.
  double paperWidth = 0;
  double paperHeight = 0;
  // The marked regional paper setting; nothing when the PPD has none.
  std::optional<std::string> regional;
};

// The booklet size's kind: 2 for the sizes that take the document's or a
// tray's paper, 1 for the named sheet sizes (their code gives the sheet),
// 0 for any other.
int GetBookletSelection(std::string_view choice);

// The larger of the two whole numbers of the code's "[a b]"; nothing when
// the code lacks the bracket form or a number, or the larger is not above 0.
std::optional<double> GetPaperLongEdge(std::string_view code);

// The sheet a measured long side (points) is printed on: A4 pages are
// imposed on A3 sheets, Letter pages on Ledger sheets, and so on. A length
// the table does not know gives the region's large sheet: Ledger (1224)
// for the inch region or without a regional setting, A3 (1191) otherwise.
double AdjustTrimmerBaseLength(double longSide, const std::optional<std::string>& regional);

// The sheet's long side in points. A named booklet size whose code gives
// the sheet is taken as it is; otherwise (and when that code cannot be
// read) the page size's paper, adjusted to its sheet.
double TrimmerLongSide(const TrimmerSheetSource& source);

// Half the sheet's long side and the limits of the finished width, in
// hundredths of an inch and tenths of a millimetre: the trimmer cuts
// between 2 mm and 20 mm.
struct TrimmerLimits {
  std::int32_t halfInches = 0;
  std::int32_t halfMM = 0;
  std::int32_t inchesMin = 0;
  std::int32_t inchesMax = 0;
  std::int32_t mmMin = 0;
  std::int32_t mmMax = 0;
};
TrimmerLimits TrimmerLimitsFor(double longSide);

// The window's texts of a finished width: "7.96" (hundredths of an inch)
// and "202.1" (tenths of a millimetre), from the absolute values of the
// parts.
std::string TrimmerInchText(std::int32_t width);
std::string TrimmerMMText(std::int32_t width);
// The range text of a caption and the limit texts of the refusal message:
// each limit with two (inch) or one (millimetre) decimals.
std::string TrimmerLimitText(std::int32_t limit, bool inches);
std::string TrimmerRangeText(std::int32_t minimum, std::int32_t maximum, bool inches);

// The finished-width texts the fields accept: the characters "." and
// digits, no "." at either end and at most one; in inches a "." is the
// second character of a text of at least three, in millimetres it is
// followed by exactly one digit; the value lies within the limits.
bool IsTrimmerNumberValid(std::string_view text, bool inches, std::int32_t minimum, std::int32_t maximum);
// The width a field's text stands for, in its unit.
std::int32_t TrimmerWidthFromText(std::string_view text, bool inches);

}  // namespace features
