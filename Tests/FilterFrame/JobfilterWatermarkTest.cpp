// Watermarks and special pages as the filter writes them into a job.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "FilterRun.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The procset; `sheetDrawing` is what it defines for sheets whose pages carry
// no page procedures (the text; images define theirs with their data).
std::string Procset(bool onlyFirst, const std::string& sheetDrawing = {}) {
  // The flag is pasted into both conditions as a PostScript literal. With true, "true not or"
  // reduces the test to qwqpages 0 eq, so drawing happens only while no page has ended yet. With
  // false, the "or" is always true, so every sheet draws.
  const std::string first = onlyFirst ? "true" : "false";
  // The whole procset is guarded by "qwqInfo known not", so a second copy defines nothing. qwqInfo
  // holds qwqbegun, qwqdone and the qwqpages count in global VM. qwqep runs ahead of the job's own
  // EndPage and acts only on reason 0. There it draws qwqwm unless qwqdone is set, then clears
  // both flags and counts the page. qwqrenew restores and re-saves a name only when its value is a
  // save object.
  return "userdict/qwqInfo known not{\n"
         "currentglobal true setglobal userdict/qwqInfo 4 dict dup/qwqpgsave 0 put dup/qwqdone false put"
         " dup/qwqbegun false put dup/qwqpages 0 put put setglobal\n"
         "userdict/qwqbp{userdict/qwqInfo get dup/qwqbegun get not 1 index/qwqpages get 0 eq " +
         first +
         " not or and{userdict/qwqwb known{gsave initgraphics userdict begin qwqwb end grestore}if}if"
         "/qwqbegun true put}bind put\n"
         "userdict/qwqep{dup 0 eq{userdict/qwqInfo get dup/qwqdone get not 1 index/qwqpages get 0 eq " +
         first +
         " not or and{userdict/qwqwm known{gsave initgraphics userdict begin qwqwm end grestore}if}if"
         " dup/qwqdone false put dup/qwqbegun false put dup/qwqpages get 1 add/qwqpages exch put}if}bind put\n"
         "userdict/qwqrenew{dup where{1 index get type/savetype eq}{false}ifelse"
         "{dup load restore save store}{pop}ifelse}bind put\n" +
         sheetDrawing +
         "<</EndPage[userdict/qwqep get/exec load currentpagedevice/EndPage get/exec load]cvx>>setpagedevice\n"
         "}if\n";
}

// Setting qwqdone before an in-line drawing makes qwqep skip qwqwm for that page, so the mark is
// not drawn twice. The guard keeps the line harmless in jobs without the procset.
const std::string kDoneMark = "userdict/qwqInfo known{userdict/qwqInfo get/qwqdone true put}if\n";

// Files live only as long as the temporary folder member, so paths returned by File must not
// outlive the ScratchDir.
class ScratchDir {
 public:
  std::string File(const std::string& name, const std::string& content) const {
    const std::string path = Path() + "/" + name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string Path() const { return folder_.path().string(); }

 private:
  qrk::test::TemporaryFolder folder_;
};

// Binary P6 with maxval 255; `pixels` must hold width*height*3 bytes, and nothing checks this.
std::string Ppm(int width, int height, const std::string& pixels) {
  return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" + pixels;
}

// A 24-bit uncompressed BMP, rows bottom-up and padded to 4 bytes.
std::string Bmp(int width, int height, const std::string& rgb) {
  // Rows are padded to a multiple of 4 bytes. Width 2 gives 6 bytes, and (6+3)/4*4 = 8, so 2
  // padding bytes; width 1 gives 3, padded to 4.
  const int rowSize = (width * 3 + 3) / 4 * 4;
  const int imageSize = rowSize * height;
  std::string out;
  // Fields are written little-endian, low byte first.
  auto u16 = [&](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](int v) {
    u16(v & 0xFFFF);
    u16((v >> 16) & 0xFFFF);
  };
  out += "BM";
  // The file size counts the 14-byte file header plus the 40-byte info header; a 2 x 1 image gives
  // 54 + 8 = 62.
  u32(54 + imageSize);
  u32(0);
  u32(54);
  u32(40);
  u32(width);
  // A positive height declares bottom-up row order, which the loop below follows.
  u32(height);
  u16(1);
  u16(24);
  // Compression 0 means uncompressed, so no palette follows and the pixel data starts right at
  // offset 54.
  u32(0);
  u32(imageSize);
  // Horizontal and vertical resolution in pixels per metre; the two zeros after them are the
  // palette and important-colour counts.
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  // `rgb` is top-down, so the last row is written first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>((y * width + x) * 3);
      // Each BMP pixel is stored blue, green, red, so the input triple is reversed.
      out += rgb[at + 2];
      out += rgb[at + 1];
      out += rgb[at];
    }
    out += std::string(static_cast<size_t>(rowSize - width * 3), '\0');
  }
  return out;
}

// These values give kTextLines. The box 100 x 20 centred on 612 x 792 paper puts the origin at 256
// = (612-100)/2 and 386 = (792-20)/2. Density 50 turns colour 1 0 0 into 1.00 0.50 0.50, whereas
// the case without density keeps 1.00 0.00 0.00.
std::string TextOptions(const std::string& onlyFirst) {
  return Opt("WMARKNameTicket", "Draft") + Opt("WMARKTypeTicket", "0") + Opt("WMARKOnlyFirstTicket", onlyFirst) +
         Opt("WMARKTextTicket", "DRAFT") + Opt("WMARKFontTypeTicket", "0") + Opt("WMARKFontTicket", "Helvetica") +
         Opt("WMARKFontSizeTicket", "48") + Opt("WMARKAngleTicket", "0") + Opt("WMARKWidthTicket", "100") +
         Opt("WMARKHeightTicket", "20") + Opt("WMARKPaperWidthTicket", "612") + Opt("WMARKPaperHeightTicket", "792") +
         Opt("WMARKOrientationTicket", "1") + Opt("WMARKDensityTicket", "50") + Opt("WMARKColorRTicket", "1") +
         Opt("WMARKColorGTicket", "0") + Opt("WMARKColorBTicket", "0") + Opt("WMARKhOffsetTicket", "0") +
         Opt("WMARKvOffsetTicket", "0");
}

const std::string kTextLines =
    "1.00 0.50 0.50 setrgbcolor\n/Helvetica 48 selectfont\n256.00 386.00 moveto\n0 rotate\n(DRAFT) show\n";

// At the page's own end-of-page line; the save object is renewed by the
// procset, only where the job defines it.
std::string TextDrawing(const std::string& save) {
  // kDoneMark comes first so the EndPage hook does not add a second copy. The save name follows
  // the job's own operator: "pgsave" before "ep", "pm" before "endp" in the first test.
  return kDoneMark + "/" + save + " qwqrenew gsave\n" + kTextLines + "grestore\n";
}

// The same lines become qwqwm, which the procset's EndPage hook draws on sheets whose pages never
// reach an in-line drawing.
std::string TextProcset(bool onlyFirst) { return Procset(onlyFirst, "userdict/qwqwm{\n" + kTextLines + "}bind put\n"); }

TEST(JobFilterWatermark, TextOnFirstPageOnly) {
  // Two pages; with only-first set, the second page must come out exactly as it went in.
  const std::string job = "%%BeginProlog\n%%EndPageSetup\nep\nendp\n%%EndPageSetup\nep\nendp\n";
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", TextOptions("1")}, job);
  EXPECT_EQ(run.status, 0);
  // The procset goes right after %%BeginProlog and qwqbp right after the first %%EndPageSetup.
  // Drawings precede both "ep" and "endp" of page one, and the job ends with the \x04 byte the
  // filter appends.
  EXPECT_EQ(AfterHeader(run.out), "%%BeginProlog\n" + TextProcset(true) + "%%EndPageSetup\nqwqbp\n" +
                                      TextDrawing("pgsave") + "ep\n" + TextDrawing("pm") +
                                      "endp\n%%EndPageSetup\nep\nendp\n\x04");
}

TEST(JobFilterWatermark, TextOnEveryPage) {
  const std::string job = "%%BeginProlog\n%%EndPageSetup\nep\n%%EndPageSetup\nep\n";
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", TextOptions("0")}, job);
  // Without only-first, each page gets the identical insertion.
  const std::string page = "%%EndPageSetup\nqwqbp\n" + TextDrawing("pgsave") + "ep\n";
  EXPECT_EQ(AfterHeader(run.out), "%%BeginProlog\n" + TextProcset(false) + page + page + "\x04");
}

// "qwqbp" is defined by the procset; a job without a prolog gets neither,
// and still its drawings at the page ends.
TEST(JobFilterWatermark, NoProcsetNoPageBeginCall) {
  // No %%BeginProlog means no procset, so the drawing has no qwqrenew step and no qwqbp line.
  const std::string job = "%%EndPageSetup\nep\n";
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", TextOptions("0")}, job);
  EXPECT_EQ(AfterHeader(run.out), "%%EndPageSetup\n" + kDoneMark + "gsave\n" + kTextLines + "grestore\nep\n\x04");
}

TEST(JobFilterWatermark, NoNameNoWatermark) {
  const std::string job = "%%BeginProlog\n%%EndPageSetup\nep\n";
  // A later empty name turns the watermark off; the job must pass through byte for byte apart from
  // the trailing \x04.
  const std::string options = TextOptions("0") + Opt("WMARKNameTicket", "");
  EXPECT_EQ(AfterHeader(RunFilter({"1", "alice", "Report", "1", options}, job).out), job + "\x04");
}

// A text watermark without some of its drawing keys is still drawn where
// the user can see it, and the job's state names what was missing.
TEST(JobFilterWatermark, MissingTextKeysGetVisibleDefaultsAndAWarning) {
  const std::string job = "%%EndPageSetup\nep\n";
  // Removes a key by finding its "name=" text and erasing through the next space. This relies on
  // every option from Opt ending with a space separator.
  auto without = [](std::initializer_list<std::string> keys) {
    std::string options = TextOptions("0");
    for (const std::string& key : keys) {
      const std::string option = Opt(key, "");
      const size_t at = options.find(option.substr(0, option.find('=') + 1));
      options.erase(at, options.find(' ', at) + 1 - at);
    }
    return options;
  };
  struct Case {
    std::string name;
    std::string options;
    // Matched as a substring of the output, not the whole job.
    std::string lines;    // from the colour to the string operand
    std::string missing;  // the keys the warning names, or empty for none
  } cases[] = {
      {"complete", TextOptions("0"), "1.00 0.50 0.50 setrgbcolor\n/Helvetica 48 selectfont", ""},
      {"no font type or density", without({"WMARKFontTypeTicket", "WMARKDensityTicket"}),
       "1.00 0.00 0.00 setrgbcolor\n/Helvetica 48 selectfont\n256.00 386.00 moveto\n0 rotate\n<4452414654> show",
       "WMARKFontTypeTicket, com.kelvarion.qrn.printsettings.WMARKDensityTicket"},
      {"no font, size or colour",
       without(
           {"WMARKFontTicket", "WMARKFontSizeTicket", "WMARKColorRTicket", "WMARKColorGTicket", "WMARKColorBTicket"}),
       "0.50 0.50 0.50 setrgbcolor\n/Helvetica 20 selectfont\n256.00 386.00 moveto\n0 rotate\n(DRAFT) show",
       "WMARKFontTicket, com.kelvarion.qrn.printsettings.WMARKFontSizeTicket"},
  };
  for (const Case& c : cases) {
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", c.options}, job);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_NE(run.out.find(c.lines), std::string::npos) << c.name << "\n" << run.out;
    // The warning is looked for on stderr, the job's state channel, by its fixed prefix.
    const size_t warning = run.err.find("WARNING: The watermark \"Draft\" lacks ");
    if (c.missing.empty()) {
      EXPECT_EQ(warning, std::string::npos) << c.name << ": " << run.err;
    } else {
      EXPECT_NE(warning, std::string::npos) << c.name << ": " << run.err;
      EXPECT_NE(run.err.find(c.missing), std::string::npos) << c.name << ": " << run.err;
    }
  }
}

// Without a font size the box height stands in, but only a usable one: an
// infinite, NaN or sub-point height gives the default size.
TEST(JobFilterWatermark, MissingFontSizeComesFromAUsableHeightOnly) {
  // Only 20 and 1e9 are taken from the height; 1e9 is printed as the integer 1000000000. The huge,
  // negative, NaN and sub-point values all fall back to 48.
  const std::pair<std::string, std::string> cases[] = {
      {"20", "/Helvetica 20 selectfont"},     {"1e300", "/Helvetica 48 selectfont"},
      {"-1e300", "/Helvetica 48 selectfont"}, {"nan", "/Helvetica 48 selectfont"},
      {"0.2", "/Helvetica 48 selectfont"},    {"1e9", "/Helvetica 1000000000 selectfont"},
  };
  for (const auto& [height, line] : cases) {
    std::string options = TextOptions("0");
    // Deletes the font size option exactly as Opt wrote it, separator included.
    options.erase(options.find(Opt("WMARKFontSizeTicket", "48")), Opt("WMARKFontSizeTicket", "48").size());
    const std::string from = Opt("WMARKHeightTicket", "20");
    // Swaps in the case's box height, leaving every other key as TextOptions set it.
    options.replace(options.find(from), from.size(), Opt("WMARKHeightTicket", height));
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", options}, "%%EndPageSetup\nep\n");
    EXPECT_EQ(run.status, 0) << height;
    EXPECT_NE(run.out.find(line), std::string::npos) << height << "\n" << run.out;
  }
}

// `when` picks the moment: "1" draws at page end and "2" at page begin, as the tests below show.
// The layout keys ask for one page per sheet.
std::string ImageOptions(const std::string& path, const std::string& when) {
  return Opt("WMARKNameTicket", "Logo") + Opt("WMARKTypeTicket", "1") + Opt("WMARKOptionsTicket", when) +
         Opt("WMARKOnlyFirstTicket", "1") + Opt("WMARKFilePathTicket", ByteString(path)) +
         Opt("WMARKScaleTicket", "100") + Opt("WMARKWidthTicket", "100") + Opt("WMARKHeightTicket", "50") +
         Opt("WMARKPaperWidthTicket", "612") + Opt("WMARKPaperHeightTicket", "792") +
         Opt("WMARKOrientationTicket", "1") + Opt("number-up", "1") +
         Opt("com.apple.print.PrintSettings.PMLayoutRows..n.", "1") +
         Opt("com.apple.print.PrintSettings.PMLayoutColumns..n.", "1");
}

std::string ImageData(int width, int height, const std::string& hexLines) {
  // Loads the pixels once into userdict/picstr, one string of 3*width bytes per row, read by
  // readhexstring from the lines right after "readdata". hexLines must therefore follow
  // immediately and hold exactly height rows of hex.
  return "userdict begin\n" + std::to_string(height) + " array /picstr exch def\n/line 0 def /readdata { 0 1 " +
         std::to_string(height) + " 1 sub { /strix exch def\npicstr strix currentfile " + std::to_string(3 * width) +
         " string readhexstring pop put } for } bind def\nreaddata\n" + hexLines + "end\n";
}

// The image's drawing in the current user space, its upper left corner at
// `translate`.
std::string ImageLines(int width, int height, const std::string& translate) {
  // picdata resets `line` to 0 each time it is defined, so every drawing replays the rows from the
  // first. After the last row it yields an empty string. The 1 -1 scale makes rows run downward
  // from the translated corner.
  return "/line 0 def /picdata { line " + std::to_string(height) +
         " lt { picstr line get line 1 add /line exch def } { () } ifelse } bind def\n"
         "/DeviceRGB setcolorspace /imageDict 20 dict def\n" +
         translate + " translate\n1.00 -1.00 scale\nimageDict begin\n/ImageType 1 def /Width " + std::to_string(width) +
         " def /Height " + std::to_string(height) +
         " def\n/ImageMatrix [1 0 0 1 0 0] def /MultipleDataSources false def\n"
         "/DataSource { picdata } cvx def\n"
         "/BitsPerComponent 8 def /Decode [0 1 0 1 0 1] def /Interpolate false def end\n"
         "imageDict image\n";
}

// At the page's own lines: after "bp" as it stands, before "ep" in the
// renewed page save.
std::string ImageDrawing(int width, int height, const std::string& translate, const std::string& opening) {
  // `opening` is either "/pgsave qwqrenew gsave" for the page-end case or a bare "gsave" for the
  // page-begin case.
  return opening + ImageLines(width, height, translate) + "grestore\n";
}

// The image drawing for sheets whose pages carry no page procedures.
std::string SheetImage(const std::string& name, const std::string& lines) {
  // `name` is qwqwm for the end-of-page hook or qwqwb for qwqbp at page begin.
  return "userdict/" + name + "{\ngsave\n" + lines + "grestore\n}bind put\n";
}

// The first page has a %%EndPageSetup line and gets qwqbp; the second has none.
const std::string kImageJob = "%%BeginProlog\n%%EndSetup\nbp\n%%EndPageSetup\nep\nbp\nep\n";

TEST(JobFilterWatermark, ImageAtPageEnd) {
  const ScratchDir dir;
  // One red pixel then one blue one, which the job must carry as the hex "FF00000000FF".
  const std::string pixels("\xff\x00\x00\x00\x00\xff", 6);
  for (const std::string& image :
       {dir.File("red-blue.ppm", Ppm(2, 1, pixels)), dir.File("red-blue.bmp", Bmp(2, 1, pixels))}) {
    // The PPM and BMP of the same pixels must yield identical output.
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", ImageOptions(image, "1")}, kImageJob);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AfterHeader(run.out),
              "%%BeginProlog\n" + Procset(true) + ImageData(2, 1, "FF00000000FF\n") +
                  SheetImage("qwqwm", ImageLines(2, 1, "305.00 396.50")) + "%%EndSetup\nbp\n%%EndPageSetup\nqwqbp\n" +
                  kDoneMark + ImageDrawing(2, 1, "305.00 396.50", "/pgsave qwqrenew gsave\n") + "ep\nbp\nep\n\x04")
        << image;
  }
}

// Embedded EPS files bring "%%EndSetup" lines of their own: the image is
// written once, at the first, and drawn with what was loaded.
TEST(JobFilterWatermark, ImageDataOncePerJob) {
  const ScratchDir dir;
  const std::string image = dir.File("dot.ppm", Ppm(1, 1, std::string("\x10\x20\x30", 3)));
  // The data must appear once, after the procset, and the page-end drawing must still precede
  // "ep". No %%EndPageSetup means no qwqbp.
  const std::string job = "%%BeginProlog\n%%EndSetup\nbp\n%%EndSetup\n%%EndSetup\nep\n";
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", ImageOptions(image, "1")}, job);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(AfterHeader(run.out), "%%BeginProlog\n" + Procset(true) + ImageData(1, 1, "102030\n") +
                                      SheetImage("qwqwm", ImageLines(1, 1, "305.50 396.50")) +
                                      "%%EndSetup\nbp\n%%EndSetup\n%%EndSetup\n" + kDoneMark +
                                      ImageDrawing(1, 1, "305.50 396.50", "/pgsave qwqrenew gsave\n") + "ep\n\x04");
}

TEST(JobFilterWatermark, ImageAtPageBeginWithLongData) {
  const ScratchDir dir;
  // 14 x 2 pixels: 168 digits, broken after every 80 across the rows.
  std::string pixels;
  // Byte i is i, so the hex text is simply 00, 01, … 53. Each row is 84 digits, so the 80-digit
  // breaks cross row boundaries.
  for (int i = 0; i < 84; ++i) pixels += static_cast<char>(i);
  std::string hex;
  for (int i = 0; i < 84; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", i);
    hex += pair;
  }
  // 168 digits split as 80, 80 and 8.
  const std::string lines = hex.substr(0, 80) + "\n" + hex.substr(80, 80) + "\n" + hex.substr(160) + "\n";
  const std::string image = dir.File("ramp.ppm", Ppm(14, 2, pixels));
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", ImageOptions(image, "2")}, kImageJob);
  // With "2", the data is defined as qwqwb at 299 = 306 - 7 and 397 = 396 + 1.
  EXPECT_EQ(AfterHeader(run.out), "%%BeginProlog\n" + Procset(true) + ImageData(14, 2, lines) +
                                      SheetImage("qwqwb", ImageLines(14, 2, "299.00 397.00")) + "%%EndSetup\nbp\n" +
                                      // Drawn unless the sheet's page-begin drawing ran already.
                                      "userdict/qwqInfo known{userdict/qwqInfo get/qwqbegun get not}{true}ifelse{\n"
                                      "userdict/qwqInfo known{userdict/qwqInfo get/qwqbegun true put}if\n" +
                                      ImageDrawing(14, 2, "299.00 397.00", "gsave\n") +
                                      "}if\n%%EndPageSetup\nqwqbp\nep\nbp\nep\n\x04");
}

TEST(JobFilterWatermark, UnreadableImageDrawsNothing) {
  const ScratchDir dir;
  // The image library crashes on the first and aborts on the second; the job
  // must not notice.
  for (const std::string& image :
       {dir.File("huge.ppm", "P6\n99999999 99999999\n255\n"), dir.File("truncated.png", "\x89PNG\r\n\x1a\n"),
        dir.File("header.bmp", "BM\x01\x02"), dir.File("noise.ppm", "not an image at all"), dir.Path() + "/missing.ppm",
        dir.File("noise\nPPD: DefaultPageSize=A4\n.ppm", "not an image")}) {
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", ImageOptions(image, "1")}, kImageJob);
    EXPECT_EQ(run.status, 0) << image;
    // The job's state tells the user; a path cannot add lines the scheduler acts on.
    EXPECT_NE(run.err.find("WARNING: The watermark image \""), std::string::npos) << image << ": " << run.err;
    EXPECT_EQ(run.err.find("\nPPD:"), std::string::npos) << run.err;
    // The procset and qwqbp remain, but no image data, no qwqwm/qwqwb definition and no drawing
    // are written.
    EXPECT_EQ(AfterHeader(run.out),
              "%%BeginProlog\n" + Procset(true) + "%%EndSetup\nbp\n%%EndPageSetup\nqwqbp\nep\nbp\nep\n\x04")
        << image;
  }
}

// A small file declaring a huge image is refused from its header, before
// the image library allocates for it; so are files that are no regular
// files, which could block the job.
TEST(JobFilterWatermark, DecoderRefusesDeclaredHugeImagesBeforeDecoding) {
  const ScratchDir dir;
  // The image decoder is a separate program beside the filter binary, run here on its own.
  const std::string decoder = fs::path(JOBFILTER_PATH).parent_path() / "jobfilter-image";
  const std::string fifo = dir.Path() + "/fifo.ppm";
  // Nothing ever writes to this FIFO, so a reader that opened it would wait forever; the case must
  // end with a refusal instead.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::string reason;
  } cases[] = {
      {dir.File("huge.ppm", "P6\n30000 30000\n255\n" + std::string(1000, 'x')), "declares 30000 x 30000 pixels"},
      {dir.File("huge.png",
                std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24) + std::string(1000, '\0')),
       "declares 30000 x 30000 pixels"},
      {fifo, "not a regular file"},
  };
  for (const Case& c : cases) {
    const FilterRun run = RunProgram(decoder, {c.file});
    // A refusal is exit status 1 with nothing on stdout and the reason on stderr.
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.file << ": " << run.err;
  }
  // An ordinary image is still read.
  const std::string dot = dir.File("dot.ppm", Ppm(1, 1, std::string("\x10\x20\x30", 3)));
  EXPECT_EQ(RunProgram(decoder, {dot}).status, 0);
}

TEST(JobFilterWatermark, RandomSettingsNeverBreakTheJob) {
  const ScratchDir dir;
  const std::string image = dir.File("dot.ppm", Ppm(1, 1, std::string("\x10\x20\x30", 3)));
  // Each round includes each key with probability two in three, with a value drawn from the list
  // below.
  const char* names[] = {"WMARKOptionsTicket",
                         "WMARKOnlyFirstTicket",
                         "WMARKOrientationTicket",
                         "WMARKPaperHeightTicket",
                         "WMARKPaperWidthTicket",
                         "WMARKTypeTicket",
                         "WMARKFontSizeTicket",
                         "WMARKFontTypeTicket",
                         "WMARKColorRTicket",
                         "WMARKAngleTicket",
                         "WMARKDensityTicket",
                         "WMARKScaleTicket",
                         "WMARKWidthTicket",
                         "WMARKHeightTicket",
                         "WMARKhOffsetTicket",
                         "com.apple.print.PrintSettings.PMLayoutRows..n.",
                         "com.apple.print.PrintSettings.PMLayoutColumns..n.",
                         "com.apple.print.PrintSettings.PMLayoutDirection..n.",
                         "number-up"};
  // Ordinary, boundary, overflowing, NaN and non-numeric values, all as text.
  const char* values[] = {"0",  "1",   "2",   "3",    "4",           "5",          "6",   "9",   "16", "17",
                          "-1", "360", "400", "1e30", "-2147483648", "2147483647", "nan", "0.5", "x"};
  // A fixed seed makes every round reproducible, so a failing options string can be rerun.
  std::mt19937 random(99);
  const std::string job = "%%BeginProlog\n%%EndSetup\nbp\n%%EndPageSetup\nep\nendp\nbp\nep\n";
  for (int round = 0; round < 40; ++round) {
    std::string options = Opt("WMARKNameTicket", "W") + Opt("WMARKFilePathTicket", ByteString(image)) +
                          Opt("WMARKTextTicket", std::string(300, '('));
    for (const char* name : names) {
      if (random() % 3 != 0) options += Opt(name, values[random() % std::size(values)]);
    }
    const FilterRun run = RunFilter({"1", "alice", "Report", "1", options}, job);
    ASSERT_EQ(run.status, 0) << options;
    // The trailing \x04 shows the filter got to the end of the job.
    EXPECT_EQ(run.out.back(), '\x04');
  }
}

class JobFilterSpecialPages : public ::testing::Test {
 protected:
  // Only command files inside this directory may be used, and overwrite 1 replaces any value from
  // the environment. TearDown clears it so other tests see no directory.
  void SetUp() override { setenv("JOBFILTER_SPECIAL_PAGE_DIR", spool_.Path().c_str(), 1); }
  void TearDown() override { unsetenv("JOBFILTER_SPECIAL_PAGE_DIR"); }
  static FilterRun RunWith(const std::string& path) {
    // The command file path goes in through its ticket option, with a minimal job behind it.
    return RunFilter({"1", "alice", "Report", "1", Opt("QPIFCommandFileNameTicket", ByteString(path))}, "%!PS\n");
  }
  ScratchDir spool_;
  ScratchDir elsewhere_;
};

TEST_F(JobFilterSpecialPages, CommandFileGoesFirstAndIsRemoved) {
  std::string commands;
  // 5000 bytes of a repeating alphabet, so a truncated or reordered copy shows up in the
  // comparison.
  for (int i = 0; i < 5000; ++i) commands += static_cast<char>('A' + i % 26);
  const std::string path = spool_.File("job-42.qpif", commands);
  const FilterRun run = RunWith(path);
  EXPECT_EQ(run.status, 0);
  // The command file's bytes must come before the job's header, which follows at offset 5000.
  EXPECT_EQ(run.out.substr(0, 5000), commands);
  EXPECT_EQ(run.out.compare(5000, kJobStart.size(), kJobStart), 0);
  // After it is used, the command file is deleted.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(JobFilterSpecialPages, OtherPathsAreLeftAlone) {
  const std::string outside = elsewhere_.File("secret.txt", "not for the printer");
  const std::string link = spool_.Path() + "/link.qpif";
  ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);
  const std::string directory = spool_.Path() + "/folder";
  fs::create_directory(directory);
  // Each path must be refused: a file outside, a symlink inside pointing outside, a directory, a
  // missing file, a ".." path that reaches the outside file when both scratch folders share a
  // parent, a double-slash name with no such file, and the directory itself.
  const std::string cases[] = {
      outside,
      link,
      directory,
      spool_.Path() + "/missing.qpif",
      spool_.Path() + "/../" + fs::path(outside).parent_path().filename().string() + "/secret.txt",
      spool_.Path() + "//secret.txt",
      spool_.Path()};
  for (const std::string& path : cases) {
    const FilterRun run = RunWith(path);
    EXPECT_EQ(run.status, 0) << path;
    EXPECT_EQ(run.out.rfind(kJobStart, 0), 0u) << path;
    // A refused path adds nothing before the header or after it.
    EXPECT_EQ(AfterHeader(run.out), "%!PS\n\x04") << path;
  }
  // Refusal must not delete anything: the file, the link itself and the directory all survive.
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_directory(directory));
}

}  // namespace
