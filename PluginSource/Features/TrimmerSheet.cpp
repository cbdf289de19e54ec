// The trimmer's sheet and limits.
#include "TrimmerSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "InchMMUnits.h"

namespace features {
namespace {

constexpr double kPointsPerInch = 72;
// The largest page format paper the trimmer knows.
constexpr double kMaxPaperHeight = 1383.3;
constexpr double kMaxPaperWidth = 935.44;
// How far a measured long side may lie from a table row and still match it: 842.4 matches the 842
// row, 843 matches no row.
constexpr double kSheetTolerance = 0.5;
constexpr double kLedgerLongSide = 1224;
constexpr double kA3LongSide = 1191;

// A row of the sheet table: a measured long side in points and the long side of the sheet it is
// printed on.
struct SheetRow {
  double measured;
  double sheet;
};
// AdjustTrimmerBaseLength searches these rows in order, and the first row within kSheetTolerance
// wins. Rows whose two values are equal keep a length that already is a sheet.
constexpr SheetRow kPFTrimmerAdjustInfo[] = {
    {1191, 1191}, {842, 1191}, {595, 842}, {1032, 1032}, {729, 1032}, {792, 1224}, {1224, 1224}, {612, 792},
};

// strtod reads the number at the start of the text and ignores the rest, so "7.9x" reads 7.9 and a
// text without a leading number reads 0. The copy gives strtod the terminated string it needs.
double LeadingNumber(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

// A whole number of digits only; nothing for an empty or other text.
std::optional<long> WholeNumber(std::string_view text) {
  // At most nine digits keeps the value below 10^9, which fits a long even where long is 32 bits.
  // Signs, blanks and points are refused.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::strtol(std::string(text).c_str(), nullptr, 10);
}

// Counts the characters of the decimal text, so a minus sign counts: 796 gives 3, -796 gives 4.
int Digits(std::int32_t value) { return static_cast<int>(std::to_string(value).size()); }

}  // namespace

// Only exact, case-sensitive matches count; a choice in neither list gives 0.
int GetBookletSelection(std::string_view choice) {
  for (std::string_view name : {"None", "SigTray3", "SigTray4", "SigTray6"}) {
    if (choice == name) return 2;
  }
  for (std::string_view name : {"A3", "A4", "B4", "LT", "DL"}) {
    if (choice == name) return 1;
  }
  return 0;
}

std::optional<double> GetPaperLongEdge(std::string_view code) {
  // Parses a code such as "[842 1191]": the first '[', the first blank after it, then the first
  // ']' after that. Each part must be digits only, so a second blank makes the second part fail.
  // The example gives 1191.
  const std::size_t open = code.find('[');
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t blank = code.find(' ', open + 1);
  if (blank == std::string_view::npos) return std::nullopt;
  const std::size_t close = code.find(']', blank + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const auto first = WholeNumber(code.substr(open + 1, blank - open - 1));
  const auto second = WholeNumber(code.substr(blank + 1, close - blank - 1));
  if (!first || !second) return std::nullopt;
  const long longer = std::max(*first, *second);
  // "[0 0]" gives nothing rather than a sheet of length 0.
  if (longer <= 0) return std::nullopt;
  return static_cast<double>(longer);
}

double AdjustTrimmerBaseLength(double longSide, const std::optional<std::string>& regional) {
  for (const SheetRow& row : kPFTrimmerAdjustInfo) {
    // Example: 842.3 lies within 0.5 of the 842 row, so the sheet is 1191; 1000 matches no row and
    // falls through to the regional default.
    if (std::abs(longSide - row.measured) <= kSheetTolerance) return row.sheet;
  }
  return !regional || *regional == "Inch" ? kLedgerLongSide : kA3LongSide;
}

double TrimmerLongSide(const TrimmerSheetSource& source) {
  if (source.bookletSize && GetBookletSelection(*source.bookletSize) == 1) {
    // A code that does not give the sheet falls back to the page size.
    if (const auto longSide = GetPaperLongEdge(source.bookletSizeCode)) return *longSide;
  }
  double width = 0;
  double length = 0;
  // A "Custom" page leaves both lengths at 0, which matches no row, so the regional setting
  // decides the sheet.
  if (source.pageSize) {
    // The paper itself, not its imageable area: margins need not be equal.
    if (source.pageSize->name != "Custom") {
      width = source.pageSize->width;
      length = source.pageSize->length;
    }
  } else {
    // Without a page size, the page format's paper is capped at the largest known paper before the
    // lookup.
    width = std::min(source.paperWidth, kMaxPaperWidth);
    length = std::min(source.paperHeight, kMaxPaperHeight);
  }
  // Unlike a length read from the booklet code, this length goes through the sheet table.
  return AdjustTrimmerBaseLength(std::max(width, length), source.regional);
}

TrimmerLimits TrimmerLimitsFor(double longSide) {
  // Half the long side in millimetres: points to inches, inches to millimetres, then halved.
  const double half = longSide / kPointsPerInch * static_cast<double>(kMillimetresPerInch) / 2;
  TrimmerLimits limits;
  // Example: a 1191-point side gives 1191 / 72 / 2 = 8.27 inches, stored as 827 hundredths.
  limits.halfInches = static_cast<std::int32_t>(std::lrint(100 * longSide / kPointsPerInch / 2));
  limits.halfMM = static_cast<std::int32_t>(std::lrint(10 * half));
  // The maximum trims 2 mm from the half and the minimum trims 20 mm, each rounded to tenths of a
  // millimetre. The inch limits convert the same two values to hundredths of an inch.
  limits.mmMax = static_cast<std::int32_t>(std::lrint(10 * (half - 2)));
  limits.mmMin = static_cast<std::int32_t>(std::lrint(10 * (half - 20)));
  limits.inchesMax = static_cast<std::int32_t>(std::lrint(100 * (half - 2) / static_cast<double>(kMillimetresPerInch)));
  limits.inchesMin =
      static_cast<std::int32_t>(std::lrint(100 * (half - 20) / static_cast<double>(kMillimetresPerInch)));
  return limits;
}

std::string TrimmerInchText(std::int32_t width) {
  const std::int32_t value = std::abs(width);
  // Example: 796 gives "7" + "." + "9" + "6" = "7.96". A negative width prints as its absolute
  // value.
  return std::to_string(value / 100) + "." + std::to_string(value / 10 % 10) + std::to_string(value % 10);
}

std::string TrimmerMMText(std::int32_t width) {
  const std::int32_t value = std::abs(width);
  // Example: 2021 gives "202.1".
  return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

std::string TrimmerLimitText(std::int32_t limit, bool inches) {
  // The format is this function's own; only the width and the number vary.
  char text[64];
  // The field width is one more than the digit count. In inches, 796 gives "%4.2f" of 7.96,
  // exactly "7.96"; in millimetres, 2021 gives "%5.1f" of 202.1, exactly "202.1".
  std::snprintf(text, sizeof text, inches ? "%*.2f" : "%*.1f", Digits(limit) + 1,
                inches ? limit / 100.0 : limit / 10.0);
  return text;
}

std::string TrimmerRangeText(std::int32_t minimum, std::int32_t maximum, bool inches) {
  return TrimmerLimitText(minimum, inches) + "-" + TrimmerLimitText(maximum, inches);
}

std::int32_t TrimmerWidthFromText(std::string_view text, bool inches) {
  const double number = LeadingNumber(text);
  // A text without a leading number gives 0. In inches the sign is dropped; in millimetres it is
  // kept.
  return inches ? static_cast<std::int32_t>(std::labs(std::lrint(100 * number)))
                : static_cast<std::int32_t>(std::lrint(10 * number));
}

bool IsTrimmerNumberValid(std::string_view text, bool inches, std::int32_t minimum, std::int32_t maximum) {
  // Only digits and points pass, so signs, blanks and an empty text fail before any number is
  // read.
  if (text.empty() || text.find_first_not_of(".0123456789") != std::string_view::npos) return false;
  if (text.front() == '.' || text.back() == '.') return false;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    if (text.find('.', point + 1) != std::string_view::npos) return false;
    // Example: in inches "7.96" has its point at index 1 and four characters, so it passes; "12.5"
    // fails because its point is at index 2.
    if (inches && (point != 1 || text.size() < 3)) return false;
    // In millimetres exactly one digit follows the point: "202.1" passes, "202.15" fails. A text
    // without a point skips these checks.
    if (!inches && text.size() - point - 1 != 1) return false;
  }
  // The value is compared in the unit's stored scale: "7.96" becomes 796 hundredths, "202.1"
  // becomes 2021 tenths.
  const long value = std::lrint((inches ? 100 : 10) * LeadingNumber(text));
  return value >= minimum && value <= maximum;
}

}  // namespace features
