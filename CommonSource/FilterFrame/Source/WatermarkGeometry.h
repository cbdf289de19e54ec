// Where a watermark goes: the text start point, the image box origin, the
// origin of the logical page that the page counter points at on an N-up
// sheet, and the image's translation and rotation. The paper, orientation,
// angle, scale and layout come from the job context.
#pragma once

#include <cstdint>

inline constexpr double kWatermarkPi = 3.1415926;

// The watermark's orientation setting (WMARKOrientationTicket). Any other
// value places the watermark at the origin.
enum WatermarkOrientation : int32_t {
  kOrientationPortrait = 1,
  kOrientationLandscape = 2,         // drawn turned by 270 degrees
  kOrientationReversePortrait = 3,   // drawn turned by 180 degrees
  kOrientationReverseLandscape = 4,  // drawn turned by 90 degrees
};

// The order in which an N-up layout fills its cells, as the layout direction
// setting gives it. Any other value fills rows left to right, from the top.
// The logical page origin knows the first three; the sheet cells all.
enum LayoutDirection : int {
  kLayoutRowsRightToLeft = 3,               // rows from the top, each right to left
  kLayoutColumnsLeftToRight = 5,            // columns from the left, each top to bottom
  kLayoutColumnsRightToLeft = 6,            // columns from the right, each top to bottom
  kLayoutRowsFromBottom = 2,                // rows from the bottom, each left to right
  kLayoutRowsFromBottomRightToLeft = 4,     // rows from the bottom, each right to left
  kLayoutColumnsFromBottom = 7,             // columns from the left, each bottom to top
  kLayoutColumnsFromBottomRightToLeft = 8,  // columns from the right, each bottom to top
};

// What GetWatermarkPostion answers.
enum WatermarkPositionMode : int {
  kTextStartPoint = 0,
  kImageBoxOrigin = 1,
};

// A double as an int, truncated toward zero; NaN gives 0 and values beyond
// the int range give its bounds (settings may be anything).
int TruncateToInt(double value);

// The page centre for the watermark's orientation.
void GetPageCentre(double* cx, double* cy);

// kTextStartPoint: where the text starts so that its rotated box of
// `width` x `height` is centred on the page, plus the offsets.
// kImageBoxOrigin: the origin of the image box for the N-up layout.
void GetWatermarkPostion(double width, double height, double hOffset, double vOffset, double* x, double* y,
                         int imageMode);

// The origin of the logical page the page counter points at.
void GetLogicalPageOffset(int* x, int* y, int pageHeight, int pageWidth, int n, int direction, int pageCounter);

// The image's rotation and translation for its logical page origin.
void GetTranslateValue(int imageWidth, int imageHeight, double scale, int* rotation, double* tx, double* ty,
                       int logicalX, int logicalY, int orientation, int n);

// How a logical page sits on an N-up sheet that the print chain imposed:
// drawn with "tx ty translate rotation rotate scale scale scale" from the
// sheet's default user space, the logical page's default user space lands on
// its cell. The page's user space is the one the chain gives the job: on its
// side (the paper's height wide) when the chain turns the pages to
// landscape (jobContext.chainOrientation). The chain fits pages of the job's
// paper into the sheet's printable area (jobContext.sheet); when the PPD gave
// neither, pages of the watermark's paper into the whole sheet.
//
// The chain lays the cells out in the sheet as the pages are read: turned
// like a page of the chain's orientation alone on the sheet for 4, 9 and 16
// pages; for 2 and 6 a quarter further, so that the pages stand in a row
// along the sheet (counterclockwise for upright pages, clockwise for pages
// on their side). In that frame the pages stand upright, the frame's longer
// side takes the larger count of cells, the cells are filled in the order of
// the layout direction, and the three pages of a 6-up row stand side by side,
// centred together. Answers 0 (and the identity) when the layout is no N-up
// sheet, the cell is outside it or no paper size is set.
struct SheetCell {
  double tx = 0, ty = 0, scale = 1;
  int rotation = 0;
};
int GetSheetCell(int cell, SheetCell* out);

// The turn that takes the user space of a page of `orientation` onto the
// upright page of width x height: "tx ty translate angle rotate", the angle
// counterclockwise. Landscape turns a quarter counterclockwise, reverse
// landscape a quarter clockwise, reverse portrait half around; other values
// not at all.
struct PageTurn {
  double tx = 0, ty = 0;
  int angle = 0;
};
PageTurn OrientationTurn(int orientation, double width, double height);

// The sheet's width and height: the PPD's paper of the job, else the
// watermark's paper.
void GetSheetSize(double* width, double* height);

// The N-up layout classes the placement distinguishes.
bool IsSquareNUp(int n);
bool IsOblongNUp(int n);
