#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JobContext.h"
#include "Watermark.h"
#include "WatermarkGeometry.h"

namespace {

class WatermarkGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearJobContext();
    W().PaperWidth = 612;
    W().PaperHeight = 792;
    W().Orientation = 1;
    W().Scale = 100;
    W().Width = 100;
    W().Height = 50;
  }
  static WatermarkOption& W() { return jobContext.psOptionWatermark; }
  static void Layout(int rows, int columns, int direction = 1) {
    std::strcpy(jobContext.StdLayoutRowInfo, std::to_string(rows).c_str());
    std::strcpy(jobContext.StdLayoutColumnInfo, std::to_string(columns).c_str());
    std::strcpy(jobContext.StdLayoutInfo, std::to_string(rows * columns).c_str());
    std::strcpy(jobContext.StdLayoutDirectionInfo, std::to_string(direction).c_str());
  }
};

TEST_F(WatermarkGeometry, TextStartPoint) {
  struct Case {
    int angle, orientation;
    float hOffset, vOffset;
    double x, y;
  } cases[] = {
      {0, 1, 0, 0, 256, 386},                           // 100 x 20 box centred on Letter
      {90, 1, 0, 0, 316, 346}, {0, 2, 0, 0, 346, 296},  // landscape: the centre swaps
      {0, 1, 5, -7, 261, 379}, {400, 1, 5, -7, 5, -7},  // outside 0..360: the offsets alone
      {-1, 1, 0, 0, 0, 0},     {0, 9, 0, 0, -50, -10},  // unknown orientation: centre at 0, 0
  };
  for (const Case& c : cases) {
    W().Angle = c.angle;
    W().Orientation = c.orientation;
    double x, y;
    GetWatermarkPostion(100, 20, c.hOffset, c.vOffset, &x, &y, 0);
    EXPECT_NEAR(x, c.x, 1e-4) << c.angle << "/" << c.orientation;
    EXPECT_NEAR(y, c.y, 1e-4) << c.angle << "/" << c.orientation;
  }
}

TEST_F(WatermarkGeometry, LogicalPageOrigin) {
  struct Case {
    int rows, columns, direction, orientation, page;
    int x, y;
  } cases[] = {
      // 1-up is not an N-up layout: the sheet's origin.
      {1, 1, 1, 1, 1, 0, 0},
      {1, 1, 1, 4, 1, 0, 0},
      // 2-up, second page (row 0, column 1).
      {1, 2, 1, 1, 2, 612, 396},
      {1, 2, 1, 2, 2, 306, 792},
      {1, 2, 1, 3, 2, 612, 396},
      {1, 2, 1, 4, 2, 306, 0},
      // 4-up, second page (row 0, column 1), then other directions.
      {2, 2, 1, 1, 2, 306, 396},
      {2, 2, 1, 2, 2, 0, 396},
      {2, 2, 1, 3, 2, 306, 396},
      {2, 2, 1, 4, 2, 612, 396},
      {2, 2, 3, 1, 2, 0, 396},
      {2, 2, 5, 1, 2, 0, 0},
      {2, 2, 6, 1, 2, 306, 0},
      {2, 2, 1, 1, 4, 306, 0},  // page 4: the last cell
      // 6-up, fifth page (row 1, column 1).
      {2, 3, 1, 1, 5, 612, 264},
      {2, 3, 1, 2, 5, 204, 396},
      {2, 3, 1, 4, 5, 408, 396},
      {2, 3, 1, 7, 5, 0, 0},
      // No layout at all.
      {0, 0, 1, 1, 3, 0, 0},
      {0, 0, 1, 4, 3, 612, 792},
  };
  for (const Case& c : cases) {
    Layout(c.rows, c.columns, c.direction);
    W().Orientation = c.orientation;
    int x = -1, y = -1;
    GetLogicalPageOffset(&x, &y, 792, 612, c.rows * c.columns, c.direction, c.page);
    EXPECT_EQ(x, c.x) << c.rows << "x" << c.columns << " o" << c.orientation << " d" << c.direction << " p" << c.page;
    EXPECT_EQ(y, c.y) << c.rows << "x" << c.columns << " o" << c.orientation << " d" << c.direction << " p" << c.page;
  }
}

TEST_F(WatermarkGeometry, ImageTranslationAndRotation) {
  // A 40 x 20 image at full scale in a 100 x 50 box.
  struct Case {
    int rows, columns, orientation, logicalX, logicalY;
    int rotation;
    double tx, ty;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 256, 421},
      {1, 1, 2, 0, 0, 270, 266, 391},
      {1, 1, 3, 0, 0, 180, 256, 421},
      {1, 1, 4, 0, 0, 90, 266, 391},
      {2, 2, 1, 306, 396, 0, 434, 606},
      {2, 2, 2, 0, 396, 270, 133, 591},
      {2, 2, 4, 612, 396, 90, 479, 201},
      {1, 2, 1, 612, 396, 270, 289, 558},
      {1, 2, 2, 306, 792, 0, 455, 425},
      {2, 3, 1, 612, 264, 270, 449, 375},
      // Square layout with an orientation that has no translation: the
      // untranslated origin.
      {2, 2, 5, 100, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Layout(c.rows, c.columns);
    W().Orientation = c.orientation;
    int rotation = -1;
    double tx = -1, ty = -1;
    GetTranslateValue(40, 20, 1.0, &rotation, &tx, &ty, c.logicalX, c.logicalY, c.orientation, c.rows * c.columns);
    EXPECT_EQ(rotation, c.rotation) << c.rows << "x" << c.columns << " o" << c.orientation;
    EXPECT_DOUBLE_EQ(tx, c.tx) << c.rows << "x" << c.columns << " o" << c.orientation;
    EXPECT_DOUBLE_EQ(ty, c.ty) << c.rows << "x" << c.columns << " o" << c.orientation;
  }
}

TEST(WatermarkText, StringOperand) {
  struct Case {
    const char* text;
    int fontType;
    std::string operand;
  } cases[] = {
      {"AB", 1, "<4142>"}, {"\t", 1, "<09>"}, {"DRAFT", 0, "(DRAFT)"}, {"a(b)c\\d", 0, "(a\\(b\\)c\\\\d)"},
      {"DRAFT", 2, "()"},  {"", 0, "()"},
  };
  for (const Case& c : cases) {
    char out[256];
    getWMOuputText(out, c.text, sizeof out, c.fontType);
    EXPECT_EQ(std::string(out), c.operand) << c.text;
  }
}

// Where a logical page of Letter sits on a sheet the print chain imposed.
TEST_F(WatermarkGeometry, SheetCells) {
  struct Case {
    int rows, columns, direction, cell;
    int answer;
    double tx, ty, scale;
    int rotation;
  } cases[] = {
      // 2-up: turned by 90 degrees, the first page at the bottom, centred across.
      {1, 2, 1, 0, 1, 562.2353, 0, 0.647059, 90},
      {1, 2, 1, 1, 1, 562.2353, 396, 0.647059, 90},
      // 6-up: three turned pages along the sheet, two rows; the first at the lower left, the fourth at the lower right.
      // The three pages of a row stand side by side, centred together.
      {3, 2, 1, 0, 1, 306, 41.3182, 0.386364, 90},
      {3, 2, 1, 3, 1, 612, 41.3182, 0.386364, 90},
      // 4-up: upright halves, rows from the top; by columns the second cell is below the first.
      {2, 2, 1, 0, 1, 0, 396, 0.5, 0},
      {2, 2, 1, 3, 1, 306, 0, 0.5, 0},
      {2, 2, 5, 1, 1, 0, 0, 0.5, 0},
      {2, 2, 3, 0, 1, 306, 396, 0.5, 0},
      // No N-up sheet, or a cell it does not have: the identity.
      {1, 1, 1, 0, 0, 0, 0, 1, 0},
      {1, 3, 1, 0, 0, 0, 0, 1, 0},
      {2, 2, 1, 4, 0, 0, 0, 1, 0},
      {2, 2, 1, -1, 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Layout(c.rows, c.columns, c.direction);
    SheetCell cell;
    EXPECT_EQ(GetSheetCell(c.cell, &cell), c.answer) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.tx, c.tx, 1e-3) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.ty, c.ty, 1e-3) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.scale, c.scale, 1e-5) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_EQ(cell.rotation, c.rotation) << c.rows << "x" << c.columns << " cell " << c.cell;
  }
  // Fitted into the printable area of the PPD's Letter (12 12 600 780) as
  // the chain places them (its own "translate" and "scale" lines for the
  // same sheets, rounded to 0.1 point).
  jobContext.sheet = {612, 792, 12, 12, 600, 780};
  const Case fitted[] = {
      {1, 2, 1, 0, 1, 554.5, 12, 0.627451, 90},  {1, 2, 1, 1, 1, 554.5, 396, 0.627451, 90},
      {2, 2, 1, 0, 1, 12, 397.8, 0.480392, 0},   {2, 2, 1, 3, 1, 306, 13.8, 0.480392, 0},
      {3, 2, 1, 1, 1, 306, 282.4, 0.371212, 90}, {3, 2, 1, 5, 1, 600, 509.6, 0.371212, 90},
      {4, 4, 1, 15, 1, 453, 12.9, 0.240196, 0},
  };
  for (const Case& c : fitted) {
    Layout(c.rows, c.columns, c.direction);
    SheetCell cell;
    EXPECT_EQ(GetSheetCell(c.cell, &cell), c.answer) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.tx, c.tx, 0.1) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.ty, c.ty, 0.1) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_NEAR(cell.scale, c.scale, 1e-5) << c.rows << "x" << c.columns << " cell " << c.cell;
    EXPECT_EQ(cell.rotation, c.rotation) << c.rows << "x" << c.columns << " cell " << c.cell;
  }

  // Pages the chain turns: laid out in the sheet as they are read, each
  // standing upright there (the chain's lines for the same sheets).
  struct TurnedCase {
    int orientation, rows, columns, direction, cell;
    double tx, ty, scale;
    int rotation;
  } turned[] = {
      {kOrientationLandscape, 1, 2, 1, 0, 57.5, 396, 0.627451, 0},
      {kOrientationLandscape, 1, 2, 1, 1, 57.5, 12, 0.627451, 0},
      {kOrientationLandscape, 2, 2, 1, 0, 306, 13.8, 0.480392, 90},
      {kOrientationLandscape, 2, 2, 1, 3, 600, 397.8, 0.480392, 90},
      {kOrientationLandscape, 3, 2, 7, 0, 12, 55.2, 0.371212, 0},
      {kOrientationLandscape, 3, 2, 7, 3, 306, 55.2, 0.371212, 0},
      {kOrientationReverseLandscape, 3, 2, 1, 0, 600, 282.4, 0.371212, 180},
      {kOrientationReverseLandscape, 3, 2, 1, 5, 306, 736.8, 0.371212, 180},
      {kOrientationReversePortrait, 2, 2, 1, 0, 600, 394.2, 0.480392, 180},
      {kOrientationReversePortrait, 1, 2, 1, 0, 57.5, 780, 0.627451, 270},
  };
  for (const TurnedCase& c : turned) {
    jobContext.chainOrientation = c.orientation;
    Layout(c.rows, c.columns, c.direction);
    SheetCell cell;
    const std::string what = "orientation " + std::to_string(c.orientation) + ", " + std::to_string(c.rows) + "x" +
                             std::to_string(c.columns) + " cell " + std::to_string(c.cell);
    EXPECT_EQ(GetSheetCell(c.cell, &cell), 1) << what;
    EXPECT_NEAR(cell.tx, c.tx, 0.1) << what;
    EXPECT_NEAR(cell.ty, c.ty, 0.1) << what;
    EXPECT_NEAR(cell.scale, c.scale, 1e-5) << what;
    EXPECT_EQ(cell.rotation, c.rotation) << what;
  }
  jobContext.chainOrientation = 0;
  jobContext.sheet = {};

  // Without a paper size there is nothing to fit.
  Layout(2, 2);
  W().PaperWidth = -1;
  SheetCell cell;
  EXPECT_EQ(GetSheetCell(0, &cell), 0);
}

TEST(WatermarkText, LongTextsAreCutWholeWithinTheBuffer) {
  const std::string text(255, 'x');
  const std::string parens(255, '(');
  char out[256 + 8];
  std::memset(out, '#', sizeof out);

  getWMOuputText(out, text.c_str(), 256, 1);
  std::string digits;
  for (int i = 0; i < 126; ++i) digits += "78";
  EXPECT_EQ(std::string(out), "<" + digits + ">");
  EXPECT_EQ(std::string(out + 256, 8), std::string(8, '#'));

  getWMOuputText(out, text.c_str(), 256, 0);
  EXPECT_EQ(std::string(out), "(" + std::string(253, 'x') + ")");

  // Escapes are never split: 126 escaped brackets fill 252 bytes.
  getWMOuputText(out, parens.c_str(), 256, 0);
  std::string escaped;
  for (int i = 0; i < 126; ++i) escaped += "\\(";
  EXPECT_EQ(std::string(out), "(" + escaped + ")");
  EXPECT_EQ(std::string(out + 256, 8), std::string(8, '#'));
}

}  // namespace
