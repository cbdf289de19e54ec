// Where a watermark goes: the text start point, the image box origin, the
// origin of the logical page that the page counter points at on an N-up
// sheet, and the image's translation and rotation. The paper, orientation,
// angle, scale and layout come from the job context.
#pragma once

inline constexpr double kWatermarkPi = 3.1415926;

// A double as an int, truncated toward zero; NaN gives 0 and values beyond
// the int range give its bounds (settings may be anything).
int TruncateToInt(double value);

// The page centre for the watermark's orientation.
void GetPageCentre(double* cx, double* cy);

// Image mode 0: where the text starts so that its rotated box of
// `width` x `height` is centred on the page, plus the offsets.
// Image mode 1: the origin of the image box for the N-up layout.
void GetWatermarkPostion(double width, double height, double hOffset, double vOffset, double* x,
                         double* y, int imageMode);

// The origin of the logical page the page counter points at.
void GetLogicalPageOffset(int* x, int* y, int pageHeight, int pageWidth, int n, int direction,
                          int pageCounter);

// The image's rotation and translation for its logical page origin.
void GetTranslateValue(int imageWidth, int imageHeight, double scale, int* rotation, double* tx,
                       double* ty, int logicalX, int logicalY, int orientation, int n);

// The N-up layout classes the placement distinguishes.
bool IsSquareNUp(int n);
bool IsOblongNUp(int n);
