// The desktop dialog: the same action script gives the same job through
// the real widgets as through the scripted command, and another printer
// makes the panels anew.
#include <gtest/gtest.h>

#include <QTest>

#include "ActionScript.h"
#include "KeyringProbe.h"
#include "PrintDialogWindow.h"
#include "TestSupport.h"
#include "Toolkit/Application.h"
#include "WidgetChecks.h"
#include "WidgetDriver.h"

namespace {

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
  ASSERT_TRUE(actions) << error;
  platform::GuiSession session;
  PrintDialogWindow dialog(OptionsOnly(), qrkprint::FindLocations(), session, TestPrinters(), 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.panelList()->count(), 2);
  qrk::test::WidgetDriver driver(dialog, session, std::move(*actions));
  testing::internal::CaptureStdout();
  driver.run();
  const std::string throughWidgets = testing::internal::GetCapturedStdout();
  EXPECT_EQ(driver.errors(), std::vector<std::string>{});
  EXPECT_EQ(dialog.exitStatus(), 0);
  EXPECT_EQ(throughWidgets, scripted.output);
  EXPECT_NE(throughWidgets.find("typed"), std::string::npos);
}

// The accounting window of the real plug-in: a billing password too short
// is refused with its alert and the window stays open; the good one is
// taken. The options must match the scripted command's to the byte.
TEST(PrintDialogTest, TheAccountingWindowGivesTheScriptedJobThroughTheWidgets) {
  // Without a keyring the plug-in tells, once, that it cannot remember the
  // passwords: a notice the script does not expect.
  if (!qrk::test::KeyringAvailable()) GTEST_SKIP() << "no unlocked keyring on a session bus";
  constexpr char kAccounting[] =
      "panel \"Job Accounting\"\n"
      "click 1002\n"
      "pick 3006 \"The name typed below\"\n"
      "set 3007 \"alice\"\n"
      "set 3009 \"pass1234\"\n"
      "set 3014 \"123\"\n"
      "click 3001\n"
      "answer 0\n"
      "set 3014 \"98765\"\n"
      "click 3001\n"
      "print\n";
  // Printers of this test alone: the keyring that keeps the passwords is
  // shared by the tests running at the same time, and keyed by printer.
  qrk::test::TemporaryFolder folder;
  const std::string unique = qrk::test::KeyOfThisTest("gui");
  const auto cliPPD = folder.path() / (unique + "_cli.ppd"), guiPPD = folder.path() / (unique + "_gui.ppd");
  std::filesystem::copy_file(std::string(EXAMPLE_PPDS) + "/Default00.ppd", cliPPD);
  std::filesystem::copy_file(std::string(EXAMPLE_PPDS) + "/Default00.ppd", guiPPD);
  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::WriteFile(folder.path() / "actions", kAccounting);
  const auto scripted = qrk::test::RunProgram({QRK_PRINT, "--ppd", cliPPD.string(), "--plugins", BUILT_PLUGINS, "-a",
                                               (folder.path() / "actions").string(), "--options"},
                                              {"XDG_CONFIG_HOME=" + preferences.currentUserRoot().string(),
                                               "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.anyUserFolder().string()});
  ASSERT_EQ(scripted.status, 0) << scripted.output;

  std::string error;
  auto actions = qrkprint::ParseActions(kAccounting, &error);
  ASSERT_TRUE(actions) << error;
  qrkprint::CommandLine line = OptionsOnly();
  line.plugIns = BUILT_PLUGINS;
  platform::GuiSession session;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, {{"gui", {}, guiPPD}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const std::size_t alertsBefore = platform::Application::shared().alerts().size();
  qrk::test::WidgetDriver driver(dialog, session, std::move(*actions));
  testing::internal::CaptureStdout();
  driver.run();
  const std::string throughWidgets = testing::internal::GetCapturedStdout();
  EXPECT_EQ(driver.errors(), std::vector<std::string>{});
  const auto& alerts = platform::Application::shared().alerts();
  ASSERT_EQ(alerts.size(), alertsBefore + 1);
  EXPECT_NE(alerts.back().informativeText.find("numeric password"), std::string::npos);
  EXPECT_EQ(throughWidgets, scripted.output);
  EXPECT_NE(throughWidgets.find("JBALoginTextEditTicket"), std::string::npos);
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
  EXPECT_EQ(dialog.exitStatus(), 0);
  EXPECT_EQ(dialog.host(), nullptr);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
