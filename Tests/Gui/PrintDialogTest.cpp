// The desktop dialog: the same action script gives the same job through
// the real widgets as through the scripted command, and another printer
// makes the panels anew.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "ActionScript.h"
#include "ExitStatus.h"
#include "PlatformMatchers.h"
#include "PrintDialogWindow.h"
#include "TestSupport.h"
#include "Toolkit/Application.h"
#include "WidgetActions.h"
#include "WidgetChecks.h"

namespace {

using qrk::test::Made;
using qrkprint::PrintDialogWindow;

// Most tests here build the dialog from this command line: with optionsOnly set, printing writes
// the job's options to standard output, and the plug-ins come from TEST_PLUGINS, the same folder
// the scripted command is given below, so both sides load the same panels.
qrkprint::CommandLine OptionsOnly() {
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = TEST_PLUGINS;
  return line;
}

// The order matters: the dialog opens on the first printer, host.ppd, and one Down key on the
// printer list moves it to plain.ppd, as AnotherPrinterMakesThePanelsAnew expects.
std::vector<PrintDialogWindow::Printer> TestPrinters() {
  return {{"host", {}, std::string(HOST_FIXTURES) + "/host.ppd"},
          {"plain", {}, std::string(HOST_FIXTURES) + "/plain.ppd"}};
}

// One script drives both the scripted command and the widgets; click 3 opens a window that answer
// "Cancel" closes, and a run that leaves that window open ends in kBadInput, as the last test's
// cases show.
constexpr char kScript[] =
    "panel \"TestPanel title\"\n"
    "type 12 \"typed\"\n"
    "click 2\n"
    "set 21 \"s3cret\"\n"
    "click 22\n"
    "click 3\n"
    "answer \"Cancel\"\n"
    "print\n";

TEST(PrintDialogTest, TheSameActionsGiveTheSameJobThroughTheWidgets) {
  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::TemporaryFolder folder;
  qrk::test::WriteFile(folder.path() / "actions", kScript);
  // The command-line run gives the reference job: its standard output with --options is what the
  // widget run must print byte for byte.
  const auto scripted =
      qrk::test::RunProgram({QRK_PRINT, "--ppd", std::string(HOST_FIXTURES) + "/host.ppd", "--plugins", TEST_PLUGINS,
                             "-a", (folder.path() / "actions").string(), "--options"});
  ASSERT_EQ(scripted.status, 0) << scripted.output;

  std::string error;
  auto actions = qrkprint::ParseActions(kScript, &error);
  ASSERT_THAT(actions, Made(error));
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.panelList()->count(), 3) << "two panels and the printer options";
  qrkprint::WidgetActions driver(dialog, session, std::move(*actions));
  std::vector<std::string> layoutProblems;
  // Each window the script opens is checked as it appears, and its layout problems are collected
  // here rather than failing at once.
  driver.setWindowObserver(qrk::test::CheckEachWindow(&layoutProblems));
  // Capture starts before run because the dialog writes the job's options to standard output when
  // the script's print step presses Print.
  testing::internal::CaptureStdout();
  driver.run();
  const std::string throughWidgets = testing::internal::GetCapturedStdout();
  EXPECT_EQ(driver.errors(), std::vector<std::string>{});
  EXPECT_EQ(layoutProblems, std::vector<std::string>{});
  EXPECT_EQ(dialog.exitStatus(), 0);
  EXPECT_EQ(throughWidgets, scripted.output);
  EXPECT_NE(throughWidgets.find("typed"), std::string::npos);
}

// The names of the panel pop-up's items that its shown field cuts.
std::vector<std::string> CutPanelNames(QComboBox& panels) {
  // The style's edit-field rectangle is the width actually left for text once the frame and arrow
  // are taken off, so a name is counted as cut when its advance in the combo's own font is wider
  // than that field, even if it would fit the whole combo.
  QStyleOptionComboBox option;
  option.initFrom(&panels);
  option.rect = panels.rect();
  const QRect field =
      panels.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &panels);
  std::vector<std::string> cut;
  for (int i = 0; i < panels.count(); ++i) {
    if (panels.fontMetrics().horizontalAdvance(panels.itemText(i)) > field.width()) {
      cut.push_back(panels.itemText(i).toStdString());
    }
  }
  return cut;
}

TEST(PrintDialogTest, AnotherPrinterMakesThePanelsAnew) {
  qrk::test::PrivatePreferenceFolders preferences;
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  platform::PrintDialogHost* first = dialog.host();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dialog.host()->ppdPath().filename(), "host.ppd");

  dialog.printerList()->setFocus();
  // With the printer list focused, Down selects the second printer, and the dialog must replace
  // its host and rebuild the panels for plain.ppd.
  QTest::keyClick(dialog.printerList(), Qt::Key_Down);
  ASSERT_NE(dialog.host(), nullptr);
  EXPECT_EQ(dialog.host()->ppdPath().filename(), "plain.ppd");
  // The panel list holds each of the host's panels plus one more entry, the dialog's own printer
  // options page.
  EXPECT_EQ(dialog.panelList()->count(), static_cast<int>(dialog.host()->panels().size()) + 1);
  EXPECT_EQ(CutPanelNames(*dialog.panelList()), std::vector<std::string>{}) << "after a change of printer";
  qrk::test::SavePicture(dialog, "print-dialog");
}

// Printer after printer, with the plug-ins' panels, the panel pop-up shows
// every panel's whole name.
TEST(PrintDialogTest, ThePanelPopUpKeepsItsWidthAcrossPrinters) {
  qrk::test::PrivatePreferenceFolders preferences;
  platform::GuiSession session;
  qrkprint::CommandLine line = OptionsOnly();
  line.plugIns = BUILT_PLUGINS;
  std::vector<PrintDialogWindow::Printer> printers;
  for (const char* name : {"Default00", "Default01", "Default02", "Default03"}) {
    printers.push_back({name, {}, std::string(EXAMPLE_PPDS) + "/" + name + ".ppd"});
  }
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, printers, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.printerList()->setFocus();
  // With four printers the loop runs eight times: the first three keys go Down to the last printer
  // and the rest go Up, so the panel list is measured after changes of printer in both directions,
  // each time before the next key.
  for (std::size_t i = 0; i < 2 * printers.size(); ++i) {
    const std::string where = dialog.printerList()->currentText().toStdString();
    EXPECT_EQ(CutPanelNames(*dialog.panelList()), std::vector<std::string>{}) << where;
    QTest::keyClick(dialog.printerList(), i + 1 < printers.size() ? Qt::Key_Down : Qt::Key_Up);
  }
  dialog.cancel();
}

// The dialog opens showing the whole panel, and a smaller dialog scrolls
// the panel, which keeps its interface file's size.
TEST(PrintDialogTest, TheDialogResizesAndThePanelScrolls) {
  qrk::test::PrivatePreferenceFolders preferences;
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* scroll = dialog.findChild<QScrollArea*>("panelScroll");
  ASSERT_NE(scroll, nullptr);
  // The panel's size is taken while the dialog is at its opening size, where the viewport must
  // hold the whole panel.
  const QSize panel = dialog.panelArea()->size();
  EXPECT_GE(scroll->viewport()->width(), panel.width());
  EXPECT_GE(scroll->viewport()->height(), panel.height());
  EXPECT_LT(dialog.minimumSize().width(), dialog.width());
  EXPECT_LT(dialog.minimumSize().height(), dialog.height());
  dialog.resize(dialog.minimumSize());
  // A zero wait lets pending events run, so the resize is laid out before the sizes are compared.
  QTest::qWait(0);
  // Shrinking the dialog must leave the panel at its own size and make the scroll area show a bar
  // instead of squeezing the controls.
  EXPECT_EQ(dialog.panelArea()->size(), panel);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible());
  dialog.cancel();
}

// However long the summary, its window fits the screen with OK in sight.
TEST(PrintDialogTest, TheSummaryScrollsWithinTheScreen) {
  qrk::test::PrivatePreferenceFolders preferences;
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = BUILT_PLUGINS;
  platform::GuiSession session;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                           {{"summary", {}, std::string(EXAMPLE_PPDS) + "/Default00.ppd"}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.summaryButton()->click();
  auto* window = dialog.findChild<QDialog*>("summaryWindow");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* text = window->findChild<QPlainTextEdit*>("summaryText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("Job Accounting\n"));
  EXPECT_TRUE(text->toPlainText().contains("Print Type\n"));
  // The summary window's outer frame, title bar included, must fit within the screen's available
  // height however long the text.
  EXPECT_LE(window->frameGeometry().height(), window->screen()->availableGeometry().height());
  auto* ok = window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // OK's rectangle, mapped into the window's coordinates, must lie wholly inside the window, so it
  // is reachable without scrolling the window itself.
  EXPECT_TRUE(window->rect().contains(QRect(ok->mapTo(window, QPoint()), ok->size())));
  ok->click();
  EXPECT_FALSE(window->isVisible());
  dialog.cancel();
}

TEST(PrintDialogTest, CancelPrintsNothing) {
  qrk::test::PrivatePreferenceFolders preferences;
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  testing::internal::CaptureStdout();
  // Cancel is clicked before the window is exposed; it must still print nothing, set kCancelled
  // and drop the host.
  dialog.cancelButton()->click();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(dialog.exitStatus(), qrkprint::kCancelled);
  EXPECT_EQ(dialog.host(), nullptr);
  EXPECT_FALSE(dialog.isVisible());
}

// qrk-print --gui -a: the script through the desktop dialog's widgets
// gives the scripted command's job and exit status.
TEST(PrintDialogTest, TheDesktopCommandRunsAScriptAsTheScriptedOneDoes) {
  struct Case {
    const char* name;
    std::string script;
    int status;
  } cases[] = {
      {"printed", kScript, qrkprint::kPrinted},
      {"the end of the script prints", "panel \"TestPanel title\"\ntype 12 \"typed\"\n", qrkprint::kPrinted},
      {"cancelled", "type 12 \"typed\"\ncancel\n", qrkprint::kCancelled},
      {"the dialog's standard options",
       "panel \"TestPanel title\"\nppd sides two-sided-long-edge\nppd page-ranges 2-3\nppd number-up 2\n",
       qrkprint::kPrinted},
      {"a value the dialog does not offer", "ppd number-up 3\n", qrkprint::kBadInput},
      {"no such control", "click 999\nprint\n", qrkprint::kBadInput},
      {"a window left open", "click 3\n", qrkprint::kBadInput},
  };
  for (const Case& c : cases) {
    qrk::test::PrivatePreferenceFolders preferences;
    qrk::test::TemporaryFolder folder;
    qrk::test::WriteFile(folder.path() / "actions", c.script);
    // Both runs get the same arguments; for the desktop run --gui goes right after the program
    // path, and the environment points the child at this case's private preference folders and the
    // offscreen platform.
    auto command = [&](bool desktop) {
      std::vector<std::string> arguments = {
          QRK_PRINT,    "--ppd", std::string(HOST_FIXTURES) + "/host.ppd", "--plugins",
          TEST_PLUGINS, "-a",    (folder.path() / "actions").string(),     "--options"};
      if (desktop) arguments.insert(arguments.begin() + 1, "--gui");
      return qrk::test::RunProgram(
          arguments, {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + preferences.currentUserRoot().string(),
                      "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.anyUserFolder().string()});
    };
    const auto scripted = command(false);
    const auto desktop = command(true);
    EXPECT_EQ(scripted.status, c.status) << c.name << "\n" << scripted.output;
    EXPECT_EQ(desktop.status, c.status) << c.name << "\n" << desktop.output;
    // Output is compared only for printed cases; for a cancelled or refused script only the exit
    // status must agree.
    if (c.status == qrkprint::kPrinted) {
      EXPECT_EQ(desktop.output, scripted.output) << c.name;
    }
    // The standard-options case also checks that a page range set by the script reaches the
    // desktop run's job.
    if (c.script.find("ppd sides") != std::string::npos) {
      EXPECT_NE(desktop.output.find("page-ranges='2-3'"), std::string::npos) << desktop.output;
    }
  }
}

}  // namespace
