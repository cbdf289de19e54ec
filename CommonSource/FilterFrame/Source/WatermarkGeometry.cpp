// Where a watermark goes on the page and on the sheets of an N-up layout.
#include "WatermarkGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "JobContext.h"

namespace {

constexpr WatermarkOption& W = jobContext.psOptionWatermark;

int LayoutRows() { return std::atoi(jobContext.StdLayoutRowInfo); }
int LayoutColumns() { return std::atoi(jobContext.StdLayoutColumnInfo); }

// The square root used to shrink a box onto one logical page; 1 for no layout.
double RootOf(int count) { return count > 0 ? std::sqrt(static_cast<double>(count)) : 1.0; }

// The page's long side runs up (portrait) or across (landscape).
bool Upright(int orientation) {
  return orientation == kOrientationPortrait || orientation == kOrientationReversePortrait;
}
bool Sideways(int orientation) {
  return orientation == kOrientationLandscape || orientation == kOrientationReverseLandscape;
}

// Row and column (from the top left) of the index-th logical page in a grid
// of rows × columns, counted in the layout direction.
void GridCell(int index, int rows, int columns, int direction, int* row, int* column) {
  switch (direction) {
    case kLayoutRowsRightToLeft:
      *row = index / columns;
      *column = columns - 1 - index % columns;
      break;
    case kLayoutColumnsLeftToRight:
      *row = index % rows;
      *column = index / rows;
      break;
    case kLayoutColumnsRightToLeft:
      *row = index % rows;
      *column = columns - 1 - index / rows;
      break;
    default:
      *row = index / columns;
      *column = index % columns;
  }
}

// GridCell with the orders that start at the bottom as well, which the
// print chain's "number-up-layout" can ask for.
void SheetGridCell(int index, int rows, int columns, int direction, int* row, int* column) {
  switch (direction) {
    case kLayoutRowsFromBottom:
    case kLayoutRowsFromBottomRightToLeft:
      GridCell(index, rows, columns, direction == kLayoutRowsFromBottom ? 1 : kLayoutRowsRightToLeft, row, column);
      *row = rows - 1 - *row;
      break;
    case kLayoutColumnsFromBottom:
    case kLayoutColumnsFromBottomRightToLeft:
      GridCell(index, rows, columns,
               direction == kLayoutColumnsFromBottom ? kLayoutColumnsLeftToRight : kLayoutColumnsRightToLeft, row,
               column);
      *row = rows - 1 - *row;
      break;
    default:
      GridCell(index, rows, columns, direction, row, column);
  }
}

}  // namespace

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

bool IsSquareNUp(int n) { return n == 4 || n == 9 || n == 16; }
bool IsOblongNUp(int n) { return n == 2 || n == 6; }

void GetPageCentre(double* cx, double* cy) {
  const double width = W.PaperWidth, height = W.PaperHeight;
  if (Upright(W.Orientation)) {
    *cx = width / 2;
    *cy = height / 2;
  } else if (Sideways(W.Orientation)) {
    *cx = height / 2;
    *cy = width / 2;
  } else {
    *cx = 0;
    *cy = 0;
  }
}

void GetWatermarkPostion(double width, double height, double hOffset, double vOffset, double* x, double* y,
                         int imageMode) {
  double cx, cy;
  GetPageCentre(&cx, &cy);

  if (imageMode == kTextStartPoint) {
    if (W.Angle < 0 || W.Angle > 360) {
      *x = hOffset;
      *y = vOffset;
      return;
    }
    const double theta = W.Angle * kWatermarkPi / 180.0;
    const double w = width / 2, h = height / 2;
    *x = cx - (w * std::cos(theta) - h * std::sin(theta)) + hOffset;
    *y = cy - (w * std::sin(theta) + h * std::cos(theta)) + vOffset;
    return;
  }

  const int k = std::atoi(jobContext.StdLayoutInfo);
  const double q = RootOf(k == 0 ? 1 : k);
  const double s1 = W.Scale / 100.0;
  double a, b;
  if (k == 2 || k == 6) {
    a = cy / LayoutColumns();
    b = cx / LayoutRows();
  } else {
    a = cx / q;
    b = cy / q;
  }
  const double halfWidth = width * s1 / q / 2, halfHeight = height * s1 / q / 2;
  if (Upright(W.Orientation)) {
    *x = a - halfWidth;
    *y = b + halfHeight;
  } else if (Sideways(W.Orientation)) {
    *x = b - halfWidth;
    *y = a + halfHeight;
  } else {
    *x = 0;
    *y = 0;
  }
}

void GetLogicalPageOffset(int* x, int* y, int pageHeight, int pageWidth, int n, int direction, int pageCounter) {
  *x = 0;
  *y = 0;
  const int orientation = W.Orientation;
  if (n == 0) {
    if (orientation == kOrientationReverseLandscape) {
      *x = pageWidth;
      *y = pageHeight;
    }
    return;
  }
  if (!IsSquareNUp(n) && !IsOblongNUp(n)) return;

  const int R = LayoutRows(), C = LayoutColumns();  // both non-zero: n = R * C
  const int p = pageCounter % n;
  const int i = p == 0 ? n - 1 : p - 1;
  int row, column;
  GridCell(i, R, C, direction, &row, &column);

  const bool square = IsSquareNUp(n);
  const long long PW = pageWidth, PH = pageHeight;
  long long X = 0, Y = 0;
  switch (orientation) {
    case kOrientationPortrait:
    case kOrientationReversePortrait:
      if (square) {
        X = column * (PW / C);
        Y = (PH / R) * (R - row - 1);
      } else {
        X = (PW / R) * (row + 1);
        Y = column * (PH / C);
      }
      break;
    case kOrientationLandscape:
      if (square) {
        X = row * (PW / R);
        Y = column * (PH / C);
      } else {
        X = column * (PW / C);
        Y = (PH / R) * (R - row);
      }
      break;
    case kOrientationReverseLandscape:
      if (square) {
        X = (PW / R) * (R - row);
        Y = (PH / C) * (C - column);
      } else {
        X = (PW / C) * (C - column);
        Y = row * (PH / R);
      }
      break;
    default:
      break;
  }
  *x = TruncateToInt(static_cast<double>(X));
  *y = TruncateToInt(static_cast<double>(Y));
}

void GetTranslateValue(int imageWidth, int imageHeight, double scale, int* rotation, double* tx, double* ty,
                       int logicalX, int logicalY, int orientation, int n) {
  const double q = RootOf(n);
  const double E = scale * imageHeight / q;
  const bool square = IsSquareNUp(n);
  const bool oblong = IsOblongNUp(n);

  if (n == 0 || square) {
    *rotation = orientation == kOrientationLandscape ? 270 : orientation == kOrientationReverseLandscape ? 90 : 0;
  } else if (oblong) {
    *rotation = Upright(orientation)                          ? 270
                : orientation == kOrientationLandscape        ? 0
                : orientation == kOrientationReverseLandscape ? 180
                                                              : 90;
  } else {
    *rotation = orientation == kOrientationLandscape          ? 270
                : orientation == kOrientationReversePortrait  ? 180
                : orientation == kOrientationReverseLandscape ? 90
                                                              : 0;
  }

  double x0, y0;
  GetWatermarkPostion(W.Width, W.Height, W.hOffset, W.vOffset, &x0, &y0, kImageBoxOrigin);
  if (Sideways(orientation)) {
    const double f = (scale * imageWidth / q) / 2 - E / 2;
    x0 += f;
    y0 = y0 - E - f;
  }
  const double X = logicalX, Y = logicalY;
  const double x = TruncateToInt(x0), y = TruncateToInt(y0);

  // Undefined pairings (another orientation with a square or oblong
  // layout) draw at the untranslated origin, like the other undefined cases.
  *tx = x;
  *ty = y;
  if (square) {
    if (Upright(orientation) || orientation == kOrientationLandscape) {
      *tx = X + x;
      *ty = Y + y;
    } else if (orientation == kOrientationReverseLandscape) {
      *tx = X - x;
      *ty = Y - y;
    }
  } else if (oblong) {
    if (Upright(orientation) || orientation == kOrientationReverseLandscape) {
      *tx = X - y;
      *ty = Y + x;
    } else if (orientation == kOrientationLandscape) {
      *tx = X + y;
      *ty = Y - x;
    }
  } else if (n == 0 && orientation == kOrientationReverseLandscape) {
    *tx = X - x;
    *ty = Y - y;
  }
}

int GetSheetCell(int cell, SheetCell* out) {
  *out = SheetCell{};
  const int n = NUpCount();
  // The chain fits pages of the job's paper into the printable area of the
  // sheet; without the PPD's word on them, the watermark's paper and the
  // whole sheet.
  const SheetGeometry& sheet = jobContext.sheet;
  const bool known = sheet.width > 0 && sheet.height > 0 && sheet.right > sheet.left && sheet.top > sheet.bottom;
  const double PW = known ? sheet.width : W.PaperWidth, PH = known ? sheet.height : W.PaperHeight;
  const double left = known ? sheet.left : 0, bottom = known ? sheet.bottom : 0;
  const double areaWidth = known ? sheet.right - sheet.left : PW, areaHeight = known ? sheet.top - sheet.bottom : PH;
  if ((!IsSquareNUp(n) && !IsOblongNUp(n)) || cell < 0 || cell >= n || PW <= 0 || PH <= 0) return 0;

  // The cells' frame: the printable area, or the area turned to lie on its
  // side, so that the turned logical pages stand in rows along its length.
  const bool turned = IsOblongNUp(n);
  const double frameWidth = turned ? areaHeight : areaWidth, frameHeight = turned ? areaWidth : areaHeight;
  const int R = LayoutRows(), C = LayoutColumns();
  const int rows = turned ? std::min(R, C) : R, columns = turned ? std::max(R, C) : C;

  int row, column;
  SheetGridCell(cell, rows, columns, std::atoi(jobContext.StdLayoutDirectionInfo), &row, &column);
  const double cellWidth = frameWidth / columns, cellHeight = frameHeight / rows;
  const double scale = std::min(cellWidth / PW, cellHeight / PH);
  // Each page is centred in its cell, except that the chain sets the three
  // pages of a 6-up row side by side, centred together along the row.
  const double x = n == 6 ? (frameWidth - columns * scale * PW) / 2 + column * scale * PW
                          : column * cellWidth + (cellWidth - scale * PW) / 2;
  const double y = (rows - 1 - row) * cellHeight + (cellHeight - scale * PH) / 2;
  out->scale = scale;
  if (turned) {
    // The frame's origin is the area's lower right corner, its x axis up.
    out->rotation = 90;
    out->tx = left + areaWidth - y;
    out->ty = bottom + x;
  } else {
    out->tx = left + x;
    out->ty = bottom + y;
  }
  return 1;
}
