// The dialog's own page of printer options: the PPD options no panel
// claims, by group, and the standard options; what they reach the job and
// the summary as; conflicts shown at once, with the choice that forbids.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "ActionScript.h"
#include "PlatformMatchers.h"
#include "PrintDialogWindow.h"
#include "PrinterOptions.h"
#include "TestSupport.h"
#include "WidgetActions.h"
#include "WidgetChecks.h"

namespace {

using qrk::test::Made;
using qrkprint::PrintDialogWindow;

class PrinterOptionsTest : public testing::Test {
 protected:
  PrinterOptionsTest() {
    line.optionsOnly = true;
    line.summary = true;
    line.plugIns = plugIns.path();  // no plug-in: every option is the dialog's own
  }

  // Runs the script on the dialog; answers standard output.
  std::string Run(const std::string& script, PrintDialogWindow& dialog) {
    std::string error;
    auto actions = qrkprint::ParseActions(script, &error);
    EXPECT_THAT(actions, Made(error));
    qrkprint::WidgetActions driver(dialog, session, actions.value_or(std::vector<qrkprint::Action>{}));
    testing::internal::CaptureStdout();
    driver.run();
    EXPECT_EQ(driver.errors(), std::vector<std::string>{});
    return testing::internal::GetCapturedStdout();
  }

  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::TemporaryFolder plugIns;
  qrkprint::CommandLine line;
  platform::GuiSession session;
  const std::vector<PrintDialogWindow::Printer> printer{{"options", {}, std::string(GUI_FIXTURES) + "/options.ppd"}};
};

TEST_F(PrinterOptionsTest, EveryUnclaimedOptionByGroupAndTheStandardOnesReachTheJobAndSummary) {
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, printer, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_NE(dialog.printerOptions(), nullptr);
  QStringList groups;
  for (auto* box : dialog.printerOptions()->findChildren<QGroupBox*>()) groups << box->title();
  EXPECT_EQ(groups, QStringList({"Layout and pages", "Finishing", "Paper"}));
  // The paper size and the two-sided option have their own rows.
  for (const char* own : {"PageSize", "PageRegion", "Duplex"}) {
    EXPECT_EQ(dialog.printerOptions()->findChild<QComboBox*>(own), nullptr) << own;
  }
  const std::string out =
      Run("panel \"Printer Options\"\nppd Staple True\nppd sides two-sided-long-edge\nppd number-up 4\n"
          "ppd number-up-layout tblr\nppd outputorder reverse\nppd orientation-requested 4\nprint\n",
          dialog);
  for (const char* expected : {"Staple='True'", "sides='two-sided-long-edge'", "number-up='4'",
                               "number-up-layout='tblr'", "outputorder='reverse'", "orientation-requested='4'"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
  }
  EXPECT_NE(out.find("Printer Options\nTwo-sided: Long edge\nOrientation: Landscape\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Staple: On\n"), std::string::npos) << out;
}

TEST_F(PrinterOptionsTest, AConflictShowsAtOnceWithTheChoiceThatForbidsIt) {
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, printer, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* staple = dialog.printerOptions()->findChild<QLabel*>("StapleConflict");
  ASSERT_NE(staple, nullptr);
  auto pick = [&](const char* keyword, const char* choice) {
    auto* combo = dialog.findChild<QComboBox*>(keyword);
    ASSERT_NE(combo, nullptr) << keyword;
    ASSERT_TRUE(qrkprint::PickInList(*combo, combo->findData(choice))) << keyword << " " << choice;
  };
  pick("Staple", "True");
  EXPECT_TRUE(dialog.statusText().isEmpty()) << dialog.statusText().toStdString();
  pick("MediaType", "Transparency");
  EXPECT_FALSE(staple->isHidden());
  EXPECT_EQ(staple->toolTip(), "Forbidden by Paper Type: Transparency");
  EXPECT_TRUE(dialog.statusText().contains("Staple: On")) << dialog.statusText().toStdString();
  pick("MediaType", "Plain");
  EXPECT_TRUE(staple->isHidden());
  EXPECT_TRUE(dialog.statusText().isEmpty());

  // The paper size's conflict shows as the size is chosen, not at Print.
  pick("Punch", "ThreeHole");
  QComboBox* sizes = dialog.paperSizeList();
  ASSERT_TRUE(qrkprint::PickInList(*sizes, sizes->findData("Letter")));
  EXPECT_TRUE(dialog.statusText().contains("Paper size: Letter")) << dialog.statusText().toStdString();
  EXPECT_EQ(sizes->toolTip(), "Forbidden by Punch: 3 holes");
  dialog.cancel();
}

// On a plug-in's panel a greyed choice says which choice forbids it.
TEST_F(PrinterOptionsTest, AGreyedPanelChoiceNamesTheChoiceThatForbidsIt) {
  line.plugIns = BUILT_PLUGINS;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                           {{"greyed", {}, std::string(EXAMPLE_PPDS) + "/Default00.ppd"}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Chosen on the dialog's side: the panels hear of it and grey what it forbids.
  ASSERT_TRUE(dialog.host()->markPPDChoice(platform::PrintDialogHost::kHost, "MediaType", "Transparency"));
  ASSERT_TRUE(dialog.host()->panelShowingPPDKey("QRStaple"));
  dialog.choosePanel(static_cast<int>(*dialog.host()->panelShowingPPDKey("QRStaple")));
  QComboBox* staple = nullptr;
  for (auto* combo : dialog.panelArea()->findChildren<QComboBox*>()) {
    if (combo->property("identifier").toString() == "QRStaple") staple = combo;
  }
  ASSERT_NE(staple, nullptr);
  const int topLeft = 1;  // the first choice past Off
  EXPECT_EQ(staple->itemData(topLeft, Qt::ToolTipRole).toString(), "Forbidden by Paper Type: Transparency");
  EXPECT_FALSE(staple->itemData(0, Qt::ToolTipRole).isValid()) << "Off is allowed";
  EXPECT_FALSE(staple->itemData(topLeft, Qt::DecorationRole).isNull()) << "a greyed choice bears the warning";
  EXPECT_TRUE(staple->itemData(0, Qt::DecorationRole).isNull());
  dialog.cancel();
}

// A panel's pop-up whose chosen item is in conflict gets the warning sign
// beside it, as the Printer Options page's rows do, until the conflict ends.
TEST_F(PrinterOptionsTest, APanelChoiceInConflictGetsTheWarningSignBesideIt) {
  line.plugIns = BUILT_PLUGINS;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                           {{"sign", {}, std::string(EXAMPLE_PPDS) + "/Default00.ppd"}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(dialog.host()->markPPDChoice(platform::PrintDialogHost::kHost, "QRStaple", "TopLeft"));
  ASSERT_TRUE(dialog.host()->markPPDChoice(platform::PrintDialogHost::kHost, "MediaType", "Transparency"));
  ASSERT_TRUE(dialog.host()->panelShowingPPDKey("QRStaple"));
  const int panel = static_cast<int>(*dialog.host()->panelShowingPPDKey("QRStaple"));
  dialog.choosePanel(panel);
  QComboBox* staple = nullptr;
  for (auto* combo : dialog.panelArea()->findChildren<QComboBox*>()) {
    if (combo->property("identifier").toString() == "QRStaple") staple = combo;
  }
  ASSERT_NE(staple, nullptr);
  // The panel shows one feature set at a time: the one with the staple.
  auto* sets = dialog.panelArea()->findChild<QComboBox*>("printFeatureGroupList");
  for (int item = 0; sets && item < sets->count() && !staple->isVisible(); ++item) {
    (void)qrkprint::PickInList(*sets, item);
  }
  ASSERT_TRUE(staple->isVisible());
  auto* sign = dialog.panelArea()->findChild<QLabel*>("QRStapleConflict");
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->isVisible());
  EXPECT_EQ(sign->toolTip(), "Forbidden by Paper Type: Transparency");
  EXPECT_EQ(sign->parentWidget(), staple->parentWidget());
  EXPECT_FALSE(sign->geometry().intersects(staple->geometry()));
  EXPECT_TRUE(staple->geometry().contains(QPoint(staple->geometry().center().x(), sign->geometry().center().y())))
      << "beside the pop-up, on its line";
  for (auto* other : staple->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != sign && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(sign->geometry())) << other;
    }
  }
  qrk::test::SavePicture(dialog, "panel-conflict-sign");

  ASSERT_TRUE(dialog.host()->markPPDChoice(platform::PrintDialogHost::kHost, "MediaType", "Plain"));
  dialog.choosePanel(panel);
  EXPECT_FALSE(sign->isVisible()) << "the conflict has ended";
  dialog.cancel();
}

// Every option of every example printer can be reached: on the panel that
// claims it, else on the dialog's own page (the paper size and two-sided
// rows included), whatever mode the printer's panels run in.
TEST_F(PrinterOptionsTest, EveryOptionOfEveryExamplePrinterCanBeReached) {
  line.plugIns = BUILT_PLUGINS;
  for (const std::string ppd : {"ppd/Default00", "ppd/Default01", "ppd/Default02", "ppd/Default03", "demo-printer"}) {
    PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                             {{ppd.substr(ppd.find('/') + 1), {}, std::string(EXAMPLE_PPDS) + "/../" + ppd + ".ppd"}},
                             0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ppd_file_t* file = dialog.host()->ppd();
    ASSERT_NE(file, nullptr) << ppd;
    for (ppd_option_t* option = ppdFirstOption(file); option; option = ppdNextOption(file)) {
      const std::string keyword = option->keyword;
      const bool claimed = dialog.host()->panelShowingPPDKey(keyword).has_value();
      const bool onPage = dialog.printerOptions()->findChild<QComboBox*>(option->keyword) != nullptr;
      const bool ownRow = keyword == "PageSize" || keyword == "PageRegion" || keyword == "Duplex";
      EXPECT_TRUE(claimed || onPage || ownRow) << ppd << ": " << keyword << " cannot be reached";
      EXPECT_FALSE(claimed && onPage) << ppd << ": " << keyword << " shows twice";
    }
    if (ppd == "demo-printer") {
      // Beside the GTK dialog's picture of the same printer in the README.
      dialog.choosePanel(dialog.panelList()->count() - 1);
      qrk::test::SavePicture(dialog, "demo-printer-printer-options");
    }
    dialog.cancel();
  }
}

}  // namespace
