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

// Where the point (x, y) of a frame that is the width x height sheet turned
// counterclockwise by `turn` (a multiple of 90 degrees) lies on the sheet.
void TurnedPoint(int turn, double width, double height, double x, double y, double* X, double* Y) {
  switch (turn) {
    case 90:
      *X = width - y;
      *Y = x;
      return;
    case 180:
      *X = width - x;
      *Y = height - y;
      return;
    case 270:
      *X = y;
      *Y = height - x;
      return;
    default:
      *X = x;
      *Y = y;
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

PageTurn OrientationTurn(int orientation, double width, double height) {
  switch (orientation) {
    case kOrientationLandscape:
      return {width, 0, 90};
    case kOrientationReverseLandscape:
      return {0, height, 270};
    case kOrientationReversePortrait:
      return {width, height, 180};
    default:
      return {};
  }
}

void GetSheetSize(double* width, double* height) {
  const SheetGeometry& sheet = jobContext.sheet;
  const bool known = sheet.width > 0 && sheet.height > 0;
  *width = known ? sheet.width : W.PaperWidth;
  *height = known ? sheet.height : W.PaperHeight;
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
  if ((!IsSquareNUp(n) && !IsOblongNUp(n)) || cell < 0 || cell >= n || PW <= 0 || PH <= 0) return 0;

  // The frame the cells are laid out in: the sheet turned by `turn`.
  const int chain = jobContext.chainOrientation;
  const bool pagesOnTheirSide = Sideways(chain);
  int turn = OrientationTurn(chain, PW, PH).angle;
  if (IsOblongNUp(n)) turn = (turn + (pagesOnTheirSide ? 270 : 90)) % 360;
  // The frame's size; a sheet point's place in it is the frame turned back.
  const double frameWidth = turn % 180 == 0 ? PW : PH, frameHeight = turn % 180 == 0 ? PH : PW;
  const auto toFrame = [&](double X, double Y, double* x, double* y) {
    TurnedPoint((360 - turn) % 360, frameWidth, frameHeight, X, Y, x, y);
  };
  double x0, y0, x1, y1;
  toFrame(known ? sheet.left : 0, known ? sheet.bottom : 0, &x0, &y0);
  toFrame(known ? sheet.right : PW, known ? sheet.top : PH, &x1, &y1);
  const double areaLeft = std::min(x0, x1), areaBottom = std::min(y0, y1);
  const double areaWidth = std::abs(x1 - x0), areaHeight = std::abs(y1 - y0);

  const int R = LayoutRows(), C = LayoutColumns();  // both non-zero: n = R * C
  const bool wide = areaWidth >= areaHeight;
  const int rows = wide ? std::min(R, C) : std::max(R, C), columns = wide ? std::max(R, C) : std::min(R, C);
  int row, column;
  SheetGridCell(cell, rows, columns, std::atoi(jobContext.StdLayoutDirectionInfo), &row, &column);

  const double pageWidth = pagesOnTheirSide ? PH : PW, pageHeight = pagesOnTheirSide ? PW : PH;
  const double cellWidth = areaWidth / columns, cellHeight = areaHeight / rows;
  const double scale = std::min(cellWidth / pageWidth, cellHeight / pageHeight);
  const double width = scale * pageWidth, height = scale * pageHeight;
  // Each page is centred in its cell, except that the chain sets the three
  // pages of a 6-up row side by side, centred together along the row.
  const double x = n == 6 && columns == 3 ? (areaWidth - columns * width) / 2 + column * width
                                          : column * cellWidth + (cellWidth - width) / 2;
  const double y = n == 6 && rows == 3 ? (areaHeight - rows * height) / 2 + (rows - 1 - row) * height
                                       : (rows - 1 - row) * cellHeight + (cellHeight - height) / 2;
  out->scale = scale;
  out->rotation = turn;
  TurnedPoint(turn, PW, PH, areaLeft + x, areaBottom + y, &out->tx, &out->ty);
  return 1;
}
