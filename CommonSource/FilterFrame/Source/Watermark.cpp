// Writing the text and image watermarks into the job's PostScript.
#include "Watermark.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "JobContext.h"
#include "JobStream.h"
#include "OutputSink.h"
#include "SchedulerMessage.h"
#include "Tickets/TicketKeys.h"
#include "WatermarkGeometry.h"
#include "WatermarkImage.h"

namespace {

constexpr WatermarkOption& W = jobContext.psOptionWatermark;
constexpr int kOperandSize = 256;
constexpr int kHexDigitsPerLine = 80;
constexpr char kDefaultFont[] = "Helvetica";
constexpr int32_t kDefaultFontSize = 48;
constexpr int32_t kFullDensity = 100;

// The watermark type (WMARKTypeTicket) and, for images, when they are drawn
// (WMARKOptionsTicket); other values draw nothing.
enum WatermarkType : int32_t { kText = 0, kImage = 1 };
enum ImageDrawing : int32_t { kAtPageEnd = 1, kAtPageBegin = 2 };

// The writer's state for the job: the once-only steps still to run, whether
// the procset was written (the lines that call its procedures need it), the
// loaded image and the column of the hexadecimal image data.
struct WriterState {
  bool textProcset = true, textPageBegin = true, textPageEnd = true, textPageEndLong = true;
  bool imageProcset = true, imageDrawBegin = true, imagePageBegin = true, imageDrawEnd = true;
  bool procsetWritten = false;
  WatermarkImage image;
  bool imageTried = false;  // the image is decoded at most once per job
  bool imageLoaded = false;
  int hexColumn = 0;
};
WriterState state;

// Runs a once-only step: while its flag is set, and afterwards the flag
// stays set only when the watermark is on every page.
template <typename Step>
void Once(bool& flag, Step step) {
  if (!flag) return;
  step();
  flag = W.OnlyFirst == 0;
}

OutputSink& Out() { return JobOutput(); }

// The text drawing from the colour to the "show", in the current user space.
void WriteTextLines() {
  const float d = static_cast<float>(W.Density) / 100.0f;
  const float r = 1 - (1 - W.ColorR) * d, g = 1 - (1 - W.ColorG) * d, b = 1 - (1 - W.ColorB) * d;
  Out().Printf("%.2f%c%.2f%c%.2f setrgbcolor\n", r, ' ', g, ' ', b);
  Out().Printf("/%s%c%d selectfont\n", W.Font, ' ', W.FontSize);
  double x, y;
  GetWatermarkPostion(W.Width, W.Height, W.hOffset, W.vOffset, &x, &y, kTextStartPoint);
  Out().Printf("%.2f%c%.2f moveto\n", x, ' ', y);
  Out().Printf("%d rotate\n", W.Angle);
  char operand[kOperandSize];
  getWMOuputText(operand, W.Text, sizeof operand, W.FontType);
  Out().Printf("%s show\n", operand);
}

// How many logical pages a sheet of the print chain carries, as far as the
// drawing of the sheet cares: the first alone when only the first page is
// marked.
int LogicalPagesPerSheet() {
  const int n = NUpCount();
  if (W.OnlyFirst != 0 || (!IsSquareNUp(n) && !IsOblongNUp(n))) return 1;
  return n;
}

// "tx ty translate angle rotate", and the same undone; three quarters
// counterclockwise are written as a quarter clockwise.
int SignedAngle(int angle) { return angle > 180 ? angle - 360 : angle; }
std::string TurnLines(const PageTurn& turn) {
  if (turn.angle == 0) return "";
  char lines[96];
  std::snprintf(lines, sizeof lines, "%.10g %.10g translate %d rotate ", turn.tx, turn.ty, SignedAngle(turn.angle));
  return lines;
}
std::string UndoneTurnLines(const PageTurn& turn) {
  if (turn.angle == 0) return "";
  char lines[96];
  std::snprintf(lines, sizeof lines, "%d rotate %.10g %.10g translate ", -SignedAngle(turn.angle), -turn.tx, -turn.ty);
  return lines;
}

// How the watermark's page sits in the sheet's default user space: the
// logical page where the print chain put it (its cell on an N-up sheet,
// turned as the chain turns pages of the job's orientation), and within it
// the watermark's own orientation where that differs from the job's (a
// dialog's landscape watermark on pages the chain keeps upright is turned
// as the printer turns landscape pages). Empty for an upright page alone on
// its sheet.
std::string LogicalPageFrame(int page) {
  std::string frame;
  double sheetWidth, sheetHeight;
  GetSheetSize(&sheetWidth, &sheetHeight);
  const PageTurn chain = OrientationTurn(jobContext.chainOrientation, sheetWidth, sheetHeight);
  SheetCell cell;
  if (GetSheetCell(page, &cell) != 0) {
    char lines[128];
    std::snprintf(lines, sizeof lines, "%.4f %.4f translate %d rotate %.6f dup scale ", cell.tx, cell.ty, cell.rotation,
                  cell.scale);
    frame += lines;
  } else {
    frame += TurnLines(chain);
  }
  const PageTurn own = OrientationTurn(W.Orientation, W.PaperWidth, W.PaperHeight);
  if (own.angle != chain.angle) frame += UndoneTurnLines(chain) + TurnLines(own);
  return frame;
}

// The text on every logical page of a sheet, in the sheet's default user
// space.
void WriteSheetText() {
  const int pages = LogicalPagesPerSheet();
  for (int page = 0; page < pages; ++page) {
    const std::string frame = LogicalPageFrame(page);
    if (frame.empty()) {
      WriteTextLines();
      continue;
    }
    Out().Write("gsave " + frame + "\n");
    WriteTextLines();
    Out().Write("grestore\n");
  }
}

// The image, drawn at the scale setting and centred on the logical page, in
// the current user space (that of the logical page), as the text is.
void WriteImageLines() {
  const WatermarkImage& image = state.image;
  const double s1 = W.Scale / 100.0;
  double cx, cy;
  GetPageCentre(&cx, &cy);
  // The image's rows run from the top: its origin is the box's upper left.
  const double x = cx - image.width * s1 / 2, y = cy + image.height * s1 / 2;
  Out().Printf(
      "/line 0 def /picdata { line %d lt { picstr line get line 1 add /line exch def } { () } "
      "ifelse } bind def\n",
      image.height);
  Out().Write("/DeviceRGB setcolorspace /imageDict 20 dict def\n");
  Out().Printf("%.2f%c%.2f translate\n", x, ' ', y);
  Out().Printf("%.2f%c-%.2f scale\n", s1, ' ', s1);
  Out().Write("imageDict begin\n");
  Out().Printf("/ImageType 1 def /Width %d def /Height %d def\n", image.width, image.height);
  Out().Write("/ImageMatrix [1 0 0 1 0 0] def /MultipleDataSources false def\n");
  Out().Write("/DataSource { picdata } cvx def\n");
  Out().Write("/BitsPerComponent 8 def /Decode [0 1 0 1 0 1] def /Interpolate false def end\n");
  Out().Write("imageDict image\n");
}

// The image on every logical page of a sheet, in the sheet's default user
// space.
void WriteSheetImage() {
  const int pages = LogicalPagesPerSheet();
  for (int page = 0; page < pages; ++page) {
    const std::string frame = LogicalPageFrame(page);
    Out().Write(frame.empty() ? "gsave\n" : "gsave " + frame + "\n");
    WriteImageLines();
    Out().Write("grestore\n");
  }
}

// The procset. The "qwqInfo" dictionary lives in global memory, so that the
// job's own save and restore around its pages cannot undo what it records:
// whether the page's own end-of-page lines drew the watermark already
// (qwqdone), whether the page-begin drawing ran (qwqbegun) and how many
// sheets were printed (qwqpages). "qwqbp" marks the page begin; "qwqep" runs
// in the page device's end-of-page procedure, ahead of the one it replaces,
// and draws the sheet's watermark when the page's own lines did not. Written
// again (embedded documents bring their own "%%BeginProlog"), it does
// nothing. It leaves the operand and dictionary stacks as it found them.
void WriteProcset() {
  state.procsetWritten = true;
  const char* onlyFirst = W.OnlyFirst != 0 ? "true" : "false";
  Out().Write(
      "userdict/qwqInfo known not{\n"
      "currentglobal true setglobal userdict/qwqInfo 4 dict dup/qwqpgsave 0 put dup/qwqdone false put"
      " dup/qwqbegun false put dup/qwqpages 0 put put setglobal\n");
  Out().Printf(
      "userdict/qwqbp{userdict/qwqInfo get dup/qwqbegun get not 1 index/qwqpages get 0 eq %s not or and"
      "{userdict/qwqwb known{gsave initgraphics userdict begin qwqwb end grestore}if}if/qwqbegun true put}bind put\n",
      onlyFirst);
  Out().Printf(
      "userdict/qwqep{dup 0 eq{userdict/qwqInfo get dup/qwqdone get not 1 index/qwqpages get 0 eq %s not or and"
      "{userdict/qwqwm known{gsave initgraphics userdict begin qwqwm end grestore}if}if"
      " dup/qwqdone false put dup/qwqbegun false put dup/qwqpages get 1 add/qwqpages exch put}if}bind put\n",
      onlyFirst);
  Out().Write(
      "userdict/qwqrenew{dup where{1 index get type/savetype eq}{false}ifelse"
      "{dup load restore save store}{pop}ifelse}bind put\n");
  if (W.Type == kText) {
    Out().Write("userdict/qwqwm{\n");
    WriteSheetText();
    Out().Write("}bind put\n");
  }
  Out().Write(
      "<</EndPage[userdict/qwqep get/exec load currentpagedevice/EndPage get/exec load]cvx>>setpagedevice\n"
      "}if\n");
}

// Tells the sheet's end-of-page procedure that the page's own end-of-page
// lines drew the watermark, so that it does not draw it again.
void WriteDoneMark() { Out().Write("userdict/qwqInfo known{userdict/qwqInfo get/qwqdone true put}if\n"); }

// The same for the page-begin drawing: the page's own "bp" line drew it, so
// that a "qwqbp" after it on the page does not draw it again.
void WriteBegunMark() { Out().Write("userdict/qwqInfo known{userdict/qwqInfo get/qwqbegun true put}if\n"); }

// The first line of the text drawing at the page's own end-of-page lines.
// The page's save object is renewed only when the job defines it as one, so
// that a job without it still prints; the renewal runs in the procset's
// "qwqrenew", because a restore fails while a procedure made after the save
// (one read from the page) is running. Without the procset the drawing
// stays inside the page's own state.
void WriteGuardedPageSave(int code) {
  if (state.procsetWritten) Out().Printf("/%s qwqrenew ", code == kEndPage ? "pgsave" : "pm");
  Out().Write("gsave\n");
}

void DrawText(int code) {
  WriteDoneMark();
  WriteGuardedPageSave(code);
  WriteTextLines();
  Out().Write("grestore\n");
}

// Loads the image and writes its pixels as hexadecimal data that the
// "readdata" procedure reads into one string per row.
void LoadImage() {
  state.imageLoaded = ReadWatermarkImage(W.FilePath, state.image);
  if (!state.imageLoaded) {
    // The scheduler shows warnings in the job's state: the user learns why
    // the watermark is missing.
    std::fprintf(stderr,
                 "WARNING: The watermark image \"%s\" cannot be read or is refused; the job prints without it.\n",
                 ForSchedulerMessage(W.FilePath).c_str());
    return;
  }
  const WatermarkImage& image = state.image;

  // The data goes into userdict, where the sheet's end-of-page procedure
  // finds it whatever dictionary the job has open then.
  Out().Write("userdict begin\n");
  Out().Printf("%d array /picstr exch def\n", image.height);
  Out().Printf("/line 0 def /readdata { 0 1 %d 1 sub { /strix exch def\n", image.height);
  Out().Printf("picstr strix currentfile %d string readhexstring pop put } for } bind def\n",
               image.depth * image.width);
  Out().Write("readdata\n");

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string line;
  for (const char pixelByte : image.pixels) {
    const auto byte = static_cast<unsigned char>(pixelByte);
    line += kHex[byte >> 4];
    line += kHex[byte & 0x0F];
    state.hexColumn += 2;
    if (state.hexColumn >= kHexDigitsPerLine) {
      line += '\n';
      state.hexColumn = 0;
      Out().Write(line);
      line.clear();
    }
  }
  if (state.hexColumn != 0) {
    Out().Write(line + "\n");
    state.hexColumn = 0;
  }
  Out().Write("end\n");
  state.image.pixels = std::string();  // written once; only the size is needed later

  // The drawing for sheets whose pages carry no page procedures.
  if (W.Options != kAtPageBegin && W.Options != kAtPageEnd) return;
  Out().Write(W.Options == kAtPageBegin ? "userdict/qwqwb{\n" : "userdict/qwqwm{\n");
  WriteSheetImage();
  Out().Write("}bind put\n");
}

// The image at the page's own begin or end lines, in the page's own user
// space as the text is drawn there: on an N-up sheet that space is already
// the logical page's cell.
void DrawImage(int code) {
  if (code == kBeginPage) {
    Out().Write("gsave\n");
  } else {
    WriteGuardedPageSave(code);
  }
  WriteImageLines();
  Out().Write("grestore\n");
}

// The image at a page's "bp" line. The page-begin drawing belongs to the
// sheet: where the sheet's "qwqbp" came first it drew every logical page of
// the sheet, and the "bp" lines of the sheet's later logical pages (an N-up
// sheet has one "%%EndPageSetup" but a "bp" per page) must not draw again.
// The sheet's state lives in the printer (reset at the sheet's end), so the
// test runs there; without the procset nothing else draws.
void DrawImageAtPageBegin() {
  if (!state.procsetWritten) {
    DrawImage(kBeginPage);
    return;
  }
  Out().Write("userdict/qwqInfo known{userdict/qwqInfo get/qwqbegun get not}{true}ifelse{\n");
  WriteBegunMark();
  DrawImage(kBeginPage);
  Out().Write("}if\n");
}

void TextWatermark(int code) {
  switch (code) {
    case kBeginProlog:
      Once(state.textProcset, WriteProcset);
      break;
    case kEndPageSetup:
      if (state.procsetWritten) Once(state.textPageBegin, [] { Out().Write("qwqbp\n"); });
      break;
    case kEndPage:
      Once(state.textPageEnd, [] { DrawText(kEndPage); });
      break;
    case kEndPageLong:
      Once(state.textPageEndLong, [] { DrawText(kEndPageLong); });
      break;
  }
}

void ImageWatermark(int code) {
  switch (code) {
    case kBeginProlog:
      Once(state.imageProcset, WriteProcset);
      break;
    case kEndSetup:
      // Jobs that embed EPS files carry a "%%EndSetup" line for each; the
      // image data is written at the first, and later pages draw with it.
      if (!state.imageTried) {
        state.imageTried = true;
        LoadImage();
      }
      break;
    case kBeginPage:
      if (W.Options == kAtPageBegin && state.imageLoaded) Once(state.imageDrawBegin, DrawImageAtPageBegin);
      break;
    case kEndPageSetup:
      if (state.procsetWritten) Once(state.imagePageBegin, [] { Out().Write("qwqbp\n"); });
      break;
    case kEndPage:
    case kEndPageLong:
      if (W.Options == kAtPageEnd && state.imageLoaded) {
        Once(state.imageDrawEnd, [&] {
          WriteDoneMark();
          DrawImage(code);
        });
      }
      break;
  }
}

}  // namespace

const TicketDataRow WatermarkticketData[] = {
    {WMARKNameTicket, W.Name, sizeof W.Name, GetTicketString},
    {WMARKOptionsTicket, &W.Options, sizeof W.Options, GetTicketInteger},
    {WMARKOnlyFirstTicket, &W.OnlyFirst, sizeof W.OnlyFirst, GetTicketInteger},
    {WMARKTextTicket, W.Text, sizeof W.Text, GetTicketStringConvertedToPrtLang},
    {WMARKOrientationTicket, &W.Orientation, sizeof W.Orientation, GetTicketInteger},
    {WMARKPaperHeightTicket, &W.PaperHeight, sizeof W.PaperHeight, GetTicketInteger},
    {WMARKPaperWidthTicket, &W.PaperWidth, sizeof W.PaperWidth, GetTicketInteger},
    {WMARKFilePathTicket, W.FilePath, sizeof W.FilePath, GetTicketStringConvertedToPrtLang},
    {WMARKTypeTicket, &W.Type, sizeof W.Type, GetTicketInteger},
    {WMARKFontTicket, W.Font, sizeof W.Font, GetTicketString},
    {WMARKFontSizeTicket, &W.FontSize, sizeof W.FontSize, GetTicketInteger},
    {WMARKFontTypeTicket, &W.FontType, sizeof W.FontType, GetTicketInteger},
    {WMARKColorRTicket, &W.ColorR, sizeof W.ColorR, GetTicketFloat},
    {WMARKColorGTicket, &W.ColorG, sizeof W.ColorG, GetTicketFloat},
    {WMARKColorBTicket, &W.ColorB, sizeof W.ColorB, GetTicketFloat},
    {WMARKColorATicket, &W.ColorA, sizeof W.ColorA, GetTicketFloat},
    {WMARKAngleTicket, &W.Angle, sizeof W.Angle, GetTicketInteger},
    {WMARKDensityTicket, &W.Density, sizeof W.Density, GetTicketInteger},
    {WMARKScaleTicket, &W.Scale, sizeof W.Scale, GetTicketFloat},
    {WMARKPosHorizontalTicket, &W.PosHorizontal, sizeof W.PosHorizontal, GetTicketFloat},
    {WMARKPosVerticalTicket, &W.PosVertical, sizeof W.PosVertical, GetTicketFloat},
    {WMARKWidthTicket, &W.Width, sizeof W.Width, GetTicketFloat},
    {WMARKHeightTicket, &W.Height, sizeof W.Height, GetTicketFloat},
    {WMARKhOffsetTicket, &W.hOffset, sizeof W.hOffset, GetTicketFloat},
    {WMARKvOffsetTicket, &W.vOffset, sizeof W.vOffset, GetTicketFloat},
};

static_assert(std::size(WatermarkticketData) == WatermarkticketDataNum);

namespace {

// A text watermark whose drawing keys are missing would print nothing the
// user can see ("()" in near-white) or stop the page (no font name): the
// missing ones get visible defaults, and the job's state says which.
void DefaultMissingTextKeys(const JobOptions& options) {
  if (W.Name[0] == '\0' || W.Type != kText) return;
  std::string missing;
  auto absent = [&](const char* key, bool unusable = false) {
    if (options.Get(key) != nullptr && !unusable) return false;
    missing += (missing.empty() ? "" : ", ") + std::string(key);
    return true;
  };
  if (absent(WMARKFontTypeTicket)) W.FontType = kFontTypeHex;  // shows any text as it is
  if (absent(WMARKFontTicket, W.Font[0] == '\0')) std::snprintf(W.Font, sizeof W.Font, "%s", kDefaultFont);
  // The box height stands in for the size only when it is a usable one
  // (the key may hold an infinity or NaN).
  if (absent(WMARKFontSizeTicket))
    W.FontSize = std::isfinite(W.Height) && W.Height >= 1 ? TruncateToInt(W.Height) : kDefaultFontSize;
  if (absent(WMARKColorRTicket)) W.ColorR = 0;
  if (absent(WMARKColorGTicket)) W.ColorG = 0;
  if (absent(WMARKColorBTicket)) W.ColorB = 0;
  if (absent(WMARKDensityTicket)) W.Density = kFullDensity;
  if (missing.empty()) return;
  std::fprintf(stderr,
               "WARNING: The watermark \"%s\" lacks %s; it is drawn with defaults (the text as written, %s, "
               "black, full density) where they are missing.\n",
               ForSchedulerMessage(W.Name).c_str(), missing.c_str(), kDefaultFont);
}

}  // namespace

int WatermarkGetTicketFromPDE(char* const* arguments) {
  GetTicketFromArray(arguments, WatermarkticketData);
  DefaultMissingTextKeys(ParsedJobOptions(arguments != nullptr ? arguments[5] : nullptr));
  return 1;
}

void WatermarkResetWriter() { state = WriterState{}; }

void WatermarkOutputPSCommandFromFilter(int code, int /*pageCounter*/) {
  if (W.Name[0] == '\0') return;
  if (W.Type == kText) TextWatermark(code);
  if (W.Type == kImage) ImageWatermark(code);
}

void getWMOuputText(char* out, const char* text, int size, int fontType) {
  if (out == nullptr || size < 3) return;
  std::memset(out, 0, static_cast<size_t>(size));
  if (fontType != kFontTypeLiteral && fontType != kFontTypeHex) {
    std::memcpy(out, "()", 2);
    return;
  }
  const bool hex = fontType == kFontTypeHex;
  const size_t room = static_cast<size_t>(size) - 2;  // the closing bracket and the NUL
  size_t used = 0;
  out[used++] = hex ? '<' : '(';
  for (const char* c = text; *c != '\0'; ++c) {
    char piece[3];
    size_t length = 0;
    if (hex) {
      std::snprintf(piece, sizeof piece, "%02x", static_cast<unsigned char>(*c));
      length = 2;
    } else {
      if (*c == '(' || *c == ')' || *c == '\\') piece[length++] = '\\';
      piece[length++] = *c;
    }
    if (used + length > room) break;
    std::memcpy(out + used, piece, length);
    used += length;
  }
  out[used] = hex ? '>' : ')';
}
