// The Features panel in-process, built from the example printers and small
// fixtures: pages and groups, one control per option, the own groups, the
// print-type rules, conflicts, the constraint cache, the values written, and
// the faults of the panel's first design that are mended here.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include "FeaturesControlTables.h"
#include "FeaturesTestSupport.h"
#include "PFControls.h"
#include "Preferences/Preferences.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/UserActions.h"

namespace {

using features::test::ExamplePPD;
using features::test::FixturePPD;
using features::test::ShownFeaturesPanel;
namespace fs = std::filesystem;

// A panel with its host, built as the dialog builds it.
struct BuiltPanel : ShownFeaturesPanel {
  explicit BuiltPanel(const fs::path& ppd, const std::string& printer = "TestPrinter")
      : ShownFeaturesPanel(ppd, {}, printer) {}

  // The group names, as the group pop-up lists them.
  std::vector<std::string> Groups() const {
    std::vector<std::string> names;
    platform::PopUpButton* popUp = panel.GroupPopUp();
    for (int i = 0; popUp && i < popUp->numberOfItems(); ++i) names.push_back(popUp->itemAtIndex(i)->title());
    return names;
  }
  // Shows the page; false when the pop-up refused.
  bool ShowPage(int index) { return panel.GroupPopUp()->performSelectItem(index); }
  // The visible views of the group box (the shown page).
  std::vector<platform::View*> Visible() const {
    std::vector<platform::View*> shown;
    for (const auto& view : panel.GetFeaturesGroupBox()->subviews()) {
      if (!view->isHidden()) shown.push_back(view.get());
    }
    return shown;
  }
  // The control showing the PPD keyword (its view's identifier), or null.
  platform::View* ControlFor(const std::string& keyword) const {
    for (const auto& view : panel.GetFeaturesGroupBox()->subviews()) {
      if (view->identifier() == keyword) return view.get();
    }
    return nullptr;
  }
  // How many views show the keyword.
  int CountFor(const std::string& keyword) const {
    int count = 0;
    for (const auto& view : panel.GetFeaturesGroupBox()->subviews()) count += view->identifier() == keyword;
    return count;
  }
};

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(FeaturesPanel, SupportedKeysAreTheModeListEachOnce) {
  const struct {
    const char* mode;
    std::size_t count;
    const char* first;
  } cases[] = {{"Default00", 45, "QRSignature"},
               {"Default01", 44, "QROutputMode"},
               {"Default02", 39, "MediaType"},
               {"Default03", 40, "QROutputMode"}};
  for (const auto& c : cases) {
    BuiltPanel built(ExamplePPD(c.mode));
    ASSERT_TRUE(built.keys) << c.mode;
    EXPECT_EQ(built.keys->size(), c.count) << c.mode;
    EXPECT_EQ(built.keys->front(), c.first) << c.mode;
    EXPECT_EQ(std::set<std::string>(built.keys->begin(), built.keys->end()).size(), c.count) << c.mode;
  }
  // List 01 is "QROutputMode" and list 00 without two keys; list 03 the
  // same over list 02.
  std::vector<std::string> l00(features::ppdKeyArrayByMode00, features::ppdKeyArrayByMode00 + 45);
  l00.erase(std::remove_if(l00.begin(), l00.end(),
                           [](const std::string& k) { return k == "QRSharpness" || k == "QRMonochromePriority"; }),
            l00.end());
  l00.insert(l00.begin(), "QROutputMode");
  EXPECT_EQ(l00, std::vector<std::string>(features::ppdKeyArrayByMode01, features::ppdKeyArrayByMode01 + 44));
  EXPECT_EQ(std::vector<std::string>(features::ppdKeyArrayByMode03 + 1, features::ppdKeyArrayByMode03 + 40),
            std::vector<std::string>(features::ppdKeyArrayByMode02, features::ppdKeyArrayByMode02 + 39));
}

// Every option a mode gives the panel and the printer has is shown by
// exactly one control, and nothing else is: the information property
// list's lists leave the rest to the dialog.
TEST(FeaturesPanel, EveryOwnedOptionHasExactlyOneControl) {
  for (const char* mode : {"Default00", "Default01", "Default02", "Default03"}) {
    BuiltPanel built(ExamplePPD(mode));
    ASSERT_TRUE(built.restored) << mode;
    std::set<std::string> expected;
    for (const std::string& key : *built.keys) {
      if (ppdFindOption(built.host.ppdFile(), key.c_str())) expected.insert(key);
    }
    std::set<std::string> shown;
    for (const auto& view : built.panel.GetFeaturesGroupBox()->subviews()) {
      if (!view->identifier().empty()) shown.insert(view->identifier());
    }
    // A paper type for covers without a separator inserter has no page.
    if (!ppdFindOption(built.host.ppdFile(), "QRIntSheet")) expected.erase("QRIntSheetMediaType");
    EXPECT_EQ(shown, expected) << mode;
    for (const std::string& key : shown) EXPECT_EQ(built.CountFor(key), 1) << mode << " " << key;
  }
}

TEST(FeaturesPanel, GroupsPagesAndOwnGroupsPerPrinter) {
  const struct {
    const char* mode;
    std::vector<std::string> groups;
  } cases[] = {
      {"Default00",
       {"General 1", "General 2", "Covers and Separators", "Layout", "Image Quality 1", "Image Quality 2",
        "Finishing 1", "Finishing 2", "Slip Sheets", "Paper Inserts", "Advanced Finishing", "Advanced Features"}},
      // No Layout page for another layout variant: the booklet options
      // stay in their group; the panel's own title table "Localizable01".
      {"Default01",
       {"Paper and Output 1", "Paper and Output 2", "Covers and Separators", "Image Quality", "Finishing 1",
        "Finishing 2", "Slip Sheets", "Paper Inserts", "Booklet", "Advanced Finishing", "More Finishing"}},
      // Without a separator inserter the covers stay in their group.
      {"Default03",
       {"General 1", "General 2", "Image Quality", "Finishing 1", "Finishing 2", "Slip Sheets", "Paper Inserts",
        "Advanced Finishing", "Advanced Features"}},
  };
  for (const auto& c : cases) {
    BuiltPanel built(ExamplePPD(c.mode));
    EXPECT_EQ(built.Groups(), c.groups) << c.mode;
  }
}

TEST(FeaturesPanel, SevenOptionsMakeTwoPagesSixMakeOneAndPickManyTakesARow) {
  BuiltPanel built(FixturePPD("pages.ppd"));
  EXPECT_EQ(built.Groups(), (std::vector<std::string>{"General 1", "Covers and Separators", "Finishing 1",
                                                      "Finishing 2", "Image Quality", "Advanced Features"}));
  // Finishing: six rows on page 1, the seventh alone on page 2.
  ASSERT_TRUE(built.ShowPage(3));
  std::vector<platform::View*> page = built.Visible();
  ASSERT_FALSE(page.empty());
  EXPECT_NE(
      std::find_if(page.begin(), page.end(), [](platform::View* v) { return v->identifier() == "QRTwoRepeatPrint"; }),
      page.end());
  // Image Quality: the pick-many option is not shown but its row stays
  // empty: the row below it holds the next option.
  ASSERT_TRUE(built.ShowPage(4));
  EXPECT_EQ(built.ControlFor("QRMediaColor"), nullptr);
  EXPECT_EQ(built.ControlFor("QRMTF")->frame().y, 13);           // row 5
  EXPECT_EQ(built.ControlFor("QRGrayBalance")->frame().y, 178);  // row 0
}

// Regression: a check box mapped its value to a choice by position, so a
// Boolean option with one choice read past its end. Such an option is a list
// now, and a check box marks the choices by name.
TEST(FeaturesPanel, CheckBoxesMapTrueAndFalseByNameAndRefuseOtherShapes) {
  BuiltPanel built(FixturePPD("pages.ppd"));
  EXPECT_NE(dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRTwoRepeatPrint")), nullptr);
  auto* smoothing = dynamic_cast<platform::Button*>(built.ControlFor("Smoothing"));
  ASSERT_NE(smoothing, nullptr);
  EXPECT_EQ(smoothing->state(), 1);  // the PPD default "True", listed first
  ASSERT_TRUE(built.ShowPage(4));
  ASSERT_TRUE(smoothing->performClick());
  EXPECT_EQ(built.host.marked("Smoothing"), "False");
  ASSERT_TRUE(built.panel.saveValuesAndReturnError(nullptr));
  EXPECT_NE(std::find(built.host.asked().begin(), built.host.asked().end(), "Smoothing=False"),
            built.host.asked().end());
  EXPECT_NE(std::find(built.host.asked().begin(), built.host.asked().end(), "QRTwoRepeatPrint=True"),
            built.host.asked().end());
}

// Regression: every PPD list wrote its default into one shared initial-data
// record, so restoring defaults picked another option's position.
TEST(FeaturesPanel, EachListKeepsItsOwnDefault) {
  BuiltPanel built(FixturePPD("pages.ppd"));
  auto* separators = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRIntSheet"));
  auto* offset = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRJog"));
  ASSERT_TRUE(separators && offset);
  EXPECT_EQ(separators->indexOfSelectedItem(), 1);  // PPD default Tray1
  EXPECT_EQ(offset->indexOfSelectedItem(), 0);      // PPD default None
  offset->selectItemAtIndex(2);
  separators->selectItemAtIndex(2);
  built.panel.SetDefaultValueToUI();
  EXPECT_EQ(separators->indexOfSelectedItem(), 1);
  EXPECT_EQ(offset->indexOfSelectedItem(), 0);
}

// Regression: the option count left out the own groups, so a printer whose
// shown options all sit there failed the build and left its controls
// without views. Its buttons without a feature are hidden.
TEST(FeaturesPanel, PrinterWithOnlyOwnGroupOptionsIsBuiltAndButtonsWithoutFeatureHide) {
  BuiltPanel built(FixturePPD("owngroups.ppd"));
  EXPECT_EQ(built.Groups(), std::vector<std::string>{"Advanced Features"});
  ASSERT_NE(built.ControlFor("QRTabMarginShiftEx"), nullptr);
  ASSERT_NE(built.ControlFor("QRJog"), nullptr);
  platform::View* box = built.panel.GetFeaturesGroupBox();
  EXPECT_FALSE(box->viewWithTag(features::TabMarginSetupBtnCtrlID)->isHidden());
  EXPECT_FALSE(box->viewWithTag(features::OffsetStackingSetupBtnCtrlID)->isHidden());
  for (int tag :
       {features::SeparatorSetupBtnCtrlID, features::NumInSequenceSetupBtnCtrlID, features::TrimmerSetupBtnCtrlID}) {
    EXPECT_TRUE(box->viewWithTag(tag)->isHidden()) << tag;
  }
  // The booklet button has no tag without its Layout group; its outlet is
  // the one hidden view left.
  int hiddenButtons = 0;
  for (const auto& view : box->subviews()) {
    if (dynamic_cast<platform::Button*>(view.get()) && view->isHidden()) ++hiddenButtons;
  }
  EXPECT_EQ(hiddenButtons, 4);
}

TEST(FeaturesPanel, FeatureButtonsFollowTheirOptionsAndOpenTheirWindows) {
  BuiltPanel built(ExamplePPD("Default00"));
  platform::View* box = built.panel.GetFeaturesGroupBox();
  const int advanced = static_cast<int>(built.Groups().size()) - 1;
  ASSERT_TRUE(built.ShowPage(advanced));
  auto* tab = dynamic_cast<platform::Button*>(built.ControlFor("QRTabMarginShiftEx"));
  auto* tabButton = dynamic_cast<platform::Button*>(box->viewWithTag(features::TabMarginSetupBtnCtrlID));
  auto* offsetButton = dynamic_cast<platform::Button*>(box->viewWithTag(features::OffsetStackingSetupBtnCtrlID));
  ASSERT_TRUE(tab && tabButton && offsetButton);
  EXPECT_FALSE(tabButton->isEnabled());  // unchecked feature
  EXPECT_FALSE(offsetButton->isEnabled());
  ASSERT_TRUE(tab->performClick());
  EXPECT_TRUE(tabButton->isEnabled());
  // The button opens the tab margin window; the test ends its modal run.
  std::string opened;
  platform::Application::shared().setModalHook([&](platform::Window& window) {
    opened = window.title();
    platform::Application::shared().stopModal();
    return true;
  });
  EXPECT_TRUE(tabButton->performClick());
  platform::Application::shared().setModalHook({});
  EXPECT_EQ(opened, "Tab Margin Shift");
  // Offset stacking by pages enables its button.
  auto* offset = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRJog"));
  ASSERT_TRUE(offset->performSelectItem(3));
  EXPECT_TRUE(offsetButton->isEnabled());
  EXPECT_EQ(built.panel.getOffsetStackingValue(), 4);
}

// Regression: the trimming button was titled "Shift...", the text of the
// tab margin's button, though its window is about trimming.
TEST(FeaturesPanel, TheTrimmingButtonNamesWhatItsWindowIsAbout) {
  BuiltPanel built(ExamplePPD("Default00"));
  auto* button =
      dynamic_cast<platform::Button*>(built.panel.GetFeaturesGroupBox()->viewWithTag(features::TrimmerSetupBtnCtrlID));
  ASSERT_TRUE(button && built.panel.getTrimmerWnd());
  const std::string windowTitle = built.panel.getTrimmerWnd()->GetPanelControlPtr()->title();
  EXPECT_EQ(windowTitle, "Trimming");
  EXPECT_EQ(button->title(), windowTitle + "...");
}

TEST(FeaturesPanel, ConflictingChoicesAreDisabledAndAConflictStopsPrinting) {
  BuiltPanel built(ExamplePPD("Default00"));
  auto* staple = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRStaple"));
  auto* media = dynamic_cast<platform::PopUpButton*>(built.ControlFor("MediaType"));
  ASSERT_TRUE(staple && media);
  for (int i = 0; i < static_cast<int>(built.Groups().size()) && staple->isHiddenOrHasHiddenAncestor(); ++i) {
    ASSERT_TRUE(built.ShowPage(i));
  }
  ASSERT_TRUE(staple->performSelectItem(3));  // two staples
  EXPECT_EQ(built.host.marked("QRStaple"), "Dual");
  EXPECT_FALSE(media->itemAtIndex(4)->isEnabled());  // Transparency
  EXPECT_TRUE(media->itemAtIndex(2)->isEnabled());   // Thick
  // The dialog's own page size forbids folding: the panel follows it, and a
  // conflicting pair is never printed without a word.
  auto* fold = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRFold"));
  ASSERT_TRUE(fold->performSelectItem(1));
  ppdMarkOption(built.host.ppdFile(), "PageSize", "A5");
  built.panel.PPDOptionKeyValueDidChange("PageSize", "A5");
  EXPECT_FALSE(fold->itemAtIndex(1)->isEnabled());
  const std::size_t alerts = platform::Application::shared().alerts().size();
  EXPECT_FALSE(built.panel.shouldPrint());
  ASSERT_EQ(platform::Application::shared().alerts().size(), alerts + 1);
  EXPECT_NE(platform::Application::shared().alerts().back().messageText.find("Fold (Half Fold) / Page Size (A5)"),
            std::string::npos);
}

// Regression: every supportedPPDOptionKeys call made a new cache. One cache
// per panel, read once; a cache file that cannot be read falls back to the
// PPD's own constraints rather than hiding every conflict.
TEST(FeaturesPanel, ConstraintCacheFromFileIsReadOnceAndAMissingFileFallsBackToThePPD) {
  qrk::test::TemporaryFolder folder;
  std::string text = qrk::test::ReadFile(ExamplePPD("Default03"));
  const std::string installed = "/usr/share/qrk-driver/constraints/Default03.cdf";
  for (const std::string& file : {std::string(EXAMPLE_CDF), (folder.path() / "missing.cdf").string()}) {
    std::string ppd = text;
    ppd.replace(ppd.find(installed), installed.size(), file);
    qrk::test::WriteFile(folder.path() / "printer.ppd", ppd);
    BuiltPanel built(folder.path() / "printer.ppd");
    XppdMultimapFeatures* cache = built.panel.ConstraintCache();
    const std::size_t size = cache->size();
    EXPECT_GT(size, 0u) << file;
    (void)built.panel.supportedPPDOptionKeys();
    EXPECT_EQ(built.panel.ConstraintCache(), cache);
    EXPECT_EQ(cache->size(), size);
    auto* staple = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRStaple"));
    auto* media = dynamic_cast<platform::PopUpButton*>(built.ControlFor("MediaType"));
    for (int i = 0; staple->isHiddenOrHasHiddenAncestor(); ++i) ASSERT_TRUE(built.ShowPage(i));
    ASSERT_TRUE(staple->performSelectItem(1));
    EXPECT_FALSE(media->itemAtIndex(4)->isEnabled()) << file;
  }
  // The file's cache and the PPD's say the same.
  text.replace(text.find(installed), installed.size(), EXAMPLE_CDF);
  qrk::test::WriteFile(folder.path() / "printer.ppd", text);
  BuiltPanel fromFile(folder.path() / "printer.ppd");
  XppdMultimapFeatures computed;
  fromFile.panel.xSetxppd(fromFile.host.ppdFile(), &computed);
  std::size_t found = 0;
  computed.forEach([&](std::string_view key, const x_constraints& value) {
    const auto values = fromFile.panel.ConstraintCache()->find(key);
    found += std::find(values.begin(), values.end(), value) != values.end();
  });
  EXPECT_EQ(found, computed.size());
}

// Regression: a constraint cache named as a FIFO blocked the panel forever in
// open(), and /dev/zero grew without end, even for a printer whose mode
// switches the panel off. Neither is a plain file: both read as no cache.
TEST(FeaturesPanel, ConstraintCacheThatIsNoPlainFileReadsAsNoCache) {
  qrk::test::TemporaryFolder folder;
  const fs::path fifo = folder.path() / "cache.cdf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer ever opens it
  for (const char* mode : {"Default03", "Disabled"}) {
    for (const std::string& cache : {fifo.string(), std::string("/dev/zero")}) {
      SCOPED_TRACE(std::string(mode) + " " + cache);
      std::string text = qrk::test::ReadFile(ExamplePPD(mode));
      const std::size_t named = text.find("*QRQCDFSetting:");
      if (named != std::string::npos) text.erase(named, text.find('\n', named) + 1 - named);
      text += "*QRQCDFSetting: \"" + cache + "\"\n";
      qrk::test::WriteFile(folder.path() / "printer.ppd", text);
      BuiltPanel built(folder.path() / "printer.ppd");
      EXPECT_EQ(built.keys.has_value(), std::string(mode) != "Disabled");
      // The PPD's own constraints stand in for the cache.
      XppdMultimapFeatures computed;
      built.panel.xSetxppd(built.host.ppdFile(), &computed);
      EXPECT_EQ(built.panel.ConstraintCache()->size(), computed.size());
    }
  }
}

// Regression: "Save to Mailbox" was learnt from a preference written only
// when a job is printed, so within one dialog the previous job's type
// decided. The job's settings (which the print-type panel writes at once)
// count first; the preference only when they hold no type.
TEST(FeaturesPanel, SaveToMailboxFollowsTheDialogsPrintTypeBeforeThePreference) {
  const std::string key = "MailboxPrinter" QRN_TICKET_PREFIX "PrintTypeReference";
  auto remember = [&](const char* value) {
    ASSERT_TRUE(platform::CFPreferencesSetValue(key, std::string(value), platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesCurrentUser,
                                                platform::kCFPreferencesCurrentHost));
    ASSERT_TRUE(platform::CFPreferencesSynchronize(platform::kCFPreferencesAnyApplication,
                                                   platform::kCFPreferencesCurrentUser,
                                                   platform::kCFPreferencesCurrentHost));
  };
  BuiltPanel built(ExamplePPD("Default00"), "MailboxPrinter");
  const struct {
    const char* preference;
    const char* setting;  // null: not in the settings
    bool mailbox;
  } cases[] = {{"5", nullptr, true},  {"05", nullptr, true}, {"5x", nullptr, true}, {"6", nullptr, false},
               {"1", nullptr, false}, {"5", "1", false},     {"1", "5", true}};
  for (const auto& c : cases) {
    remember(c.preference);
    if (c.setting) built.host.set(PrintTypeTicketKey, c.setting);
    EXPECT_EQ(built.panel.IsJobTypeMailbox(), c.mailbox) << c.preference << " " << (c.setting ? c.setting : "-");
  }

  // The user picks another print type on the print-type panel and comes
  // back: the panel follows at once.
  BuiltPanel dialog(ExamplePPD("Default00"), "MailboxPrinter");
  remember("1");
  dialog.host.set(PrintTypeTicketKey, "1");
  ppdMarkOption(dialog.host.ppdFile(), "QRStaple", "Dual");
  dialog.panel.willShow();
  auto* staple = dynamic_cast<platform::PopUpButton*>(dialog.ControlFor("QRStaple"));
  EXPECT_TRUE(staple->isEnabled());
  EXPECT_EQ(staple->indexOfSelectedItem(), 3);
  dialog.host.set(PrintTypeTicketKey, "5");
  dialog.panel.willShow();
  EXPECT_FALSE(staple->isEnabled());
  EXPECT_EQ(staple->indexOfSelectedItem(), 0);
  EXPECT_EQ(dialog.host.marked("QRStaple"), "None");
}

TEST(FeaturesPanel, SaveToMailboxAndSpecialPagesDisableAndResetTheirOptions) {
  BuiltPanel built(ExamplePPD("Default00"));
  ppdMarkOption(built.host.ppdFile(), "QRStaple", "TopLeft");
  ppdMarkOption(built.host.ppdFile(), "QRJog", "Set");
  ASSERT_TRUE(built.panel.restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(built.Summary()["Staple"], "Top Left");

  // Save to Mailbox: staple back to its default and disabled; offset
  // stacking disabled but keeping its choice.
  built.host.set(PrintTypeTicketKey, "5");
  ASSERT_TRUE(built.panel.restoreValuesAndReturnError(nullptr));
  auto* staple = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRStaple"));
  auto* jog = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRJog"));
  EXPECT_FALSE(staple->isEnabled());
  EXPECT_FALSE(jog->isEnabled());
  EXPECT_EQ(jog->indexOfSelectedItem(), 2);
  EXPECT_EQ(built.Summary()["Staple"], "Off");
  ASSERT_TRUE(built.panel.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(built.host.marked("QRStaple"), "None");
  EXPECT_EQ(built.host.marked("QRJog"), "Set");

  // Special pages reset slip sheets, and leave stapling alone.
  BuiltPanel special(ExamplePPD("Default00"));
  ppdMarkOption(special.host.ppdFile(), "QRSlipSheet", "Tray1");
  ppdMarkOption(special.host.ppdFile(), "QRStaple", "Dual");
  special.host.set(SpecialPageRecordCountTicket, "3");
  ASSERT_TRUE(special.panel.restoreValuesAndReturnError(nullptr));
  EXPECT_FALSE(dynamic_cast<platform::Control*>(special.ControlFor("QRSlipSheet"))->isEnabled());
  EXPECT_TRUE(dynamic_cast<platform::Control*>(special.ControlFor("QRStaple"))->isEnabled());
  ASSERT_TRUE(special.panel.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(special.host.marked("QRSlipSheet"), "None");
  EXPECT_EQ(special.host.marked("QRStaple"), "Dual");
  special.host.set(SpecialPageRecordCountTicket, "0");
  EXPECT_FALSE(special.panel.IsSpecialPage());
}

// Regression: saving answered YES after refused PPD choices.
TEST(FeaturesPanel, SavingFailsWhenTheHostRefusesAChoice) {
  BuiltPanel built(ExamplePPD("Default02"));
  ASSERT_TRUE(built.panel.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(built.host.setting(TabMarginSwitchTicket), "0");
  built.host.refuseChoices(true);
  std::string error;
  EXPECT_FALSE(built.panel.saveValuesAndReturnError(&error));
  EXPECT_NE(error.find("QRStaple"), std::string::npos) << error;
  EXPECT_FALSE(built.panel.shouldPrint());
}

// Regression: the keyword lists were process-wide and grew with each build,
// so after a printer with a separator inserter the next printer's covers
// stayed hidden. Each panel has its own lists.
TEST(FeaturesPanel, PanelsOfTwoPrintersKeepTheirOwnKeywordLists) {
  BuiltPanel first(ExamplePPD("Default00"));
  BuiltPanel second(ExamplePPD("Default03"));
  EXPECT_NE(second.ControlFor("QRIntCoverSheet"), nullptr);
  EXPECT_NE(second.ControlFor("QRIntBackCoverSheet"), nullptr);
  EXPECT_EQ(std::count(first.panel.NoSupportList().begin(), first.panel.NoSupportList().end(), "QRIntCoverSheet"), 1);
  EXPECT_EQ(std::count(second.panel.NoSupportList().begin(), second.panel.NoSupportList().end(), "QRIntCoverSheet"), 0);
}

TEST(FeaturesPanel, SecondRestoreReadsValuesWithoutRebuilding) {
  BuiltPanel built(ExamplePPD("Default02"));
  const std::size_t views = built.panel.GetFeaturesGroupBox()->subviews().size();
  ppdMarkOption(built.host.ppdFile(), "QRStaple", "Dual");
  ASSERT_TRUE(built.panel.restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(built.panel.GetFeaturesGroupBox()->subviews().size(), views);
  EXPECT_EQ(dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRStaple"))->indexOfSelectedItem(), 3);
}

TEST(FeaturesPanel, NamesComeFromTheTableThePPDNamesAndAMissingTableFallsBackToTheDefault) {
  BuiltPanel plain(ExamplePPD("Default00"));
  EXPECT_EQ(plain.panel.panelName(), "Printer Features");
  BuiltPanel variant(ExamplePPD("Default01"));
  EXPECT_EQ(variant.panel.panelName(), "Finishing Options");
  // A table the bundle lacks: the default table names everything (it
  // used to be "no translation" everywhere).
  qrk::test::TemporaryFolder folder;
  std::string text = qrk::test::ReadFile(ExamplePPD("Default01"));
  text.replace(text.find("*QRLocalizableFileIndex: \"01\""), 29, "*QRLocalizableFileIndex: \"99\"");
  qrk::test::WriteFile(folder.path() / "printer.ppd", text);
  BuiltPanel missing(folder.path() / "printer.ppd");
  EXPECT_EQ(missing.panel.panelName(), plain.panel.panelName());
  ASSERT_FALSE(missing.Groups().empty());
  for (const std::string& group : missing.Groups()) EXPECT_EQ(group.find("no translation"), std::string::npos);
}

// Every page of every example printer: the views of the shown page lie
// inside the group box and none overlaps another.
TEST(FeaturesPanel, PagesAreLaidOutInsideTheBoxWithoutOverlap) {
  for (const char* mode : {"Default00", "Default01", "Default02", "Default03"}) {
    BuiltPanel built(ExamplePPD(mode));
    const platform::Rect box = built.panel.GetFeaturesGroupBox()->frame();
    for (int page = 0; page < static_cast<int>(built.Groups().size()); ++page) {
      ASSERT_TRUE(built.ShowPage(page));
      const std::vector<platform::View*> views = built.Visible();
      EXPECT_FALSE(views.empty()) << mode << " page " << page;
      for (std::size_t i = 0; i < views.size(); ++i) {
        const platform::Rect a = views[i]->frame();
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= box.width && a.y + a.height <= box.height)
            << mode << " page " << page << " " << views[i]->identifier();
        for (std::size_t j = i + 1; j < views.size(); ++j) {
          EXPECT_FALSE(Overlap(a, views[j]->frame()))
              << mode << " page " << page << ": " << views[i]->identifier() << " / " << views[j]->identifier();
        }
      }
    }
  }
}

}  // namespace

namespace {

// A mode the plug-in does not know: the panel is there (only "Disabled"
// switches it off) but owns no keys and builds no controls.
TEST(FeaturesPanel, UnknownModeOwnsNoKeysAndBuildsNothing) {
  qrk::test::TemporaryFolder folder;
  std::string text = qrk::test::ReadFile(ExamplePPD("Default02"));
  text.replace(text.find("\"Default02\""), 11, "\"Default07\"");
  qrk::test::WriteFile(folder.path() / "printer.ppd", text);
  BuiltPanel built(folder.path() / "printer.ppd");
  EXPECT_FALSE(built.keys);
  EXPECT_TRUE(built.restored);
  EXPECT_TRUE(built.Groups().empty());
  EXPECT_EQ(built.ControlFor("QRStaple"), nullptr);
  EXPECT_TRUE(built.panel.saveValuesAndReturnError(nullptr));
}

TEST(FeaturesPanel, CoverPaperTypeIsUsableOnlyForPaperFromTheBypassTray) {
  BuiltPanel built(ExamplePPD("Default00"));
  ASSERT_TRUE(built.ShowPage(2));  // Covers and Separators
  auto* front = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRIntCoverSheet"));
  auto* type = dynamic_cast<platform::PopUpButton*>(built.ControlFor("QRIntSheetMediaType"));
  ASSERT_TRUE(front && type);
  EXPECT_FALSE(type->isEnabled());
  ASSERT_TRUE(front->performSelectItem(3));  // from the bypass tray
  EXPECT_TRUE(type->isEnabled());
  ASSERT_TRUE(type->performSelectItem(1));
  EXPECT_EQ(built.host.marked("QRIntSheetMediaType"), "Thick");
  ASSERT_TRUE(front->performSelectItem(1));  // tray 1: the type goes back to its default
  EXPECT_FALSE(type->isEnabled());
  EXPECT_EQ(type->indexOfSelectedItem(), 0);
  EXPECT_EQ(built.host.marked("QRIntSheetMediaType"), "Plain");
}

}  // namespace
