// The desktop dialog: the same action script gives the same job through
// the real widgets as through the scripted command, and another printer
// makes the panels anew.
#include <gtest/gtest.h>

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

qrkprint::CommandLine OptionsOnly() {
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = TEST_PLUGINS;
  return line;
}

std::vector<PrintDialogWindow::Printer> TestPrinters() {
  return {{"host", {}, std::string(HOST_FIXTURES) + "/host.ppd"},
          {"plain", {}, std::string(HOST_FIXTURES) + "/plain.ppd"}};
}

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
  EXPECT_EQ(dialog.panelList()->count(), 2);
  qrkprint::WidgetActions driver(dialog, session, std::move(*actions));
  std::vector<std::string> layoutProblems;
  driver.setWindowObserver(qrk::test::CheckEachWindow(&layoutProblems));
  testing::internal::CaptureStdout();
  driver.run();
  const std::string throughWidgets = testing::internal::GetCapturedStdout();
  EXPECT_EQ(driver.errors(), std::vector<std::string>{});
  EXPECT_EQ(layoutProblems, std::vector<std::string>{});
  EXPECT_EQ(dialog.exitStatus(), 0);
  EXPECT_EQ(throughWidgets, scripted.output);
  EXPECT_NE(throughWidgets.find("typed"), std::string::npos);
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
  QTest::keyClick(dialog.printerList(), Qt::Key_Down);
  ASSERT_NE(dialog.host(), nullptr);
  EXPECT_EQ(dialog.host()->ppdPath().filename(), "plain.ppd");
  EXPECT_EQ(dialog.panelList()->count(), static_cast<int>(dialog.host()->panels().size()));
  qrk::test::SavePicture(dialog, "print-dialog");
}

TEST(PrintDialogTest, CancelPrintsNothing) {
  qrk::test::PrivatePreferenceFolders preferences;
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  testing::internal::CaptureStdout();
  dialog.cancelButton()->click();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(dialog.exitStatus(), qrkprint::kCancelled);
  EXPECT_EQ(dialog.host(), nullptr);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
