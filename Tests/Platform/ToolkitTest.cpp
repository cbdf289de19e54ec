// The headless toolkit: modal loops driven through the hook, user actions
// that fire actions as a real toolkit would, formatters, menus, alerts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace platform {
namespace {

constexpr int kOkTag = 1;
constexpr int kFieldTag = 10;
constexpr int kSetupTag = 20;

// Tags are how the user:: helpers find a control inside a window, so every control a test drives
// gets one; a value only has to be unique within its window, which is why tag 1 is reused across
// tests.
class ToolkitTest : public ::testing::Test {
 protected:
  // The Application is one shared object for every test, so its recorded beeps and alerts are
  // cleared first; otherwise the beep and alert counts below would include earlier tests.
  void SetUp() override { Application::shared().clearRecords(); }
  // The hook lambdas capture the test's locals by reference, so the hook is dropped when the test
  // ends; a later session must not call a lambda whose captures are gone.
  void TearDown() override { Application::shared().setModalHook(nullptr); }

  Application& app = Application::shared();
};

// Digits and one point, at most three characters: refuses the rest while
// typing, and beeps as the dialogs expect.
class ShortNumberFormatter : public Formatter {
 public:
  // Takes the finished text as the object value unchanged and never refuses, so only the keystroke
  // check below can turn text away.
  bool getObjectValue(std::string* object, const std::string& text, std::string*) override {
    *object = text;
    return true;
  }
  std::optional<std::string> stringForObjectValue(const std::string& object) override { return object; }
  // Runs on every keystroke with the text the field would hold. Typing "12.5" checks "1", "12" and
  // "12." (three characters, digits and a point) and accepts them, then "12.5" (four characters)
  // fails: the error is set and one beep is counted.
  bool isPartialStringValid(const std::string& partial, std::string*, std::string* error) override {
    bool ok = partial.size() <= 3 && partial.find_first_not_of("0123456789.") == std::string::npos;
    if (!ok) {
      if (error) *error = "String too long.";
      NSBeep();
    }
    return ok;
  }
};

// The parent takes ownership of the new button through the unique_ptr; the raw pointer returned
// stays valid only while the view keeps the button.
Button* AddButton(View* parent, int tag, std::function<void(Control*)> action) {
  auto* button = parent->addSubview(std::make_unique<Button>());
  button->setTag(tag);
  button->setAction(std::move(action));
  return button;
}

// The loop calls the hook once per pass with the modal window, and the hook's result tells the
// loop whether the user did anything. On the first pass steps is empty, so it types "12"; on the
// second it clicks OK, whose action stops the session with code 7.
TEST_F(ToolkitTest, RunModalReturnsOnlyAfterTheHookClicksOk) {
  Window window(Rect{0, 0, 200, 100}, "Setup");
  auto* field = window.contentView()->addSubview(std::make_unique<TextField>());
  field->setTag(kFieldTag);
  AddButton(window.contentView(), kOkTag, [&](Control*) { app.stopModalWithCode(7); });

  std::vector<std::string> steps;
  app.setModalHook([&](Window& modal) {
    EXPECT_EQ(&modal, &window);
    EXPECT_EQ(app.modalWindow(), &window);
    if (steps.empty()) {
      steps.push_back("type");
      return user::TypeText(modal, kFieldTag, "12");
    }
    steps.push_back("ok");
    return user::ClickButton(modal, kOkTag);
  });

  // The code given to stopModalWithCode is what runModalForWindow returns, and only after the
  // session ends is the depth back at 0.
  EXPECT_EQ(app.runModalForWindow(&window), 7);
  EXPECT_EQ(steps, (std::vector<std::string>{"type", "ok"}));
  EXPECT_EQ(field->stringValue(), "12");
  EXPECT_EQ(app.modalDepth(), 0);
  EXPECT_TRUE(window.isVisible());  // closing is the caller's job
}

// Clicking Setup runs a second session from inside the outer button's action, so two sessions are
// open at once; the inner OK ends only the inner one, and the outer action then carries on before
// the outer loop takes its next pass.
TEST_F(ToolkitTest, NestedModalSessionsEndInnermostFirst) {
  Window outer, inner;
  std::vector<std::string> events;
  AddButton(inner.contentView(), kOkTag, [&](Control*) {
    events.push_back("inner ok");
    app.stopModal();
  });
  AddButton(outer.contentView(), kSetupTag, [&](Control*) {
    events.push_back("inner opened");
    // The inner session is ended with a plain stopModal, which gives kModalResponseStop.
    EXPECT_EQ(app.runModalForWindow(&inner), kModalResponseStop);
    events.push_back("inner returned");
    inner.close();
  });
  AddButton(outer.contentView(), kOkTag, [&](Control*) {
    events.push_back("outer ok");
    app.stopModal();
  });
  app.setModalHook([&](Window& modal) {
    // Only while the inner session runs inside the outer action are two sessions open, hence depth
    // 2.
    if (&modal == &inner) {
      EXPECT_EQ(app.modalDepth(), 2);
      return user::ClickButton(modal, kOkTag);
    }
    // On the outer loop's first pass events is still empty, so Setup is clicked; after the inner
    // session it holds three entries and the outer OK is clicked.
    bool innerDone = !events.empty();
    return user::ClickButton(modal, innerDone ? kOkTag : kSetupTag);
  });

  EXPECT_EQ(app.runModalForWindow(&outer), kModalResponseStop);
  EXPECT_EQ(events, (std::vector<std::string>{"inner opened", "inner ok", "inner returned", "outer ok"}));
  EXPECT_FALSE(inner.isVisible());
}

TEST_F(ToolkitTest, SessionNobodyCanEndIsAborted) {
  Window window;
  // With no hook nothing can act, so the session has no way to end and runModalForWindow gives the
  // abort code instead of looping forever.
  EXPECT_EQ(app.runModalForWindow(&window), kModalResponseAbort);  // no hook at all

  int calls = 0;
  // The hook returns true on calls 1 and 2 and false on call 3, when the loop gives up with abort;
  // so exactly three calls are made.
  app.setModalHook([&](Window&) { return ++calls < 3; });  // acts twice, then gives up
  EXPECT_EQ(app.runModalForWindow(&window), kModalResponseAbort);
  EXPECT_EQ(calls, 3);
}

// The button's action resets the unique_ptr and so destroys the very window whose session is
// running; the session has to end with abort and not touch the destroyed window again.
TEST_F(ToolkitTest, WindowDestroyedByItsOwnActionEndsItsSession) {
  auto window = std::make_unique<Window>();
  AddButton(window->contentView(), kOkTag, [&](Control*) { window.reset(); });
  app.setModalHook([&](Window& modal) { return user::ClickButton(modal, kOkTag); });
  EXPECT_EQ(app.runModalForWindow(window.get()), kModalResponseAbort);
  EXPECT_EQ(window, nullptr);
}

TEST_F(ToolkitTest, FormatterRefusesKeystrokesAndBeeps) {
  Window window;
  auto* field = window.contentView()->addSubview(std::make_unique<TextField>());
  field->setTag(kFieldTag);
  field->setFormatter(std::make_unique<ShortNumberFormatter>());
  int actions = 0;
  field->setAction([&](Control*) { ++actions; });

  // "2.5" fits; of "12.5" the last key is refused, the rest stays.
  EXPECT_TRUE(user::TypeText(window, kFieldTag, "2.5"));
  EXPECT_EQ(field->stringValue(), "2.5");
  EXPECT_EQ(app.beepCount(), 0);

  // Emptying the field first, so that the next typing starts from no text.
  EXPECT_TRUE(user::ReplaceText(window, kFieldTag, ""));
  EXPECT_FALSE(user::TypeText(window, kFieldTag, "12.5"));
  EXPECT_EQ(field->stringValue(), "12.");
  EXPECT_EQ(field->lastErrorDescription(), "String too long.");
  EXPECT_EQ(app.beepCount(), 1);

  // A refused paste keeps the old text.
  EXPECT_FALSE(user::ReplaceText(window, kFieldTag, "abc"));
  EXPECT_EQ(field->stringValue(), "12.");
  EXPECT_EQ(app.beepCount(), 2);
  // Four edits ended: typing "2.5", the clearing, typing "12.5" and the refused paste; each one
  // ends with the action, even when its text was cut short or refused.
  EXPECT_EQ(actions, 4);  // editing ends with the action each time
  EXPECT_EQ(window.firstResponder(), field);
}

TEST_F(ToolkitTest, FormatterRefusingTheFinishedTextPutsTheOldTextBack) {
  // Refuses only in getObjectValue, the check of the finished text, so every keystroke passes and
  // the refusal comes when editing ends.
  struct NoEmpty : ShortNumberFormatter {
    bool getObjectValue(std::string* object, const std::string& text, std::string* error) override {
      if (text.empty()) {
        *error = "empty";
        return false;
      }
      *object = "#" + text;
      return true;
    }
  };
  TextField field;
  field.setFormatter(std::make_unique<NoEmpty>());
  field.setStringValue("5");
  int actions = 0;
  field.setAction([&](Control*) { ++actions; });
  // The empty text fails getObjectValue: the field goes back to "5" and the action does not run.
  EXPECT_FALSE(field.performReplace(""));
  EXPECT_EQ(field.stringValue(), "5");
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(field.performReplace("7"));
  // The object value is what the formatter made of the text ("#" prefixed), while stringValue
  // keeps the typed text.
  EXPECT_EQ(field.objectValue(), "#7");
  EXPECT_EQ(actions, 1);
}

// Item 1 ("By pages") is disabled in every case; each case builds a fresh window and pop-up so no
// selection carries over from the case before.
TEST_F(ToolkitTest, MenuItemEnablingDecidesWhatTheUserCanPick) {
  struct Case {
    bool autoenables;
    int pick;
    bool picked;
  } cases[] = {
      {false, 1, false},  // disabled item refused
      {false, 2, true},
      {true, 1, true},    // automatic enabling overrides the item's flag
      {false, 7, false},  // no such item
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "autoenables " << c.autoenables << " pick " << c.pick);
    Window window;
    auto* popUp = window.contentView()->addSubview(std::make_unique<PopUpButton>());
    popUp->setTag(kSetupTag);
    popUp->setAutoenablesItems(c.autoenables);
    for (const char* title : {"Off", "By pages", "By copies"})
      popUp->addItemWithTitle(title)->setRepresentedObject(title);
    popUp->itemAtIndex(1)->setEnabled(false);
    int actions = 0;
    popUp->setAction([&](Control*) { ++actions; });

    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);  // a pop-up selects its first item
    EXPECT_EQ(user::PickMenuItem(window, kSetupTag, c.pick), c.picked);
    // A refused or missing pick leaves the first item selected, as before it.
    EXPECT_EQ(popUp->indexOfSelectedItem(), c.picked ? c.pick : 0);
    EXPECT_EQ(actions, c.picked ? 1 : 0);
  }
}

// Selection index -1 means no item is selected: a pop-up ends up there when its items are all
// removed and selects the first item added after that.
TEST_F(ToolkitTest, PopUpSelectionFollowsTheMenu) {
  PopUpButton popUp;
  popUp.addItemWithTitle("A");
  popUp.addItemWithTitle("B");
  popUp.selectItemAtIndex(1);
  popUp.selectItemAtIndex(5);  // out of range: unchanged
  EXPECT_EQ(popUp.titleOfSelectedItem(), "B");
  popUp.removeAllItems();
  EXPECT_EQ(popUp.indexOfSelectedItem(), -1);
  popUp.addItemWithTitle("C");
  EXPECT_EQ(popUp.indexOfSelectedItem(), 0);

  // With true as the second constructor argument, adding an item does not select it.
  PopUpButton pullDown(Rect{}, true);
  pullDown.addItemWithTitle("Title");
  EXPECT_EQ(pullDown.indexOfSelectedItem(), -1);
}

TEST_F(ToolkitTest, ButtonsAndSteppersChangeTheirValueOnUserAction) {
  Window window;
  auto* check = window.contentView()->addSubview(std::make_unique<Button>(Rect{}, ButtonType::Switch));
  auto* radio = window.contentView()->addSubview(std::make_unique<Button>(Rect{}, ButtonType::Radio));
  auto* stepper = window.contentView()->addSubview(std::make_unique<Stepper>());
  check->setTag(1), radio->setTag(2), stepper->setTag(3);
  stepper->setMinValue(1), stepper->setMaxValue(3), stepper->setIntValue(2);

  // What the clicks leave in the controls is what this test checks.
  (void)user::ClickButton(window, 1);
  EXPECT_EQ(check->intValue(), 1);
  (void)user::ClickButton(window, 1);
  EXPECT_EQ(check->intValue(), 0);
  (void)user::ClickButton(window, 2);
  (void)user::ClickButton(window, 2);
  EXPECT_EQ(radio->intValue(), 1);  // a radio button only turns on

  int actions = 0;
  stepper->setAction([&](Control*) { ++actions; });
  // The value and the action count after the presses are what is checked.
  for (int i = 0; i < 3; ++i) (void)user::PressStepperArrow(window, 3, StepperArrow::Up);
  EXPECT_EQ(stepper->intValue(), 3);  // stops at the maximum
  for (int i = 0; i < 4; ++i) (void)user::PressStepperArrow(window, 3, StepperArrow::Down);
  EXPECT_EQ(stepper->intValue(), 1);
  EXPECT_EQ(actions, 7);
}

// Each control here is unusable in its own way: a disabled button, a button inside a hidden box, a
// field that is not editable, a tag that names a field rather than a button, and a tag that names
// nothing.
TEST_F(ToolkitTest, UnusableControlsRefuseTheUser) {
  Window window;
  auto* box = window.contentView()->addSubview(std::make_unique<Box>(Rect{}, "Group"));
  int actions = 0;
  auto count = [&](Control*) { ++actions; };
  AddButton(window.contentView(), 1, count)->setEnabled(false);
  // The box is hidden only after the button is added, so the button's own hidden flag is never
  // set; only its container's is.
  AddButton(box, 2, count);
  box->setHidden(true);
  auto* field = window.contentView()->addSubview(std::make_unique<TextField>());
  field->setTag(3);
  field->setEditable(false);
  field->setAction(count);

  EXPECT_FALSE(user::ClickButton(window, 1));
  EXPECT_FALSE(user::ClickButton(window, 2));
  EXPECT_FALSE(user::TypeText(window, 3, "x"));
  EXPECT_FALSE(user::ClickButton(window, 3));  // not a button
  EXPECT_FALSE(user::ClickButton(window, 99));
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(field->stringValue(), "");
}

TEST_F(ToolkitTest, ControlDestroyedByItsOwnActionIsNotTouchedAgain) {
  Window window;
  auto* field = window.contentView()->addSubview(std::make_unique<TextField>());
  field->setTag(kFieldTag);
  // Removing the field from its superview destroys it while its own action is running.
  field->setAction([](Control* sender) { sender->removeFromSuperview(); });  // destroys it
  // The typing still counts as done, but the helper must not touch the field once its action
  // returns, and the window must not keep the destroyed field as its first responder.
  EXPECT_TRUE(user::TypeText(window, kFieldTag, "x"));
  EXPECT_EQ(window.viewWithTag(kFieldTag), nullptr);
  EXPECT_EQ(window.firstResponder(), nullptr);
}

TEST_F(ToolkitTest, AlertAnswersThroughTheHookAndIsRecorded) {
  auto icon = Image::initWithContentsOfFile(std::filesystem::path(PLATFORM_FIXTURES) / "AlertIcon.png");
  // ASSERT rather than EXPECT: with a null image the calls to width and path below would
  // dereference it.
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 16);

  Alert alert;
  alert.setIcon(icon);
  alert.setInformativeText("The page list is not valid.");
  alert.addButtonWithTitle("OK");
  alert.addButtonWithTitle("Cancel");
  app.setModalHook([&](Window& modal) {
    EXPECT_EQ(modal.alert(), &alert);
    // An alert's buttons carry tags kAlertFirstButtonReturn plus their index, so this clicks the
    // second button, "Cancel", and the same value comes back from runModal.
    return user::ClickButton(modal, kAlertFirstButtonReturn + 1);
  });
  EXPECT_EQ(alert.runModal(), kAlertFirstButtonReturn + 1);

  app.setModalHook(nullptr);  // nobody answers: the default button
  EXPECT_EQ(alert.runModal(), kAlertFirstButtonReturn);

  // Every run is recorded, the one the hook answered and the one nobody answered, so there are two
  // records; the first keeps the hook's answer.
  ASSERT_EQ(app.alerts().size(), 2u);
  const AlertRecord& first = app.alerts()[0];
  EXPECT_EQ(first.informativeText, "The page list is not valid.");
  EXPECT_EQ(first.messageText, "");
  EXPECT_EQ(first.buttonTitles, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(first.iconPath, icon->path().string());
  EXPECT_EQ(first.response, kAlertFirstButtonReturn + 1);
}

TEST_F(ToolkitTest, OnlyAnEnabledFieldTakesTheFocus) {
  Window window;
  auto* field = window.contentView()->addSubview(std::make_unique<TextField>());
  field->setEnabled(false);
  // A disabled field refuses the focus; once enabled it takes it and the window records it as
  // first responder.
  EXPECT_FALSE(field->becomeFirstResponder());
  field->setEnabled(true);
  EXPECT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(window.firstResponder(), field);
}

}  // namespace
}  // namespace platform
