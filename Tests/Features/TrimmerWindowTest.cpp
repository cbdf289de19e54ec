// The trimmer window: the sheet and the limits it derives from the PPD,
// the finished width it shows against the cut it stores, its range message
// and its Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Bundle/Bundle.h"
#include "FeaturesTestSupport.h"
#include "PFTrimmerWindow.h"
#include "PFTrimmerWindowTables.h"
#include "PlatformMatchers.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"
#include "TrimmerSheet.h"

namespace {

using qrk::test::Made;

namespace fs = std::filesystem;
using features::TrimmerSheetSource;
using features::test::ExamplePPD;
using features::test::FeaturesBundle;
using features::test::ShownFeaturesPanel;
using qrk::test::HostFake;

TrimmerSheetSource Page(const char* name, double width, double length, const char* regional = "Inch") {
  TrimmerSheetSource source;
  source.pageSize = TrimmerSheetSource::PageSize{name, width, length};
  if (regional) source.regional = regional;
  return source;
}

TrimmerSheetSource Booklet(const char* size, const char* code, TrimmerSheetSource page) {
  page.bookletSize = size;
  page.bookletSizeCode = code;
  return page;
}

TEST(TrimmerSheet, TheSheetComesFromTheBookletSizeOrThePageSizeAndItsRegion) {
  TrimmerSheetSource pageFormatOnly;
  pageFormatOnly.paperWidth = 612;
  pageFormatOnly.paperHeight = 1500;  // held at 1383.3: no sheet of the table
  const struct {
    const char* what;
    TrimmerSheetSource source;
    double longSide;
  } cases[] = {
      {"A3 page", Page("A3", 842, 1191), 1191},
      {"A4 page on an A3 sheet", Page("A4", 595, 842), 1191},
      {"Letter page on a Ledger sheet", Page("Letter", 612, 792), 1224},
      {"B4 page", Page("B4", 729, 1032), 1032},
      {"half a point off still matches", Page("A4", 595.3, 841.6), 1191},
      {"custom size, inch region", Page("Custom", 500, 700, "Inch"), 1224},
      {"custom size, metric region", Page("Custom", 500, 700, "Metric"), 1191},
      {"custom size, no regional setting", Page("Custom", 500, 700, nullptr), 1224},
      {"a size no sheet matches, metric region", Page("Odd", 420, 600, "Metric"), 1191},
      {"page format without a page size", pageFormatOnly, 1224},
      // A named booklet size gives its sheet as it is, unadjusted.
      {"booklet A4", Booklet("A4", "<</QRSigPaper [595 842]>>setpagedevice", Page("A3", 842, 1191)), 842},
      {"booklet Tabloid", Booklet("DL", "<</QRSigPaper [792 1224]>>setpagedevice", Page("A4", 595, 842)), 1224},
      // Sizes taking the document's or a tray's paper leave it to the page.
      {"booklet in tray 3", Booklet("SigTray3", "", Page("Letter", 612, 792)), 1224},
      // Regression: an unreadable code gave no sheet, and a zero long side
      // negative limits; both now fall back to the page size.
      {"booklet code without numbers", Booklet("A4", "<</QRSigPaper [a b]>>", Page("A4", 595, 842)), 1191},
      {"booklet code without brackets", Booklet("B4", "<</QRSigPaper 729 1032>>", Page("Letter", 612, 792)), 1224},
      {"booklet code of zeros", Booklet("A3", "[0 0]", Page("A3", 842, 1191)), 1191},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(features::TrimmerLongSide(c.source), c.longSide) << c.what;
}

TEST(TrimmerSheet, LimitsAndTextsOfTheFinishedWidth) {
  const struct {
    double longSide;
    features::TrimmerLimits limits;  // half inches, half mm, inch min, max, mm min, max
  } cases[] = {
      {1191, {827, 2101, 748, 819, 1901, 2081}},
      {1224, {850, 2159, 771, 842, 1959, 2139}},
      {842, {585, 1485, 506, 577, 1285, 1465}},
  };
  for (const auto& c : cases) {
    const auto limits = features::TrimmerLimitsFor(c.longSide);
    EXPECT_EQ(limits.halfInches, c.limits.halfInches) << c.longSide;
    EXPECT_EQ(limits.halfMM, c.limits.halfMM) << c.longSide;
    EXPECT_EQ(limits.inchesMin, c.limits.inchesMin) << c.longSide;
    EXPECT_EQ(limits.inchesMax, c.limits.inchesMax) << c.longSide;
    EXPECT_EQ(limits.mmMin, c.limits.mmMin) << c.longSide;
    EXPECT_EQ(limits.mmMax, c.limits.mmMax) << c.longSide;
    // Every limit's text reads back as the limit: the round trip at the ends.
    for (bool inches : {true, false}) {
      for (std::int32_t limit :
           inches ? std::vector{limits.inchesMin, limits.inchesMax} : std::vector{limits.mmMin, limits.mmMax}) {
        const std::string text = inches ? features::TrimmerInchText(limit) : features::TrimmerMMText(limit);
        EXPECT_EQ(features::TrimmerWidthFromText(text, inches), limit) << text;
        const std::int32_t minimum = inches ? limits.inchesMin : limits.mmMin;
        const std::int32_t maximum = inches ? limits.inchesMax : limits.mmMax;
        EXPECT_TRUE(features::IsTrimmerNumberValid(text, inches, minimum, maximum)) << text;
      }
    }
  }
  EXPECT_EQ(features::TrimmerRangeText(748, 819, true), "7.48-8.19");
  EXPECT_EQ(features::TrimmerRangeText(1901, 2081, false), "190.1-208.1");
  const struct {
    const char* text;
    bool inches;
    bool accepted;
  } texts[] = {
      {"7.96", true, true},    {"8.19", true, true},  {"8.20", true, false},    {"7.5", true, true},
      {"75.0", true, false},   {".796", true, false}, {"7.", true, false},      {"7.9.6", true, false},
      {"202.1", false, true},  {"202", false, true},  {"202.15", false, false}, {"190.0", false, false},
      {"2O2.1", false, false},
  };
  for (const auto& t : texts) {
    const bool accepted = t.inches ? features::IsTrimmerNumberValid(t.text, true, 748, 819)
                                   : features::IsTrimmerNumberValid(t.text, false, 1901, 2081);
    EXPECT_EQ(accepted, t.accepted) << t.text;
  }
}

// The Features panel on a printer with the trimmer on, a booklet binding
// and a page size.
struct TrimmerPanel : ShownFeaturesPanel {
  explicit TrimmerPanel(const fs::path& ppd, const std::map<std::string, std::string>& settings = {},
                        const char* pageSize = "A3", platform::Bundle* bundle = FeaturesBundle())
      : ShownFeaturesPanel(
            ppd,
            [&](HostFake& host) {
              ppdMarkOption(host.ppdFile(), "PageSize", pageSize);
              ppdMarkOption(host.ppdFile(), "QRSignature", "LeftBind");
              ppdMarkOption(host.ppdFile(), "QRTrimming", "True");
              for (const auto& [key, value] : settings) host.set(key, value);
            },
            "TestPrinter", bundle) {
    platform::Application::shared().clearRecords();
  }

  PFTrimmerWndMN& trimmer() { return *dynamic_cast<PFTrimmerWndMN*>(panel.getTrimmerWnd()); }

  // Runs the window; `user` acts while it is open and must close it. Alerts
  // are answered with their first button.
  void Run(const std::function<void()>& user) { features::test::RunFeatureWindow(trimmer(), user); }

  std::string Save(const char* key) {
    EXPECT_TRUE(panel.saveValuesAndReturnError(nullptr));
    return host.setting(key);
  }
};

platform::TextField& View(BaseControlMNFeatures* control) {
  return *dynamic_cast<platform::TextField*>(control->GetControlPtr());
}
bool Click(BaseControlMNFeatures* control) {
  return dynamic_cast<platform::Button*>(control->GetControlPtr())->performClick();
}
std::string Localized(const char* key) { return *LocalizedText(FeaturesBundle(), key, std::nullopt); }

TEST(TrimmerWindow, ShowsTheFinishedWidthOfTheSheetAndStoresTheCut) {
  TrimmerPanel p(ExamplePPD("Default00"));
  PFTrimmerWndMN& w = p.trimmer();
  p.Run([&] {
    EXPECT_DOUBLE_EQ(w.GetTrimmerLongsideLength(), 1191);
    EXPECT_EQ(View(w.GetInchTextEdit()).stringValue(), "7.96");  // 8.27 less the default cut of 0.31
    EXPECT_EQ(View(w.GetMMTextEdit()).stringValue(), "202.1");   // 210.1 less 8.0
    const auto* caption =
        dynamic_cast<platform::TextField*>(w.GetPanelControl(&features::TrimmerInchStaticTextID)->GetControlPtr());
    EXPECT_NE(caption->stringValue().find("7.48-8.19"), std::string::npos) << caption->stringValue();
    EXPECT_TRUE(Click(w.okButton()));
  });
  // The untouched inch default stands for the millimetre default.
  EXPECT_EQ(p.Save(TrimmerMMShiftTicket), "80");
  EXPECT_EQ(p.host.setting(TrimmerMMCuttingSizeTicket), "2021");

  // A width typed in millimetres is the cut the job gets.
  p.Run([&] {
    EXPECT_TRUE(Click(w.GetMMRadioBtn()));
    EXPECT_TRUE(View(w.GetMMTextEdit()).performReplace("205.0"));
    EXPECT_EQ(View(w.GetInchTextEdit()).stringValue(), "8.07");
    EXPECT_TRUE(Click(w.okButton()));
  });
  EXPECT_EQ(p.Save(TrimmerMMShiftTicket), "51");
  EXPECT_EQ(p.host.setting(TrimmerMMCuttingSizeTicket), "2050");
  const std::string summaryKey = Localized("Trimmer Text");
  const platform::PlistDictionary summary = p.panel.summaryInfo();
  ASSERT_TRUE(summary.count(summaryKey));
  EXPECT_EQ(*summary.at(summaryKey).asString(), "205.0 " + Localized("Trimmer MM Side Static Text"));

  // A stored shift comes back to both units: 8.0 mm is 0.31 inch.
  TrimmerPanel again(ExamplePPD("Default00"), {{TrimmerMMShiftTicket, "80"}});
  EXPECT_EQ(again.trimmer().GetInchTextEdit()->GetCuttingSize(), 31);
  EXPECT_EQ(again.trimmer().GetMMTextEdit()->GetCuttingSize(), 80);
}

TEST(TrimmerWindow, AWidthOutsideTheSheetsLimitsGetsTheRangeMessageAndTheWindowStaysOpen) {
  TrimmerPanel p(ExamplePPD("Default00"), {}, "A4");  // on an A3 sheet too
  PFTrimmerWndMN& w = p.trimmer();
  auto& app = platform::Application::shared();
  p.Run([&] {
    EXPECT_TRUE(View(w.GetInchTextEdit()).performReplace("8.50"));
    EXPECT_TRUE(Click(w.okButton()));
    EXPECT_TRUE(w.GetPanelControlPtr()->isVisible());
    ASSERT_EQ(app.alerts().size(), 1u);
    const std::string message = app.alerts()[0].informativeText;
    EXPECT_NE(message.find("7.48"), std::string::npos) << message;
    EXPECT_NE(message.find("8.19"), std::string::npos) << message;
    EXPECT_EQ(message.find('%'), std::string::npos) << message;
    EXPECT_EQ(View(w.GetInchTextEdit()).stringValue(), "8.50");
    EXPECT_TRUE(Click(w.cancelButton()));
  });
  EXPECT_EQ(p.Save(TrimmerMMShiftTicket), "80");
}

// Regression: the translation was used as the printf format of the range
// message and the captions, so a stray "%" in it read arguments that were
// never passed.
TEST(TrimmerWindow, ATranslationWithAStrayPercentIsShownLiterally) {
  qrk::test::TemporaryFolder folder;
  const fs::path copy = folder.path() / "Features.plugin";
  fs::copy(fs::path(FEATURES_BUNDLE), copy, fs::copy_options::recursive);
  const fs::path strings = copy / "Contents/Resources/en.lproj/Localizable.strings";
  std::string text = qrk::test::ReadFile(strings);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"Enter a finished width from %@ to %@.", "From %@ to %@ (100% %n)."},
        {"<key>Trimmer Inch Static Text</key>\n  <string>Finished width (%@):",
         "<key>Trimmer Inch Static Text</key>\n  <string>Width (%@) 100% %n:"}}) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  qrk::test::WriteFile(strings, text);
  // A bundle is loaded once per identifier: the copy has one of its own.
  const fs::path info = copy / "Contents/Info.plist";
  std::string plist = qrk::test::ReadFile(info);
  const std::string identifier = "com.kelvarion.qrk.pde.Features<";
  const std::size_t id = plist.find(identifier);
  ASSERT_NE(id, std::string::npos);
  plist.replace(id, identifier.size() - 1, "com.kelvarion.qrk.pde.FeaturesTranslated");
  qrk::test::WriteFile(info, plist);
  std::string error;
  platform::Bundle* bundle = platform::Bundle::load(copy, &error);
  ASSERT_THAT(bundle, Made(error));

  TrimmerPanel p(ExamplePPD("Default00"), {}, "A3", bundle);
  PFTrimmerWndMN& w = p.trimmer();
  p.Run([&] {
    const auto* caption =
        dynamic_cast<platform::TextField*>(w.GetPanelControl(&features::TrimmerInchStaticTextID)->GetControlPtr());
    EXPECT_EQ(caption->stringValue(), "Width (7.48-8.19) 100% %n:");
    EXPECT_EQ(w.GetInchTextEdit()->RangeMessage(), "From 7.48 to 8.19 (100% %n).");
    EXPECT_TRUE(Click(w.cancelButton()));
  });
}

// Regression: the sheet was summed from the imageable area, so a page with
// unequal margins missed its sheet.
TEST(TrimmerWindow, TheSheetIsThePapersNotItsImageableAreas) {
  qrk::test::TemporaryFolder folder;
  std::string ppd = qrk::test::ReadFile(ExamplePPD("Default00"));
  const std::string equal = "*ImageableArea A4/A4: \"12 12 583 830\"";
  const std::size_t at = ppd.find(equal);
  ASSERT_NE(at, std::string::npos);
  ppd.replace(at, equal.size(), "*ImageableArea A4/A4: \"12 40 583 830\"");  // 870 points summed
  qrk::test::WriteFile(folder.path() / "unequal.ppd", ppd);
  TrimmerPanel p(folder.path() / "unequal.ppd", {}, "A4");
  EXPECT_DOUBLE_EQ(p.trimmer().GetTrimmerLongsideLength(), 1191);
  EXPECT_EQ(p.trimmer().GetMMMax(), 2081);
}

// Regression: the Cancel copy was a buffer sized from the first value's
// text, which a longer value later overflowed, and restoring picked the
// controls by position.
TEST(TrimmerWindow, CancelRestoresFullCopiesOfTheFourNumberControlsAfterALongerValue) {
  TrimmerPanel p(ExamplePPD("Default00"), {{TrimmerMMShiftTicket, "8"}});
  PFTrimmerWndMN& w = p.trimmer();
  ASSERT_EQ(w.GetMMTextEdit()->GetCuttingSize(), 8);
  p.Run([&] {
    // The smallest width: the millimetre field follows to its own smallest.
    EXPECT_TRUE(View(w.GetInchTextEdit()).performReplace("7.48"));
    EXPECT_EQ(View(w.GetMMTextEdit()).stringValue(), "190.1");
    EXPECT_TRUE(Click(w.okButton()));
  });
  ASSERT_EQ(w.GetMMTextEdit()->GetCuttingSize(), 200);
  ASSERT_EQ(w.GetInchTextEdit()->GetCuttingSize(), 79);
  p.Run([&] {
    for (auto* field : {w.GetInchTextEdit(), w.GetMMTextEdit()}) field->SetCuttingSize(1);
    for (auto* stepper : {w.getInchLittleArrowCtrl(), w.getMMLittleArrowCtrl()}) stepper->SetCuttingSize(1);
    EXPECT_TRUE(Click(w.cancelButton()));
  });
  EXPECT_EQ(w.GetMMTextEdit()->GetCuttingSize(), 200);
  EXPECT_EQ(w.GetInchTextEdit()->GetCuttingSize(), 79);
  EXPECT_EQ(*static_cast<const std::int32_t*>(w.getMMLittleArrowCtrl()->GetValueFromControl()), 200);
  EXPECT_EQ(*static_cast<const std::int32_t*>(w.getInchLittleArrowCtrl()->GetValueFromControl()), 79);
  EXPECT_EQ(p.Save(TrimmerMMShiftTicket), "200");
  EXPECT_EQ(p.host.setting(TrimmerMMCuttingSizeTicket), "1901");
}

}  // namespace
