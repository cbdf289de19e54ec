// Watermarks and finishing blocks on the jobs Linux users print: each kind
// of job goes through CUPS's chain for the demo printer (1, 2 and 4 pages a
// sheet) into the built jobfilter, and the result is rendered. Every sheet
// must render without a PostScript error, keep its content and carry the
// watermark on each of its logical pages, and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FilterRun.h"
#include "RenderingSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace rendering;

namespace {

constexpr int kResolution = 30;
constexpr double kPaperWidth = 612, kPaperHeight = 792;
const std::string kKey = "com.kelvarion.qrn.printsettings.";

// A rectangle of the sheet in points, from the lower left corner.
struct Box {
  double x0, y0, x1, y1;
  bool Holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The logical pages of a sheet in their order: 2-up stacks them from the
// bottom, 4-up fills rows from the top.
std::vector<Box> Cells(int numberUp) {
  const double w = kPaperWidth, h = kPaperHeight;
  if (numberUp == 2) return {{0, 0, w, h / 2}, {0, h / 2, w, h}};
  if (numberUp == 4) return {{0, h / 2, w / 2, h}, {w / 2, h / 2, w, h}, {0, 0, w / 2, h / 2}, {w / 2, 0, w, h / 2}};
  // 6-up turns the pages too: the first at the lower left, up the left half.
  if (numberUp == 6) {
    return {{0, 0, w / 2, h / 3}, {0, h / 3, w / 2, 2 * h / 3}, {0, 2 * h / 3, w / 2, h},
            {w / 2, 0, w, h / 3}, {w / 2, h / 3, w, 2 * h / 3}, {w / 2, 2 * h / 3, w, h}};
  }
  return {{0, 0, w, h}};
}

enum class Mark { kText, kImage };

bool IsMark(Mark mark, const unsigned char* p) {
  return mark == Mark::kText ? p[0] > 200 && p[1] < 80 && p[2] < 80 : p[1] > 150 && p[0] < 80 && p[2] < 80;
}
bool IsContent(const unsigned char* p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; }

// A watermark on Letter; images are drawn at the page end, or at its begin
// beneath the content.
std::vector<std::string> WatermarkOptions(Mark mark, bool onlyFirst, const fs::path& image, int orientation = 1,
                                          bool atPageBegin = false) {
  std::vector<std::string> options = {"WMARKOnlyFirstTicket=" + std::string(onlyFirst ? "1" : "0"),
                                      "WMARKPaperWidthTicket=612", "WMARKPaperHeightTicket=792",
                                      "WMARKOrientationTicket=" + std::to_string(orientation)};
  if (mark == Mark::kText) {
    // A red text whose box matches its size, so that it is centred.
    options.insert(options.end(),
                   {"WMARKNameTicket=Draft", "WMARKTypeTicket=0", "WMARKTextTicket=DRAFT", "WMARKFontTypeTicket=0",
                    "WMARKFontTicket=Helvetica-Bold", "WMARKFontSizeTicket=72", "WMARKAngleTicket=30",
                    "WMARKWidthTicket=244", "WMARKHeightTicket=52", "WMARKDensityTicket=100", "WMARKColorRTicket=1",
                    "WMARKColorGTicket=0", "WMARKColorBTicket=0"});
  } else {
    options.insert(options.end(), {"WMARKNameTicket=Logo", "WMARKTypeTicket=1",
                                   std::string("WMARKOptionsTicket=") + (atPageBegin ? "2" : "1"),
                                   "WMARKFilePathTicket=" + ByteString(image.string()), "WMARKScaleTicket=200",
                                   "WMARKWidthTicket=60", "WMARKHeightTicket=40"});
  }
  // Separator pages and booklet image shift with auto-fit.
  options.insert(options.end(),
                 {"SeparatorPageListTicket=2", "SeparatorPageTicket='2 3'", "BookletMarginSwitchTicket=1",
                  "BookletMarginMMShiftTicket=10", "AutoFitSwitchTicket=1"});
  for (std::string& option : options) option = kKey + option;
  return options;
}

std::vector<std::string> LayoutOptions(int numberUp) {
  const int rows = numberUp == 4 ? 2 : numberUp == 6 ? 3 : 1, columns = numberUp == 4 || numberUp == 6 ? 2 : numberUp;
  return {"com.apple.print.PrintSettings.PMLayoutRows..n.=" + std::to_string(rows),
          "com.apple.print.PrintSettings.PMLayoutColumns..n.=" + std::to_string(columns),
          "com.apple.print.PrintSettings.PMLayoutDirection..n.=1"};
}

// Checks one sheet: content present; the watermark on each cell that should
// carry it, centred there for a text; no watermark pixel anywhere else.
void CheckSheet(const Page& page, Mark mark, const std::vector<Box>& cells, const std::vector<bool>& marked,
                const std::string& what) {
  const double pointsPerPixel = 72.0 / kResolution;
  std::vector<int> count(cells.size(), 0);
  std::vector<Box> found(cells.size(), Box{1e9, 1e9, -1e9, -1e9});
  int stray = 0, content = 0;
  for (int py = 0; py < page.height; ++py) {
    for (int px = 0; px < page.width; ++px) {
      const unsigned char* p = page.At(px, py);
      if (IsContent(p)) ++content;
      if (!IsMark(mark, p)) continue;
      const double x = (px + 0.5) * pointsPerPixel, y = kPaperHeight - (py + 0.5) * pointsPerPixel;
      bool inside = false;
      for (size_t i = 0; i < cells.size(); ++i) {
        if (!marked[i] || !cells[i].Holds(x, y)) continue;
        inside = true;
        ++count[i];
        found[i] = {std::min(found[i].x0, x), std::min(found[i].y0, y), std::max(found[i].x1, x),
                    std::max(found[i].y1, y)};
      }
      if (!inside) ++stray;
    }
  }
  EXPECT_GT(content, 50) << what << ": the page content is gone";
  EXPECT_EQ(stray, 0) << what << ": watermark pixels where none belong";
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!marked[i]) continue;
    EXPECT_GT(count[i], 20) << what << ": no watermark on logical page " << i + 1;
    if (mark != Mark::kText || count[i] == 0) continue;
    // The cells are the sheet's grid; the chain fits the pages into the
    // printable area, a little off it.
    const Box& c = cells[i];
    const double dx = (found[i].x0 + found[i].x1) / 2 - (c.x0 + c.x1) / 2;
    const double dy = (found[i].y0 + found[i].y1) / 2 - (c.y0 + c.y1) / 2;
    EXPECT_LT(std::abs(dx), 0.15 * (c.x1 - c.x0)) << what << ": text off the centre of logical page " << i + 1;
    EXPECT_LT(std::abs(dy), 0.15 * (c.y1 - c.y0)) << what << ": text off the centre of logical page " << i + 1;
  }
}

// Where the finishing blocks land in the printer's PostScript.
void CheckFinishing(const std::string& postScript, int numberUp, bool imposedByPstops, const std::string& what) {
  const size_t separator = postScript.find("1 dict dup/SeparatorPages[2 3]put");
  const size_t shift = postScript.find("10.000/Custom/ProcSet findresource/setsignatureimageshift");
  const size_t autoFit = postScript.find("{get true exch exec}");
  if (numberUp == 1) {
    ASSERT_NE(separator, std::string::npos) << what;
    ASSERT_NE(shift, std::string::npos) << what;
    ASSERT_NE(autoFit, std::string::npos) << what;
    EXPECT_LT(separator, postScript.find("\n%%EndProlog")) << what;
    EXPECT_LT(autoFit, postScript.find("\n%%EndSetup")) << what;
    EXPECT_GT(shift, postScript.find("\n%%EndProlog")) << what;
  } else if (imposedByPstops) {
    const size_t line = postScript.find("\nuserdict/setpagedevice{pop}bind put");
    ASSERT_NE(line, std::string::npos) << what;
    EXPECT_LT(separator, shift) << what;
    EXPECT_LT(shift, autoFit) << what;
    EXPECT_LT(autoFit, line) << what;
    EXPECT_GT(separator, postScript.find("\n%%EndProlog")) << what;
  } else {
    // Sheets imposed before the PostScript is made carry no trigger line for them.
    EXPECT_EQ(separator, std::string::npos) << what;
    EXPECT_EQ(shift, std::string::npos) << what;
  }
}

class WatermarkRendering : public ::testing::TestWithParam<JobKind> {};

TEST_P(WatermarkRendering, EveryLogicalPageCarriesItsWatermark) {
  const qrk::test::TemporaryFolder folder;
  const JobKind kind = GetParam();
  const int pages = kind == JobKind::kPng ? 1 : 4;
  const fs::path job = MakeJob(folder.path(), kind, pages);
  ASSERT_FALSE(job.empty());
  const fs::path image = MakeMarkImage(folder.path());
  ASSERT_FALSE(image.empty());
  // PDF and text jobs are imposed before they become PostScript; the others by pstops.
  const bool imposedByPstops = kind != JobKind::kPdf && kind != JobKind::kText;

  const bool pageProcedures = kind == JobKind::kPageProcedures || kind == JobKind::kPageProceduresWithoutSaves;

  struct Case {
    Mark mark;
    int numberUp;
    bool onlyFirst;
    int orientation = 1;
    bool atPageBegin = false;
  } cases[] = {
      {Mark::kText, 1, false},
      {Mark::kText, 2, false},
      {Mark::kText, 4, false},
      {Mark::kImage, 1, false},
      {Mark::kImage, 2, false},
      {Mark::kImage, 4, false},
      {Mark::kText, 1, true},
      {Mark::kText, 2, true},
      {Mark::kText, 6, true},
      {Mark::kImage, 4, true},
      {Mark::kImage, 1, false, 1, true},
      {Mark::kImage, 4, false, 1, true},
      // A landscape setting turns the text with the page; jobs with page
      // procedures draw it in their own (here upright) page space.
      {Mark::kText, 1, false, 2},
      {Mark::kText, 4, false, 4},
  };
  for (const Case& c : cases) {
    if (c.orientation != 1 && pageProcedures) continue;
    // The picture fills its page and hides what lies beneath it.
    if (c.atPageBegin && kind == JobKind::kPng) continue;
    const std::string what = std::string(JobKindName(kind)) + (c.mark == Mark::kText ? " text " : " image ") +
                             std::to_string(c.numberUp) + "-up" + (c.onlyFirst ? " only first" : "") +
                             (c.atPageBegin ? " at page begin" : "") + " orientation " + std::to_string(c.orientation);
    std::vector<std::string> options = WatermarkOptions(c.mark, c.onlyFirst, image, c.orientation, c.atPageBegin);
    for (const std::string& option : LayoutOptions(c.numberUp)) options.push_back(option);
    const std::string postScript = PostScriptOf(PrintThroughChain(folder.path(), job, c.numberUp, options));
    ASSERT_FALSE(postScript.empty()) << what << ": the chain failed";
    CheckFinishing(postScript, c.numberUp, imposedByPstops, what);

    const Rendering rendering = Render(folder.path(), postScript, kResolution);
    EXPECT_EQ(rendering.status, 0) << what << ": " << rendering.messages;
    EXPECT_EQ(rendering.messages.find("Error"), std::string::npos) << what << ": " << rendering.messages;
    const int sheets = (pages + c.numberUp - 1) / c.numberUp;
    ASSERT_EQ(static_cast<int>(rendering.pages.size()), sheets) << what;

    const std::vector<Box> cells = Cells(c.numberUp);
    for (int sheet = 0; sheet < sheets; ++sheet) {
      std::vector<bool> marked(cells.size(), !c.onlyFirst);
      if (c.onlyFirst && sheet == 0) marked[0] = true;
      CheckSheet(rendering.pages[sheet], c.mark, cells, marked, what + " sheet " + std::to_string(sheet + 1));
    }
    if (!c.onlyFirst && !c.atPageBegin && c.orientation == 1) {
      KeepPicture(folder.path(), postScript,
                  std::string(JobKindName(kind)) + (c.mark == Mark::kText ? "-text-" : "-image-") +
                      std::to_string(c.numberUp) + "up");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, WatermarkRendering,
                         ::testing::Values(JobKind::kPdf, JobKind::kText, JobKind::kPng, JobKind::kApplication,
                                           JobKind::kPageProcedures, JobKind::kPageProceduresWithoutSaves),
                         [](const ::testing::TestParamInfo<JobKind>& info) { return JobKindName(info.param); });

// Printers limit nested saves: over 60 pages the save level at each page
// end must not grow.
TEST(WatermarkRenderingLong, SaveLevelStaysTheSameOver60Pages) {
  const qrk::test::TemporaryFolder folder;
  const std::string levelAtPageEnd =
      "<< /EndPage { exch pop 2 ne dup { vmstatus pop pop (level ) print == flush } if } bind >> setpagedevice\n";
  for (JobKind kind : {JobKind::kPdf, JobKind::kApplication, JobKind::kPageProcedures}) {
    const fs::path job = MakeJob(folder.path(), kind, 60);
    ASSERT_FALSE(job.empty());
    std::vector<std::string> options = WatermarkOptions(Mark::kText, false, {});
    for (const std::string& option : LayoutOptions(1)) options.push_back(option);
    const std::string postScript = PostScriptOf(PrintThroughChain(folder.path(), job, 1, options));
    ASSERT_FALSE(postScript.empty()) << JobKindName(kind);
    const Rendering rendering = Render(folder.path(), postScript, 4, levelAtPageEnd);
    EXPECT_EQ(rendering.status, 0) << JobKindName(kind) << ": " << rendering.messages;
    std::vector<std::string> levels;
    size_t at = 0;
    while ((at = rendering.messages.find("level ", at)) != std::string::npos) {
      at += 6;
      levels.push_back(rendering.messages.substr(at, rendering.messages.find('\n', at) - at));
    }
    ASSERT_EQ(levels.size(), 60u) << JobKindName(kind) << ": " << rendering.messages;
    for (size_t page = 1; page < levels.size(); ++page) {
      EXPECT_EQ(levels[page], levels[0]) << JobKindName(kind) << " page " << page + 1;
    }
  }
}

// The procset runs in the job's prolog: whatever it defines, the job must
// find the operand and dictionary stacks as it left them.
TEST(WatermarkRenderingLong, ProcsetLeavesTheStacksAsItFoundThem) {
  const qrk::test::TemporaryFolder folder;
  const std::string job =
      "%!PS\n(mark) countdictstack\n%%BeginProlog\n%%EndProlog\n"
      "count 2 eq countdictstack 3 -1 roll eq and exch (mark) eq and {(stacks kept)} {(stacks changed)} ifelse "
      "print flush showpage\n";
  for (Mark mark : {Mark::kText, Mark::kImage}) {
    std::string options;
    for (const std::string& option : WatermarkOptions(mark, false, folder.path() / "none.png")) {
      const size_t equals = option.find('=');
      options += Opt(option.substr(0, equals), option.substr(equals + 1));
    }
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", options}, job);
    ASSERT_EQ(run.status, 0);
    ASSERT_NE(run.out.find("qwqInfo"), std::string::npos);
    const Rendering rendering = Render(folder.path(), PostScriptOf(run.out), 4);
    EXPECT_EQ(rendering.status, 0) << rendering.messages;
    EXPECT_NE(rendering.messages.find("stacks kept"), std::string::npos) << rendering.messages;
  }
}

}  // namespace
