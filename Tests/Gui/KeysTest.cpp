// The keyboard on the desktop dialog, scripted with "key": Return is OK (or
// Print) wherever the focus is, Escape is Cancel, Alt+letter reaches the
// underlined button, alerts give the focus back to the field they are
// about, help windows close with Escape or Ctrl+W and block nothing, and
// Tab walks the dialog top to bottom, left to right from the printer. Each
// key script must give exactly what the same steps give with clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "ActionScript.h"
#include "ExitStatus.h"
#include "PlatformMatchers.h"
#include "PrintDialogWindow.h"
#include "TestSupport.h"
#include "WidgetActions.h"
#include "WidgetChecks.h"

namespace {

namespace fs = std::filesystem;
using qrk::test::Made;
using qrkprint::PrintDialogWindow;

struct Outcome {
  std::string options;  // standard output: the job's options
  int status = -1;
  std::vector<std::string> errors;
  bool helpShown = false;  // a help window is still open at the end
};

// Runs the script through the widgets of a dialog for the example printer
// (a private copy: remembered passwords are keyed by printer).
Outcome ThroughWidgets(const std::string& script, const fs::path& ppd) {
  const qrk::test::PrivatePreferenceFolders preferences;
  Outcome run;
  std::string error;
  auto actions = qrkprint::ParseActions(script, &error);
  EXPECT_THAT(actions, Made(error));
  if (!actions) return run;
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = BUILT_PLUGINS;
  platform::GuiSession session;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, {{"keys", {}, ppd}}, 0);
  dialog.setUnattended(true);
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  qrkprint::WidgetActions driver(dialog, session, std::move(*actions));
  testing::internal::CaptureStdout();
  driver.run();
  run.options = testing::internal::GetCapturedStdout();
  run.status = dialog.isVisible() ? -1 : dialog.exitStatus();
  run.errors = driver.errors();
  run.helpShown = session.helpWindow() && session.helpWindow()->isVisible();
  if (dialog.isVisible()) dialog.cancel();
  return run;
}

struct KeyCase {
  const char* name;
  std::string keys;    // the steps with keys
  std::string clicks;  // the same steps with the mouse
  const char* inOptions;
  int status;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class KeysTest : public testing::TestWithParam<KeyCase> {
 protected:
  fs::path Printer(const std::string& run) {
    std::string name = qrk::test::KeyOfThisTest(run);
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    const fs::path copy = folder.path() / (name + ".ppd");
    fs::copy_file(std::string(EXAMPLE_PPDS) + "/Default00.ppd", copy, fs::copy_options::overwrite_existing);
    return copy;
  }
  qrk::test::TemporaryFolder folder;
};

TEST_P(KeysTest, GiveWhatTheClicksGive) {
  const KeyCase& c = GetParam();
  const Outcome keys = ThroughWidgets(c.keys, Printer("keys"));
  const Outcome clicks = ThroughWidgets(c.clicks, Printer("clicks"));
  EXPECT_EQ(keys.errors, std::vector<std::string>{});
  EXPECT_EQ(clicks.errors, std::vector<std::string>{});
  EXPECT_EQ(keys.status, c.status);
  EXPECT_EQ(clicks.status, c.status);
  EXPECT_EQ(keys.options, clicks.options);
  EXPECT_NE(keys.options.find(c.inOptions), std::string::npos) << keys.options;
  EXPECT_FALSE(keys.helpShown) << "a key opened Help";
}

constexpr char kAccount[] =
    "panel \"Job Accounting\"\nclick 1002\npick 3006 \"The name typed below\"\nset 3007 \"alice\"\n";

const KeyCase kKeyCases[] = {
    {"Return prints", "key Return\n", "print\n", "", qrkprint::kPrinted},
    {"Alt P prints", "key Alt+P\n", "print\n", "", qrkprint::kPrinted},
    {"Escape cancels the dialog", "key Escape\n", "cancel\n", "", qrkprint::kCancelled},
    // The field keeps the focus: Return must press OK, not Help.
    {"Return in a password field is OK",
     std::string(kAccount) + "set 3014 \"98765\"\nset 3009 \"pass1234\"\nkey Backtab\nkey Return\nprint\n",
     std::string(kAccount) + "set 3014 \"98765\"\nset 3009 \"pass1234\"\nclick 3001\nprint\n",
     "JBAUserIDTextEditTicket='alice'", qrkprint::kPrinted},
    // Return answers the alert; the focus is then back in the refused field,
    // its text selected, so typing replaces it.
    {"after an alert the keys go to its field",
     std::string(kAccount) + "set 3014 \"123\"\nclick 3001\nkey Return\nkey 9\nkey 8\nkey 7\nkey 6\nkey 5\n"
                             "key Return\nprint\n",
     std::string(kAccount) + "set 3014 \"123\"\nclick 3001\nanswer 0\nset 3014 \"98765\"\nclick 3001\nprint\n",
     "JBAUserIDTextEditTicket='alice'", qrkprint::kPrinted},
    {"Escape in a setting window is its Cancel",
     "panel \"Print Type\"\npick 101 1\nset 1022 \"carol\"\nkey Escape\nprint\n",
     "panel \"Print Type\"\npick 101 1\nset 1022 \"carol\"\nclick 1028\nprint\n",
     "PrintTypeTicketKey=", qrkprint::kPrinted},
    // Help opened from a setting window closes with either key, and the
    // window goes on taking input meanwhile.
    {"Escape closes help",
     "panel \"Print Type\"\npick 101 1\nclick 1023\nkey Escape\nset 1022 \"alice\"\nset 1026 \"2468\"\nclick "
     "1027\nprint\n",
     "panel \"Print Type\"\npick 101 1\nset 1022 \"alice\"\nset 1026 \"2468\"\nclick 1027\nprint\n",
     "PrintTypeTicketKey='2'", qrkprint::kPrinted},
    {"Ctrl W closes help",
     "panel \"Print Type\"\npick 101 1\nclick 1023\nkey Ctrl+W\nset 1022 \"alice\"\nset 1026 \"2468\"\nclick "
     "1027\nprint\n",
     "panel \"Print Type\"\npick 101 1\nset 1022 \"alice\"\nset 1026 \"2468\"\nclick 1027\nprint\n",
     "PrintTypeTicketKey='2'", qrkprint::kPrinted},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeysTest, testing::ValuesIn(kKeyCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(KeysTest, TabWalksTheDialogFromThePrinterTopToBottomLeftToRight) {
  const qrk::test::PrivatePreferenceFolders preferences;
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = BUILT_PLUGINS;
  platform::GuiSession session;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                           {{"tabs", {}, std::string(EXAMPLE_PPDS) + "/Default00.ppd"}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_EQ(QApplication::focusWidget(), dialog.printerList());
  std::vector<QWidget*> visited;
  for (QWidget* at = QApplication::focusWidget(); at && visited.size() < 200;) {
    visited.push_back(at);
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == visited.front()) break;
  }
  ASSERT_GE(visited.size(), 8u);
  std::vector<std::string> names;
  for (QWidget* widget : visited) names.push_back(widget->objectName().toStdString());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"printerList", "copies", "paperSizeList", "panelList"}));
  EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
            (std::vector<std::string>{"helpButton", "summaryButton", "cancelButton", "printButton"}));
  // The panel's controls between them, row by row.
  QWidget* area = dialog.panelArea();
  for (std::size_t i = 5; i + 4 < visited.size(); ++i) {
    const QRect before(visited[i - 1]->mapTo(area, QPoint()), visited[i - 1]->size());
    const QRect now(visited[i]->mapTo(area, QPoint()), visited[i]->size());
    const bool sameRow = now.center().y() <= before.bottom() && before.center().y() <= now.bottom();
    EXPECT_TRUE(sameRow ? now.x() > before.x() : now.center().y() > before.center().y())
        << names[i - 1] << " then " << names[i];
  }
  dialog.cancel();
}

}  // namespace
