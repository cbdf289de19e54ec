// Watermarks on the sheets CUPS users ask for with "number-up" (and
// "number-up-layout"), without the dialog's layout keys: each logical page
// carries its watermark at its own centre, at the scale of its content, and
// the first page alone where only the first is marked, also on pages the
// chain turns to landscape ("orientation-requested"). Where each logical
// page landed, and how it was turned, is read from the rendered content
// itself (a black square of known size and place on every page), so the
// check does not depend on how the chain imposes the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "FilterRun.h"
#include "RenderingSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace rendering;

namespace {

constexpr int kResolution = 60;
constexpr double kPointsPerPixel = 72.0 / kResolution;
constexpr double kPaperWidth = 612, kPaperHeight = 792;
// The content's square (RenderingSupport): 140 points wide at (72, 72).
constexpr double kSquareSide = 140, kSquareCentre = 142;
// The image watermark: 60 x 40 pixels at 200 %.
constexpr double kImageWidth = 120, kImageHeight = 80;
const std::string kKey = "com.kelvarion.qrn.printsettings.";

struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool Empty() const { return x1 < x0; }
  bool Holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  void Add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

// The sheet's grid in points: 2-up halves from the bottom, 4-up quadrants
// in rows from the top.
std::vector<Box> Grid(int numberUp) {
  const double w = kPaperWidth, h = kPaperHeight;
  if (numberUp == 2) return {{0, 0, w, h / 2}, {0, h / 2, w, h}};
  if (numberUp == 4) return {{0, h / 2, w / 2, h}, {w / 2, h / 2, w, h}, {0, 0, w / 2, h / 2}, {w / 2, 0, w, h / 2}};
  return {{0, 0, w, h}};
}

bool IsRed(const unsigned char* p) { return p[0] > 200 && p[1] < 80 && p[2] < 80; }
bool IsGreen(const unsigned char* p) { return p[1] > 150 && p[0] < 80 && p[2] < 80; }
bool IsBlack(const unsigned char* p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; }

// The content's square in `cell`: the black pixels whose whole 5 x 5
// neighbourhood is black (the text's strokes are thinner), widened back by
// the two pixels the test took off.
Box SquareIn(const Page& page, const Box& cell) {
  Box found;
  for (int py = 2; py < page.height - 2; ++py) {
    for (int px = 2; px < page.width - 2; ++px) {
      const double x = (px + 0.5) * kPointsPerPixel, y = kPaperHeight - (py + 0.5) * kPointsPerPixel;
      if (!cell.Holds(x, y)) continue;
      bool solid = true;
      for (int dy = -2; dy <= 2 && solid; ++dy) {
        for (int dx = -2; dx <= 2 && solid; ++dx) solid = IsBlack(page.At(px + dx, py + dy));
      }
      if (solid) found.Add(x, y);
    }
  }
  if (!found.Empty())
    found = {found.x0 - 2.5 * kPointsPerPixel, found.y0 - 2.5 * kPointsPerPixel, found.x1 + 2.5 * kPointsPerPixel,
             found.y1 + 2.5 * kPointsPerPixel};
  return found;
}

Box MarkIn(const Page& page, const Box& cell, bool image) {
  Box found;
  for (int py = 0; py < page.height; ++py) {
    for (int px = 0; px < page.width; ++px) {
      const unsigned char* p = page.At(px, py);
      if (!(image ? IsGreen(p) : IsRed(p))) continue;
      const double x = (px + 0.5) * kPointsPerPixel, y = kPaperHeight - (py + 0.5) * kPointsPerPixel;
      if (cell.Holds(x, y)) found.Add(x, y);
    }
  }
  return found;
}

struct Case {
  bool image;
  int numberUp;
  std::string layout;  // number-up-layout, or none
  bool onlyFirst = false;
  int firstCell = 0;  // the grid cell that holds the sheet's first page
  int orientation = 1;
  bool atPageBegin = false;
  bool missingKeys = false;      // a text watermark without font type and density
  int orientationRequested = 0;  // IPP orientation-requested, or none
};

std::string Describe(const Case& c) {
  return std::string(c.image ? "image" : "text") + " number-up=" + std::to_string(c.numberUp) +
         (c.layout.empty() ? "" : " number-up-layout=" + c.layout) + (c.onlyFirst ? " only first" : "") +
         (c.atPageBegin ? " at page begin" : "") + " orientation " + std::to_string(c.orientation) +
         (c.missingKeys ? " without font type and density" : "") +
         (c.orientationRequested != 0 ? " orientation-requested=" + std::to_string(c.orientationRequested) : "");
}

std::vector<std::string> Options(const Case& c, const fs::path& image) {
  std::vector<std::string> options = {"WMARKOnlyFirstTicket=" + std::string(c.onlyFirst ? "1" : "0"),
                                      "WMARKPaperWidthTicket=612", "WMARKPaperHeightTicket=792",
                                      "WMARKOrientationTicket=" + std::to_string(c.orientation)};
  if (c.image) {
    options.insert(options.end(), {"WMARKNameTicket=Logo", "WMARKTypeTicket=1",
                                   std::string("WMARKOptionsTicket=") + (c.atPageBegin ? "2" : "1"),
                                   "WMARKFilePathTicket=" + ByteString(image.string()), "WMARKScaleTicket=200",
                                   "WMARKWidthTicket=60", "WMARKHeightTicket=40"});
  } else {
    options.insert(options.end(), {"WMARKNameTicket=Draft", "WMARKTypeTicket=0", "WMARKTextTicket=DRAFT",
                                   "WMARKFontTicket=Helvetica-Bold", "WMARKFontSizeTicket=72", "WMARKAngleTicket=0",
                                   "WMARKWidthTicket=244", "WMARKHeightTicket=52", "WMARKColorRTicket=1",
                                   "WMARKColorGTicket=0", "WMARKColorBTicket=0"});
    if (!c.missingKeys) options.insert(options.end(), {"WMARKFontTypeTicket=0", "WMARKDensityTicket=100"});
  }
  for (std::string& option : options) option = kKey + option;
  if (!c.layout.empty()) options.push_back("number-up-layout=" + c.layout);
  if (c.orientationRequested != 0) options.push_back("orientation-requested=" + std::to_string(c.orientationRequested));
  return options;
}

// How many quarter turns counterclockwise the page in `cell` was turned by:
// its square sits at the page's lower left, so the corner of the cell it is
// nearest tells.
int QuarterTurnsOf(const Box& square, const Box& cell) {
  const bool right = (square.x0 + square.x1) / 2 > (cell.x0 + cell.x1) / 2;
  const bool up = (square.y0 + square.y1) / 2 > (cell.y0 + cell.y1) / 2;
  return up ? (right ? 2 : 3) : (right ? 1 : 0);
}

// Checks the watermark of the logical page in `cell`: centred on the page
// whose square is `square`, and for an image at the page's scale.
// `landscapePage`: the page's user space is on its side (792 x 612), as the
// chain takes a PostScript job's to be when it turns it to landscape.
void CheckMark(const Page& page, const Box& cell, const Box& square, const Case& c, bool landscapePage,
               const std::string& what) {
  const Box mark = MarkIn(page, cell, c.image);
  ASSERT_FALSE(mark.Empty()) << what << ": no watermark";
  // Alone on its sheet the page is the sheet (a PDF's content is fitted a
  // little inside it, the watermark is not); on an N-up sheet the page's
  // centre and scale come from its square, turned as the page is.
  const bool alone = c.numberUp == 1;
  const int turns = QuarterTurnsOf(square, cell);
  const double scale = alone ? 1 : std::min(square.Width(), square.Height()) / kSquareSide;
  const double pageWidth = landscapePage ? kPaperHeight : kPaperWidth;
  const double pageHeight = landscapePage ? kPaperWidth : kPaperHeight;
  double dx = (pageWidth / 2 - kSquareCentre) * scale, dy = (pageHeight / 2 - kSquareCentre) * scale;
  for (int t = 0; t < turns; ++t) dx = std::exchange(dy, dx) * -1;  // a quarter turn: (x, y) -> (-y, x)
  const double centreX = alone ? kPaperWidth / 2 : (square.x0 + square.x1) / 2 + dx;
  const double centreY = alone ? kPaperHeight / 2 : (square.y0 + square.y1) / 2 + dy;
  // Within the two pixels that finding the square and the mark may miss by:
  // the cells must be the chain's own (a grid of the whole sheet where the
  // chain fits PostScript pages into the printable area is 6 to 15 points
  // off).
  const double slack = 2.5 * kPointsPerPixel;
  EXPECT_NEAR((mark.x0 + mark.x1) / 2, centreX, slack) << what << ": off the page's centre across";
  EXPECT_NEAR((mark.y0 + mark.y1) / 2, centreY, slack) << what << ": off the page's centre up";
  if (!c.image || alone) return;
  // The image stands on the watermark's page: the logical page, turned a
  // quarter more where a landscape watermark lies on an upright page.
  const bool sidewaysMark = c.orientation == 2 || c.orientation == 4;
  const bool turned = (turns + (sidewaysMark && !landscapePage ? 1 : 0)) % 2 == 1;
  const double width = (turned ? kImageHeight : kImageWidth) * scale;
  const double height = (turned ? kImageWidth : kImageHeight) * scale;
  EXPECT_NEAR(mark.Width() + kPointsPerPixel, width, 2 * kPointsPerPixel) << what << ": not at the page's scale";
  EXPECT_NEAR(mark.Height() + kPointsPerPixel, height, 2 * kPointsPerPixel) << what << ": not at the page's scale";
}

class WatermarkLayoutRendering : public ::testing::TestWithParam<JobKind> {};

TEST_P(WatermarkLayoutRendering, EachLogicalPageCarriesItsWatermarkAtItsCentre) {
  const qrk::test::TemporaryFolder folder;
  const JobKind kind = GetParam();
  constexpr int kPages = 4;
  const fs::path job = MakeJob(folder.path(), kind, kPages);
  ASSERT_FALSE(job.empty());
  const fs::path image = MakeMarkImage(folder.path());
  ASSERT_FALSE(image.empty());

  const Case cases[] = {
      {false, 2, ""},
      {false, 4, ""},
      {false, 2, "rltb", true, 1},
      {false, 4, "btrl", true, 3},
      {false, 1, "", false, 0, 1, false, true},
      {true, 1, ""},
      {true, 1, "", false, 0, 2},
      {true, 2, ""},
      {true, 4, ""},
      {true, 2, "", false, 0, 1, true},
      {true, 4, "", false, 0, 1, true},
      {true, 4, "rltb", true, 1},
      // Turned to landscape by the chain, the watermark with them. Landscape
      // stacks upright pages from the top and fills quarter-turned
      // quadrants from the lower left; reverse landscape is the same turned
      // half around, reverse portrait the upright sheet so turned.
      {false, 2, "", true, 1, 2, false, false, 4},
      {false, 4, "", true, 2, 2, false, false, 4},
      {false, 4, "tbrl", true, 0, 2, false, false, 4},
      {true, 2, "", false, 0, 4, false, false, 5},
      {true, 4, "", true, 1, 4, false, false, 5},
      {false, 2, "", true, 1, 3, false, false, 6},
  };
  for (const Case& c : cases) {
    // Jobs with page procedures draw in their own (here upright) page space.
    if ((c.orientation != 1 || c.orientationRequested != 0) && kind == JobKind::kPageProcedures) continue;
    // The chain takes a PostScript job's page to be on its side when it
    // turns it to landscape; a PDF's page keeps its own shape.
    const bool landscapePage = kind != JobKind::kPdf && (c.orientationRequested == 4 || c.orientationRequested == 5);
    const std::string what = std::string(JobKindName(kind)) + " " + Describe(c);
    const std::string postScript = PostScriptOf(PrintThroughChain(folder.path(), job, c.numberUp, Options(c, image)));
    ASSERT_FALSE(postScript.empty()) << what << ": the chain failed";
    const Rendering rendering = Render(folder.path(), postScript, kResolution);
    EXPECT_EQ(rendering.status, 0) << what << ": " << rendering.messages;
    ASSERT_EQ(static_cast<int>(rendering.pages.size()), kPages / c.numberUp) << what;

    const std::vector<Box> grid = Grid(c.numberUp);
    for (size_t sheet = 0; sheet < rendering.pages.size(); ++sheet) {
      const Page& page = rendering.pages[sheet];
      for (size_t cell = 0; cell < grid.size(); ++cell) {
        const std::string where = what + " sheet " + std::to_string(sheet + 1) + " cell " + std::to_string(cell);
        const Box square = SquareIn(page, grid[cell]);
        ASSERT_FALSE(square.Empty()) << where << ": no content";
        const bool marked = !c.onlyFirst || (sheet == 0 && static_cast<int>(cell) == c.firstCell);
        if (marked) {
          CheckMark(page, grid[cell], square, c, landscapePage, where);
        } else {
          EXPECT_TRUE(MarkIn(page, grid[cell], c.image).Empty()) << where << ": a watermark on a page not the first";
        }
      }
    }
  }
}

// The jobs whose content is the numbered page with its square: a PDF, a
// PostScript application's job, and one with the page procedures the
// filter's own drawing lines are made for.
INSTANTIATE_TEST_SUITE_P(Jobs, WatermarkLayoutRendering,
                         ::testing::Values(JobKind::kPdf, JobKind::kApplication, JobKind::kPageProcedures),
                         [](const ::testing::TestParamInfo<JobKind>& info) { return JobKindName(info.param); });

}  // namespace
