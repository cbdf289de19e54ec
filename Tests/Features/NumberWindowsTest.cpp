// The offset stacking list and the number windows (number in sequence,
// offset per page, offset per copy): opening them, the numbers they take,
// and what reaches the job, in-process and through the built qrk-print.
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "NumberWindowTables.h"
#include "PFNumberWindows.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace {

namespace fs = std::filesystem;
using features::test::ExamplePPD;
using features::test::ShownFeaturesPanel;
using qrk::test::HostFake;

// Window and button tags of the offset windows.
constexpr int kPagesOK = 604, kPagesCancel = 605;
// The Cancel button of the window that choosing offset by copies opens.
constexpr int kUnitsCancel = 705;

// The Features panel of the Default00 example PPD. `before` runs before the panel reads its
// values, and the tests use it to mark PPD choices.
struct Panel : ShownFeaturesPanel {
  explicit Panel(const Prepare& before = {}) : ShownFeaturesPanel(ExamplePPD("Default00"), before) {}
};

// Records the windows that open; each is closed with the button of `close`.
struct OpenedWindows {
  // While this object lives, every window run modally through the shared application has its title
  // recorded and is closed by clicking the button tagged `close`. The hook returns ClickButton's
  // result.
  explicit OpenedWindows(int close) {
    // The hook captures `this`, so the object must stay where it was built for as long as windows
    // can open.
    platform::Application::shared().setModalHook([this, close](platform::Window& window) {
      titles.push_back(window.title());
      return platform::user::ClickButton(window, close);
    });
  }
  // Clearing the hook here keeps a later step or test from being answered by this object, which is
  // gone by then.
  ~OpenedWindows() { platform::Application::shared().setModalHook({}); }
  // Titles in the order the windows opened.
  std::vector<std::string> titles;
};

// Item 3 opens the pages window, which is cancelled. Choosing 3 again opens nothing, so Cancel
// left the list on 3. Item 4 opens the copies window, and item 1 opens none. Item 3 then opens the
// pages window again, and OK closes it.
TEST(OffsetStackingList, ChoosingByPagesOrByCopiesOpensItsWindowOnlyWhenTheChoiceChanges) {
  Panel built;
  // Null when no page of the panel holds the list; the assert stops the test before the pointer is
  // used.
  platform::PopUpButton* jog = built.PageList("QRJog");
  ASSERT_TRUE(jog);
  const struct {
    int item;
    int close;
    std::vector<std::string> opened;
  } steps[] = {
      {3, kPagesCancel, {"Offset by Pages"}},  {3, kPagesCancel, {}},  // already the value
      {4, kUnitsCancel, {"Offset by Copies"}}, {1, kUnitsCancel, {}}, {3, kPagesOK, {"Offset by Pages"}},
  };
  for (const auto& step : steps) {
    // Built inside the loop so each step has its own record, and its destructor removes the hook
    // before the next step.
    OpenedWindows windows(step.close);
    ASSERT_TRUE(jog->performSelectItem(step.item)) << step.item;
    EXPECT_EQ(windows.titles, step.opened) << step.item;
  }
  // The last accepted choice is marked in the PPD. The panel's value for Pages is 4, as the next
  // test also expects.
  EXPECT_EQ(built.host.marked("QRJog"), "Pages");
  EXPECT_EQ(built.panel.getOffsetStackingValue(), 4);
}

// Regression: the list's own key was written before the host had accepted
// the "QRJog" choice, so a refused choice left a job whose key said
// "offset by pages" while the PPD said otherwise. The key follows only an
// accepted choice.
TEST(OffsetStackingList, ItsKeyIsWrittenOnlyOnceTheHostAcceptedTheChoice) {
  // A fresh panel for each pass, with Pages marked before it reads its values, so both passes
  // start from 4.
  for (const bool refuse : {false, true}) {
    Panel built([](HostFake& host) { ppdMarkOption(host.ppdFile(), "QRJog", "Pages"); });
    ASSERT_EQ(built.panel.getOffsetStackingValue(), 4);
    // With choices refused, shouldPrint fails and the list's key stays empty; with them accepted,
    // the key is written as 4.
    built.host.refuseChoices(refuse);
    EXPECT_EQ(built.panel.shouldPrint(), !refuse);
    EXPECT_EQ(built.host.setting(OffsetStackingListTicket), refuse ? "" : "4") << refuse;
  }
}

// One number window as the tests drive it.
struct NumberWindow {
  // Label used in failure messages.
  const char* name;
  // The panel's getter for this window, called as `(panel.*window)()`.
  PopupWinInPanelMNFeatures* (PrintFeaturesPDEqrk::*window)() const;
  // Tags of the window's controls; `restore` is the Default button.
  int field, stepper, ok, cancel, restore;
  // The informative text the refusal alert must show.
  const char* message;
};
const NumberWindow kNumberInSequence = {"number in sequence",
                                        &PrintFeaturesPDEqrk::getNumInSeqWnd,
                                        features::NumInSequenceEditTextID,
                                        features::NumInSequenceLittleArrowID,
                                        features::NumInSequenceOKButtonID,
                                        features::NumInSequenceCancelButtonID,
                                        features::NumInSequenceDefaultButtonID,
                                        "Enter a number from 1 to 254."};
const NumberWindow kOffsetPages = {"offset per page",
                                   &PrintFeaturesPDEqrk::getOffsetStackingPagesWnd,
                                   features::OffsetStackingPagesEditTextID,
                                   features::OffsetStackingPagesLittleArrowID,
                                   features::OffsetStackingPagesOKButtonID,
                                   features::OffsetStackingPagesCancelButtonID,
                                   features::OffsetStackingPagesDefaultButtonID,
                                   "Enter a number of pages from 2 to 65000."};
const NumberWindow kOffsetCopies = {"offset per copy",
                                    &PrintFeaturesPDEqrk::getOffsetStackingUnitsWnd,
                                    features::OffsetStackingUnitsEditTextID,
                                    features::OffsetStackingUnitsLittleArrowID,
                                    features::OffsetStackingUnitsOKButtonID,
                                    features::OffsetStackingUnitsCancelButtonID,
                                    features::OffsetStackingUnitsDefaultButtonID,
                                    "Enter a number of copies from 2 to 9999."};

// Gives "?" when no view has the tag or the view is not a Control, so a missing view fails the
// comparison instead of crashing.
std::string ViewText(platform::Window& window, int tag) {
  auto* view = dynamic_cast<platform::Control*>(window.viewWithTag(tag));
  return view ? view->stringValue() : "?";
}

// Reads the number the window's stepper holds once a value was committed. The value comes back as
// an untyped pointer, and its first four bytes are copied into an int32. Gives -1 when the window
// is not a PFNumberWndMN or no value comes back.
std::int32_t Committed(const PrintFeaturesPDEqrk& panel, const NumberWindow& w) {
  auto* window = dynamic_cast<PFNumberWndMN*>((panel.*w.window)());
  const void* value = window ? window->numberStepper()->GetValueFromControl() : nullptr;
  std::int32_t number = -1;
  if (value) std::memcpy(&number, value, sizeof number);
  return number;
}

// A text the field will not take (`typeable` false) leaves the field as it was, so OK commits the
// unchanged starting number: 3 for numbering, 2 for the offset windows. That is why those cases
// expect 3 or 2.
TEST(NumberWindows, EachTakesTheNumbersOfItsRangeAndRefusesOthersWithItsMessage) {
  const struct {
    const NumberWindow* w;
    const char* typed;
    bool typeable;  // the field takes the text (digits, not too long)
    int taken;      // the committed number afterwards; -1: refused on OK
  } cases[] = {
      {&kNumberInSequence, "1", true, 1},    {&kNumberInSequence, "254", true, 254},
      {&kNumberInSequence, "0", true, -1},   {&kNumberInSequence, "255", true, -1},
      {&kNumberInSequence, "", true, -1},    {&kNumberInSequence, "1000", false, 3},
      {&kNumberInSequence, "-5", false, 3},  {&kOffsetPages, "2", true, 2},
      {&kOffsetPages, "65000", true, 65000}, {&kOffsetPages, "1", true, -1},
      {&kOffsetPages, "65001", true, -1},    {&kOffsetPages, "123456", false, 2},
      {&kOffsetCopies, "9999", true, 9999},  {&kOffsetCopies, "02", true, 2},
      {&kOffsetCopies, "1", true, -1},       {&kOffsetCopies, "10000", false, 2},
  };
  auto& app = platform::Application::shared();
  for (const auto& c : cases) {
    const std::string where = std::string(c.w->name) + " \"" + c.typed + "\"";
    Panel built;
    auto* window = dynamic_cast<PFNumberWndMN*>((built.panel.*c.w->window)());
    ASSERT_TRUE(window) << where;
    // Kept so a refused case can show that nothing was committed.
    const std::int32_t before = Committed(built.panel, *c.w);
    // Cleared so the alert count belongs to this case alone.
    app.clearRecords();
    int opened = 0;
    // Alerts are checked first and answered with their first button. The first non-alert call is
    // the number window itself: the text is typed and OK clicked. A later non-alert call means the
    // window stayed open after a refusal, so it is cancelled to end the modal run.
    platform::Application::shared().setModalHook([&](platform::Window& open) {
      ++opened;
      if (open.alert()) {
        EXPECT_EQ(open.alert()->informativeText(), c.w->message) << where;
        return platform::user::ClickButton(open, platform::kAlertFirstButtonReturn);
      }
      if (opened > 1) {
        // Refused: the window is still open with the text typed.
        EXPECT_EQ(ViewText(open, c.w->field), c.typed) << where;
        return platform::user::ClickButton(open, c.w->cancel);
      }
      EXPECT_EQ(platform::user::ReplaceText(open, c.w->field, c.typed), c.typeable) << where;
      return platform::user::ClickButton(open, c.w->ok);
    });
    // Returns once the window has closed; the hook is removed right after so it cannot answer
    // another test's windows.
    window->ActivateWindow();
    platform::Application::shared().setModalHook({});
    // A refused case shows exactly one alert and keeps the earlier number. An accepted case shows
    // none and commits the typed number, so "02" is taken as 2.
    if (c.taken < 0) {
      EXPECT_EQ(app.alerts().size(), 1u) << where;
      EXPECT_EQ(Committed(built.panel, *c.w), before) << where;
    } else {
      EXPECT_TRUE(app.alerts().empty()) << where;
      EXPECT_EQ(Committed(built.panel, *c.w), c.taken) << where;
    }
  }
}

TEST(NumberWindows, StepsAndDefaultMoveTheFieldAndOnlyOKCommitsThem) {
  Panel built;
  const NumberWindow& w = kNumberInSequence;
  auto* window = dynamic_cast<PFNumberWndMN*>(built.panel.getNumInSeqWnd());
  ASSERT_TRUE(window);
  EXPECT_EQ(Committed(built.panel, w), 3);
  // The hook always returns true, so `user` must close the window with one of its buttons.
  auto run = [&](const std::function<void(platform::Window&)>& user) {
    platform::Application::shared().setModalHook([&](platform::Window& open) {
      user(open);
      return true;
    });
    window->ActivateWindow();
    platform::Application::shared().setModalHook({});
  };
  run([&](platform::Window& open) {
    EXPECT_EQ(ViewText(open, w.field), "3");
    // Two steps up take 3 to 5. After 200 is typed, a step down gives 199, so the stepper follows
    // the typed text. Default gives 3 and a step down gives 2, but Cancel commits none of it.
    EXPECT_TRUE(platform::user::PressStepperArrow(open, w.stepper, platform::StepperArrow::Up));
    EXPECT_TRUE(platform::user::PressStepperArrow(open, w.stepper, platform::StepperArrow::Up));
    EXPECT_EQ(ViewText(open, w.field), "5");
    EXPECT_TRUE(platform::user::ReplaceText(open, w.field, "200"));
    EXPECT_TRUE(platform::user::PressStepperArrow(open, w.stepper, platform::StepperArrow::Down));
    EXPECT_EQ(ViewText(open, w.field), "199");
    EXPECT_TRUE(platform::user::ClickButton(open, w.restore));
    EXPECT_EQ(ViewText(open, w.field), "3");
    EXPECT_TRUE(platform::user::PressStepperArrow(open, w.stepper, platform::StepperArrow::Down));
    EXPECT_EQ(ViewText(open, w.field), "2");
    EXPECT_TRUE(platform::user::ClickButton(open, w.cancel));
  });
  EXPECT_EQ(Committed(built.panel, w), 3);
  run([&](platform::Window& open) {
    // Shows the committed 3, not the 2 that was left in the field at Cancel.
    EXPECT_EQ(ViewText(open, w.field), "3");  // the committed number again
    EXPECT_TRUE(platform::user::ReplaceText(open, w.field, "42"));
    EXPECT_TRUE(platform::user::ClickButton(open, w.ok));
  });
  EXPECT_EQ(Committed(built.panel, w), 42);
}

// Regression: the summary read the field's view, so after Cancel it showed
// a number the job does not carry. It shows the committed number.
TEST(NumberWindows, SummaryShowsTheCommittedNumberAfterCancel) {
  // Numbering on and offset by copies are marked before the panel reads, so both windows' entries
  // reach the summary.
  Panel built([](HostFake& host) {
    ppdMarkOption(host.ppdFile(), "QRTabNumberInSequence", "True");
    ppdMarkOption(host.ppdFile(), "QRJog", "Copies");
  });
  // Each window gets "40" typed and is then cancelled, so its committed number must stay.
  for (const NumberWindow* w : {&kNumberInSequence, &kOffsetCopies}) {
    platform::Application::shared().setModalHook([&](platform::Window& open) {
      EXPECT_TRUE(platform::user::ReplaceText(open, w->field, "40"));
      return platform::user::ClickButton(open, w->cancel);
    });
    (built.panel.*w->window)()->ActivateWindow();
    platform::Application::shared().setModalHook({});
  }
  std::map<std::string, std::string> lines;
  // Only string values are kept; entries with other value types are skipped.
  for (const auto& [title, value] : built.panel.summaryInfo()) {
    if (const std::string* text = value.asString()) lines[title] = *text;
  }
  // The committed 3 and 2 show, not the 40 typed before Cancel.
  EXPECT_EQ(lines["First Tab Number"], "3");
  EXPECT_EQ(lines["Copies per Offset"], "2");
  // Offset by copies: no offset per page entry.
  EXPECT_EQ(lines.count("Pages per Offset"), 0u);
  // Saving writes the settings, which must carry the same committed numbers.
  ASSERT_TRUE(built.panel.shouldPrint());
  EXPECT_EQ(built.host.setting(NumInSequenceLArrowTicket), "3");
  EXPECT_EQ(built.host.setting(OffsetStackingUnitsLArrowTicket), "2");
}

// ---------------------------------------------------------------- through qrk-print

TEST(NumberWindowsPrintCommand, NumbersReachTheJobAttributesTheFilterWrites) {
  // The preference and temporary folders are shared by every case. The job file is removed before
  // each run, so a case never reads an earlier case's job.
  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::TemporaryFolder folder;
  // In case one, 17 stepped up gives 18, and 2 stepped up twice gives 4. In case two, 1 is refused
  // and answered, then 65000 is taken; the window is reopened, 12 is typed and cancelled, so 65000
  // stays. In case three, Default replaces 99 with 3 before OK.
  const struct {
    const char* what;
    const char* actions;
    std::vector<std::string> summary, job;
  } cases[] = {
      {"numbering typed and stepped, offset by copies stepped",
       "ppd QRTabNumberInSequence True\nclick 111\nset 612 \"17\"\nstep 613 up\nclick 617\n"
       "ppd QRJog Copies\nstep 703 up\nstep 703 up\nclick 704\n",
       {"First Tab Number: 18\n", "Copies per Offset: 4\n"},
       {"@PJL SET JOBATTR=\"@MDOC=18\"", "@PJL SET JOBOFFSET=COPIES", "@PJL SET JOBATTR=\"@OCSN=4\""}},
      {"a refused number, then one of the range; reopened and cancelled",
       "ppd QRJog Pages\nset 602 \"1\"\nclick 604\nanswer \"OK\"\nset 602 \"65000\"\nclick 604\n"
       "click 108\nset 602 \"12\"\nclick 605\n",
       {"Pages per Offset: 65000\n"},
       {"@PJL SET JOBOFFSET=PAGES", "@PJL SET JOBATTR=\"@OCSN=65000\""}},
      {"default puts the first number back",
       "ppd QRTabNumberInSequence True\nclick 111\nset 612 \"99\"\nclick 615\nclick 617\n",
       {"First Tab Number: 3\n"},
       {"@PJL SET JOBATTR=\"@MDOC=3\""}},
  };
  for (const auto& c : cases) {
    qrk::test::WriteFile(folder.path() / "actions", c.actions);
    const fs::path output = folder.path() / "job.prn";
    fs::remove(output);
    // The shell runs qrk-print as `$0` with its arguments, so its error output lands in
    // `run.output` with the summary.
    const auto run = qrk::test::RunProgram({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", QRK_PRINT, "--ppd",
                                            ExamplePPD("Default00").string(), "--plugins", PLUGINS_DIR, "-a",
                                            (folder.path() / "actions").string(), "--summary", "--output",
                                            output.string(), EXAMPLE_JOB});
    // A failed run ends the test here, before the job file is read.
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.output;
    for (const std::string& line : c.summary) {
      EXPECT_NE(run.output.find(line), std::string::npos) << c.what << ": " << line << run.output;
    }
    const std::string job = qrk::test::ReadFile(output);
    for (const std::string& line : c.job) {
      // The appended newline makes each expected attribute end a line, so a longer value such as
      // JOBOFFSET=COPIESX would not match.
      EXPECT_NE(job.find(line + "\n"), std::string::npos) << c.what << ": " << line << "\n" << job;
    }
  }
}

}  // namespace
