// The plug-ins' windows driven through the real widgets as a person drives
// them: a value changed, a wrong value refused with its alert while the
// window stays open, then OK, or Cancel. What the job carries afterwards
// must match, to the byte, what the same action script gives on the
// headless toolkit.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "ActionScript.h"
#include "KeyringProbe.h"
#include "PlatformMatchers.h"
#include "PrintDialogWindow.h"
#include "TestSupport.h"
#include "Toolkit/Application.h"
#include "WidgetActions.h"
#include "WidgetChecks.h"

namespace {

using qrk::test::Made;

namespace fs = std::filesystem;
using qrkprint::PrintDialogWindow;

struct WindowCase {
  const char* name;
  const char* printer;  // an example printer
  // A script of action lines. alertText must appear in the last answered alert's informative text;
  // inOptions must appear in the options output.
  std::string actions;  // each "answer" line answers one alert
  std::string alertText;
  std::string inOptions;
  // Passwords are kept in the keyring; without one, the plug-ins tell once
  // that they cannot remember them: a notice the scripts do not expect.
  bool needsKeyring = false;
};

// Letters and digits only, for file and test names.
std::string Identifier(std::string name) {
  // Every character that is not alphanumeric becomes '_': "print-time identification" gives
  // "print_time_identification".
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The options one side has and the other has not, for a readable failure.
std::string Difference(const std::string& widgets, const std::string& scripted) {
  // Splits on whitespace into sets, so order and repeated words are lost. Two outputs that differ
  // only in these ways give an empty difference.
  auto words = [](const std::string& text) {
    std::set<std::string> set;
    std::istringstream in(text);
    for (std::string word; in >> word;) set.insert(word);
    return set;
  };
  const auto left = words(widgets), right = words(scripted);
  std::string out;
  for (const auto& word : left) {
    if (!right.count(word)) out += "\n  widgets only:  " + word;
  }
  for (const auto& word : right) {
    if (!left.count(word)) out += "\n  scripted only: " + word;
  }
  return out;
}

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const WindowCase& c) { return out << c.name; }

std::size_t AnswersIn(const std::string& actions) {
  std::size_t count = 0;
  // Counts each occurrence of "answer" anywhere in the script, quoted text included; the
  // accounting script counts 2.
  for (std::size_t at = actions.find("answer"); at != std::string::npos; at = actions.find("answer", at + 1)) ++count;
  return count;
}

class WindowsThroughWidgets : public testing::TestWithParam<WindowCase> {
 protected:
  // A copy of the example printer under a name of this run alone: the
  // keyring that keeps passwords is shared by the tests running at the same
  // time, and keyed by printer.
  fs::path Printer(const std::string& run) {
    // The copy is named from this test's key and the run ("cli" or "gui"), so the two sides, and
    // tests running at the same time, never share a printer name in the keyring.
    const fs::path copy = folder.path() / (Identifier(qrk::test::KeyOfThisTest(run)) + ".ppd");
    fs::copy_file(std::string(EXAMPLE_PPDS) + "/" + GetParam().printer + ".ppd", copy);
    return copy;
  }

  std::string Scripted() {
    // Fresh preference folders for this run, passed to the child through its environment, so that
    // nothing saved by one side is seen by the other.
    const qrk::test::PrivatePreferenceFolders preferences;
    qrk::test::WriteFile(folder.path() / "actions", GetParam().actions);
    const auto run = qrk::test::RunProgram({QRK_PRINT, "--ppd", Printer("cli").string(), "--plugins", BUILT_PLUGINS,
                                            "-a", (folder.path() / "actions").string(), "--options"},
                                           {"XDG_CONFIG_HOME=" + preferences.currentUserRoot().string(),
                                            "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.anyUserFolder().string()});
    // On a non-zero status the program's output is shown.
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
  }

  // Runs the actions on the desktop dialog; the alerts shown are collected.
  std::string ThroughWidgets(std::vector<platform::AlertRecord>* alerts) {
    const qrk::test::PrivatePreferenceFolders preferences;
    std::string error;
    auto actions = qrkprint::ParseActions(GetParam().actions, &error);
    EXPECT_THAT(actions, Made(error));
    // A parse failure is reported through the matcher, and the empty result then fails the
    // comparison.
    if (!actions) return {};
    qrkprint::CommandLine line;
    line.optionsOnly = true;
    line.plugIns = BUILT_PLUGINS;
    platform::GuiSession session;
    PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, {{"gui", {}, Printer("gui")}}, 0);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Alerts accumulate across the whole application; the count taken now lets only this run's
    // alerts be copied out below.
    const auto& shown = platform::Application::shared().alerts();
    const std::size_t before = shown.size();
    qrkprint::WidgetActions driver(dialog, session, std::move(*actions));
    std::vector<std::string> layoutProblems;
    driver.setWindowObserver(qrk::test::CheckEachWindow(&layoutProblems));
    // The options the dialog writes out are taken from stdout, to be compared with the command's
    // output.
    testing::internal::CaptureStdout();
    driver.run();
    const std::string options = testing::internal::GetCapturedStdout();
    EXPECT_EQ(driver.errors(), std::vector<std::string>{});
    EXPECT_EQ(layoutProblems, std::vector<std::string>{});
    // A depth of 0 means every modal window the script opened was closed again.
    EXPECT_EQ(platform::Application::shared().modalDepth(), 0);
    alerts->assign(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
    return options;
  }

  qrk::test::TemporaryFolder folder;
};

TEST_P(WindowsThroughWidgets, GiveTheScriptedJob) {
  const WindowCase& c = GetParam();
  if (c.needsKeyring && !qrk::test::KeyringAvailable()) GTEST_SKIP() << "no unlocked keyring on a session bus";
  const std::string scripted = Scripted();
  std::vector<platform::AlertRecord> alerts;
  const std::string throughWidgets = ThroughWidgets(&alerts);
  // A plain boolean check, so that the failure message is the word-by-word difference rather than
  // two long dumps.
  EXPECT_TRUE(throughWidgets == scripted) << Difference(throughWidgets, scripted);
  EXPECT_NE(throughWidgets.find(c.inOptions), std::string::npos) << throughWidgets;
  std::string shown;
  for (const auto& alert : alerts) shown += "\n  alert: " + alert.messageText + " / " + alert.informativeText;
  // The answered alerts come first; a notice may follow at print time
  // (the scripted command acknowledges those by itself).
  const std::size_t answered = AnswersIn(c.actions);
  ASSERT_GE(alerts.size(), answered) << shown;
  // Alerts beyond the answered ones are notices, each with a single button.
  for (std::size_t i = answered; i < alerts.size(); ++i) EXPECT_EQ(alerts[i].buttonTitles.size(), 1u) << shown;
  // Only the last answered alert is checked for alertText; with no answers the check is skipped,
  // which also keeps answered − 1 from wrapping.
  if (answered > 0) {
    EXPECT_NE(alerts[answered - 1].informativeText.find(c.alertText), std::string::npos) << shown;
  }
}

// Most scripts enter a value that is refused, answer its alert, correct the value and confirm; the
// "cancelled" cases close the window with Cancel instead.
const WindowCase kCases[] = {
    {"accounting", "Default00",
     "panel \"Job Accounting\"\nclick 1002\npick 3006 \"The name typed below\"\nset 3007 \"alice\"\n"
     "set 3009 \"pass1234\"\nset 3014 \"123\"\nclick 3001\nanswer 0\nset 3014 \"98765\"\nclick 3001\nprint\n",
     "numeric password", "JBAUserIDTextEditTicket='alice'"},
    {"print-time identification", "Default00",
     "panel \"Job Accounting\"\nclick 1002\nclick 3017\nclick 3021\nclick 3020\nclick 3001\nprint\n"
     "click 4001\nanswer 0\ntype 4006 \"carol\"\nclick 4001\n",
     "user ID", "JBAUserInputRadioBtnTicket='1'", true},
    {"tab margin", "Default00",
     "ppd QRTabMarginShiftEx True\nclick 101\nset 211 \"1\"\nclick 220\nanswer 0\nset 211 \"0.25\"\nstep 212 up\n"
     "click 215\nset 213 \"7.5\"\nclick 220\nprint\n",
     "0.59", "TabMarginMMShiftTicket='75'", false},
    {"tab margin cancelled", "Default00",
     "ppd QRTabMarginShiftEx True\nclick 101\nset 211 \"0.25\"\nclick 215\nclick 219\nprint\n", "",
     "TabMarginInchesTextEditTicket='0.50'", false},
    {"booklet margin", "Default00",
     "ppd QRSignature LeftBind\nclick 106\nclick 107\nset 311 \"1.1\"\nclick 320\nanswer 0\nclick 315\nanswer 0\n"
     "set 311 \"0.5\"\nclick 310\nclick 320\nprint\n",
     "from 0.0 to 1.0 inch", "BookletMarginMMShiftTicket='26'"},
    {"trimmer", "Default00",
     "ppd PageSize A4\nppd QRSignature LeftBind\nppd QRTrimming True\nclick 112\nset 8003 \"9.00\"\nclick 8014\n"
     "answer 0\nset 8003 \"7.60\"\nclick 8014\nclick 112\nset 8003 \"8.10\"\nclick 8013\nprint\n",
     "from 7.48 to 8.19", "TrimmerMMShiftTicket='171'"},
    {"number in sequence", "Default00",
     "ppd QRTabNumberInSequence True\nclick 111\nset 612 \"0\"\nclick 617\nanswer 0\nset 612 \"17\"\nstep 613 up\n"
     "click 617\nprint\n",
     "from 1 to 254", "NumInSequenceLArrowTicket='18'"},
    {"offset per page", "Default00",
     "ppd QRJog Pages\nset 602 \"1\"\nclick 604\nanswer 0\nset 602 \"65000\"\nclick 604\nclick 108\nset 602 \"12\"\n"
     "click 605\nprint\n",
     "from 2 to 65000", "OffsetStackingPagesLArrowTicket='65000'"},
    {"offset per copy", "Default00", "ppd QRJog Copies\nstep 703 up\nstep 703 up\nclick 704\nprint\n", "",
     "OffsetStackingUnitsLArrowTicket='4'"},
    {"separator pages", "Default00",
     "ppd QRIntSheet Tray1\nset 502 \"1,4\"\nclick 504\nanswer 0\nset 502 \"12, 3,5\"\nclick 504\nclick 102\n"
     "set 502 \"7,8\"\nclick 505\nprint\n",
     "from 2 to 9999", "SeparatorPageTicket='3 5 12'"},
    {"secure", "Default00",
     "panel \"Print Type\"\npick 101 1\nset 1022 \"alice\"\nset 1026 \"12\"\nclick 1027\nanswer 0\n"
     "set 1026 \"2468\"\nclick 1027\nprint\n",
     "passcode", "PrintTypeTicketKey='2'"},
    {"sample", "Default00",
     "panel \"Print Type\"\npick 101 2\nset 1012 \"\"\nclick 1017\nanswer 0\nset 1012 \"bob\"\npick 1014 1\n"
     "set 1015 \"Proof A\"\nclick 1017\nprint\n",
     "Enter a user name", "PrintTypeUserNameTicketKey='bob'"},
    {"delayed", "Default00", "panel \"Print Type\"\npick 101 3\ndate 1031 2026-03-01 21:45\nclick 1037\nprint\n", "",
     ":21:45'"},
    {"mailbox", "Default00",
     "panel \"Print Type\"\npick 101 4\nset 1041 \"101\"\nset 1042 \"97531\"\nclick 1047\nanswer 0\n"
     "set 1041 \"042\"\nclick 1047\nprint\n",
     "from 1 to 100", "PrintTypeMBNTicketKey='42'"},
    {"cancelled", "Default00", "panel \"Print Type\"\npick 101 1\nset 1022 \"carol\"\nclick 1028\nprint\n", "",
     "PrintTypeTicketKey='1'"},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsThroughWidgets, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // The same mapping as Identifier: gtest parameter names may only hold letters, digits and
  // underscores.
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

}  // namespace
