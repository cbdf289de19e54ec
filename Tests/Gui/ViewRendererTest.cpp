// The renderer draws every kind of view where its frame says, a person's
// click or key on a widget runs the view's own user operation, and what
// the program changes in a view shows in its widget.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>

#include "Gui/StepperWidget.h"
#include "Gui/ViewRenderer.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/Formatter.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"
#include "WidgetChecks.h"

namespace {

using namespace platform;

// Digits only, at most four.
class DigitsFormatter : public Formatter {
 public:
  // The object is the text itself, unchanged; only empty text fails, so a field with this
  // formatter never accepts "" as its value, and the error argument is left untouched.
  bool getObjectValue(std::string* object, const std::string& text, std::string*) override {
    *object = text;
    return !text.empty();
  }
  std::optional<std::string> stringForObjectValue(const std::string& object) override { return object; }
  // A partial string passes when it has at most four characters, all ASCII digits; an empty string
  // passes too. Typing "1a2b34567" shows the effect: 'a' and 'b' are refused, "1234" builds up,
  // then '5', '6' and '7' are refused because the text is already four long.
  bool isPartialStringValid(const std::string& text, std::string*, std::string*) override {
    return text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
  }
};

// A window with one view of every kind, each action counted.
struct Sample {
  // 320 by 220, the same size the fixture gives its container; the flipped-y expectations below
  // are computed from this height.
  Window window{Rect{0, 0, 320, 220}, "Sample"};
  Box* box;
  Button* check;
  Button* radio;
  PopUpButton* popUp;
  TextField* digits;
  TextField* secret;
  TextField* caption;
  Stepper* stepper;
  Button* ok;
  DatePicker* date;
  // How many times each control's action ran, keyed by the name given to add; operator[] reads an
  // absent name as 0.
  std::map<std::string, int> actions;

  // Creates a T with the frame and hands it to parent through addSubview, keeping the returned raw
  // pointer in the fields. The tag and name are what the renderer carries over to the widget's
  // "tag" property and objectName. Only Control subclasses get an action, so the Box has no count.
  // Each action captures this and adds one to actions[name].
  template <class T>
  T* add(View* parent, Rect frame, int tag, const std::string& name) {
    auto* view = parent->addSubview(std::make_unique<T>(frame));
    view->setTag(tag);
    view->setObjectName(name);
    if constexpr (std::is_base_of_v<Control, T>) {
      view->setAction([this, name](Control*) { ++actions[name]; });
    }
    return view;
  }

  // Frames have their origin at the bottom left of the superview. The box's children are placed in
  // the box's coordinates. With autoenabling off, item 1 ("Left") keeps its disabled flag; the
  // keyboard test counts on this when it expects Down to skip it.
  Sample() {
    View* content = window.contentView();
    box = add<Box>(content, {10, 110, 300, 100}, 0, "box");
    box->setTitle("Finishing");
    check = add<Button>(box, {10, 50, 140, 22}, 1, "check");
    check->setButtonType(ButtonType::Switch);
    check->setTitle("Staple");
    radio = add<Button>(box, {160, 50, 130, 22}, 2, "radio");
    radio->setButtonType(ButtonType::Radio);
    radio->setTitle("Punch");
    popUp = add<PopUpButton>(box, {10, 15, 200, 26}, 3, "popUp");
    for (const char* title : {"None", "Left", "Right"}) popUp->addItemWithTitle(title);
    popUp->setAutoenablesItems(false);
    popUp->itemAtIndex(1)->setEnabled(false);
    caption = add<TextField>(content, {10, 76, 120, 22}, 4, "caption");
    caption->setEditable(false);
    caption->setStringValue("Copies:");
    digits = add<TextField>(content, {140, 76, 80, 24}, 5, "digits");
    digits->setFormatter(std::make_unique<DigitsFormatter>());
    stepper = add<Stepper>(content, {226, 74, 16, 28}, 6, "stepper");
    // The stepper starts at 0 and is capped at 3, so five clicks on its up arrow end at 3.
    stepper->setMaxValue(3);
    secret = add<TextField>(content, {140, 44, 120, 24}, 7, "secret");
    secret->setSecure(true);
    date = add<DatePicker>(content, {10, 44, 120, 24}, 8, "date");
    date->setElements(DatePicker::Elements::TimeOnly);
    ok = add<Button>(content, {220, 8, 90, 28}, 9, "ok");
    ok->setTitle("OK");
  }
};

class ViewRendererTest : public testing::Test {
 protected:
  // The renderer builds the widget tree under the container before it is shown. Waiting for
  // exposure makes sure the simulated clicks hit the real geometry; the ASSERT stops the test if
  // the window never appears.
  void SetUp() override {
    container.resize(320, 220);
    renderer.show(sample.window.contentView(), &container);
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
  }
  // dynamic_cast gives null when the widget is of another Qt class, so a wrong kind fails an
  // ASSERT_NE instead of crashing later.
  template <class W>
  W* widget(const View* view) {
    return dynamic_cast<W*>(renderer.widgetFor(view));
  }

  // Members are destroyed in reverse order: the renderer first, then the container with its
  // widgets, then the views.
  Sample sample;
  QWidget container;
  ViewRenderer renderer;
};

TEST_F(ViewRendererTest, EveryKindGetsItsWidgetAtItsFrameWithYTurnedOver) {
  ASSERT_NE(widget<QGroupBox>(sample.box), nullptr);
  EXPECT_EQ(widget<QGroupBox>(sample.box)->title(), "Finishing");
  // Qt measures y from the top, so top = parent height − y − height: 220 − 110 − 100 = 10.
  EXPECT_EQ(widget<QGroupBox>(sample.box)->geometry(), QRect(10, 220 - 110 - 100, 300, 100));
  ASSERT_NE(widget<QCheckBox>(sample.check), nullptr);
  // The check lies inside the box, so the box's height is used: 100 − 50 − 22 = 28.
  EXPECT_EQ(widget<QCheckBox>(sample.check)->geometry(), QRect(10, 100 - 50 - 22, 140, 22));
  EXPECT_EQ(widget<QCheckBox>(sample.check)->parentWidget(), widget<QGroupBox>(sample.box));
  EXPECT_NE(widget<QRadioButton>(sample.radio), nullptr);
  EXPECT_NE(widget<QComboBox>(sample.popUp), nullptr);
  EXPECT_EQ(widget<QLabel>(sample.caption)->text(), "Copies:");
  EXPECT_EQ(widget<QLineEdit>(sample.digits)->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(widget<QLineEdit>(sample.secret)->echoMode(), QLineEdit::Password);
  EXPECT_NE(widget<StepperWidget>(sample.stepper), nullptr);
  ASSERT_NE(widget<QDateTimeEdit>(sample.date), nullptr);
  // A clock shows the time alone, yet keeps the date of its moment.
  EXPECT_TRUE(widget<QDateTimeEdit>(sample.date)->displayedSections() & QDateTimeEdit::HourSection);
  EXPECT_FALSE(widget<QDateTimeEdit>(sample.date)->displayedSections() & QDateTimeEdit::DaySection);
  EXPECT_EQ(widget<QPushButton>(sample.ok)->text(), "OK");
  // The view's tag travels to the widget as a dynamic property.
  EXPECT_EQ(renderer.widgetFor(sample.ok)->property("tag").toInt(), 9);
  EXPECT_EQ(renderer.widgetFor(sample.ok)->objectName(), "ok");
}

TEST_F(ViewRendererTest, APersonsActsRunTheViewsUserOperations) {
  auto* check = widget<QCheckBox>(sample.check);
  // The click lands near the left edge, at mid-height, where the indicator is drawn, rather than
  // at the widget's centre.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  EXPECT_EQ(sample.check->state(), 1);
  EXPECT_EQ(sample.actions["check"], 1);

  // The disabled item is skipped, as the view's menu would refuse it.
  auto* combo = widget<QComboBox>(sample.popUp);
  combo->setFocus();
  // From "None" at index 0, Down skips the disabled "Left" and lands on "Right" at index 2; the
  // action runs once.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(sample.popUp->indexOfSelectedItem(), 2);
  EXPECT_EQ(sample.actions["popUp"], 1);

  // Keys the formatter refuses never reach the field.
  auto* digits = widget<QLineEdit>(sample.digits);
  digits->setFocus();
  QTest::keyClicks(digits, "1a2b34567");
  // Return ends the editing; that commits "1234" and runs the action once.
  QTest::keyClick(digits, Qt::Key_Return);
  EXPECT_EQ(sample.digits->stringValue(), "1234");
  EXPECT_EQ(sample.actions["digits"], 1);

  auto* stepper = widget<StepperWidget>(sample.stepper);
  // The value goes 0→1→2→3 and then stays at 3, yet the action still runs on every click, five
  // times in all.
  for (int i = 0; i < 5; ++i) stepper->upArrow()->click();
  EXPECT_EQ(sample.stepper->intValue(), 3);  // stops at the maximum
  EXPECT_EQ(sample.actions["stepper"], 5);

  auto* date = widget<QDateTimeEdit>(sample.date);
  const QDateTime picked = QDateTime(QDate(2027, 3, 4), QTime(5, 6));
  date->setDateTime(picked);
  // setDateTime alone does not commit. Emitting editingFinished stands for the person leaving the
  // picker, and the view then receives the moment as whole seconds since the epoch.
  emit date->editingFinished();
  EXPECT_EQ(sample.date->dateValue(), Date(Date::Clock::time_point(std::chrono::seconds(picked.toSecsSinceEpoch()))));

  QTest::mouseClick(widget<QPushButton>(sample.ok), Qt::LeftButton);
  EXPECT_EQ(sample.actions["ok"], 1);
}

TEST_F(ViewRendererTest, DisabledAndHiddenViewsRefuseThePerson) {
  // Changes made by the program reach the widgets only when refresh is called.
  sample.check->setEnabled(false);
  sample.ok->setHidden(true);
  renderer.refresh();
  auto* check = widget<QCheckBox>(sample.check);
  EXPECT_FALSE(check->isEnabled());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  // The disabled widget ignores the click, so the view's state stays 0.
  EXPECT_EQ(sample.check->state(), 0);
  EXPECT_FALSE(widget<QPushButton>(sample.ok)->isVisible());
}

TEST_F(ViewRendererTest, ChangesTheProgramMakesShowInTheWidgets) {
  // Several changes in a row; the single refresh below applies all of them.
  sample.check->setState(1);
  sample.check->setTitle("Staple twice");
  sample.popUp->addItemWithTitle("Both");
  sample.popUp->itemAtIndex(1)->setEnabled(true);
  // Index 3 is "Both", the item just added.
  sample.popUp->selectItemAtIndex(3);
  sample.digits->setStringValue("42");
  sample.digits->setTextColor(Color::lightGray());
  sample.box->setTitle("Other");
  auto* added = sample.box->addSubview(std::make_unique<Button>(Rect{160, 15, 120, 26}));
  added->setTitle("Added");
  renderer.refresh();

  EXPECT_TRUE(widget<QCheckBox>(sample.check)->isChecked());
  EXPECT_EQ(widget<QCheckBox>(sample.check)->text(), "Staple twice");
  auto* combo = widget<QComboBox>(sample.popUp);
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), "Both");
  // Re-enabling item 1 on the view must reach the enabled flag of the combo model's item.
  EXPECT_TRUE(qobject_cast<QStandardItemModel*>(combo->model())->item(1)->isEnabled());
  EXPECT_EQ(widget<QLineEdit>(sample.digits)->text(), "42");
  // The renderer draws lightGray as 2/3 grey in each channel.
  EXPECT_EQ(widget<QLineEdit>(sample.digits)->palette().color(QPalette::Text),
            QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3));
  EXPECT_EQ(widget<QGroupBox>(sample.box)->title(), "Other");
  ASSERT_NE(widget<QPushButton>(added), nullptr);
  EXPECT_EQ(widget<QPushButton>(added)->text(), "Added");

  // A view that goes takes its widget with it; one taken out of the tree too.
  QPointer<QWidget> checkWidget = renderer.widgetFor(sample.check);
  // removeFromSuperview hands back ownership; reset destroys the check view at once.
  sample.check->removeFromSuperview().reset();
  // The ok view stays alive in taken but is out of the tree; its widget must go all the same.
  auto taken = sample.ok->removeFromSuperview();
  QPointer<QWidget> okWidget = renderer.widgetFor(taken.get());
  renderer.refresh();
  // Processes pending DeferredDelete events, so that widgets scheduled for deletion are really
  // gone before the QPointers are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(checkWidget.isNull());
  EXPECT_TRUE(okWidget.isNull());
}

TEST_F(ViewRendererTest, TextBeingTypedStaysUntilTheViewItselfChanges) {
  auto* digits = widget<QLineEdit>(sample.digits);
  digits->setFocus();
  QTest::keyClicks(digits, "12");
  // A refresh while the person is typing keeps "12", because the view's own value has not changed.
  renderer.refresh();
  EXPECT_EQ(digits->text(), "12");
  // Changing the view's value makes the next refresh replace the typed text.
  sample.digits->setStringValue("9");
  renderer.refresh();
  EXPECT_EQ(digits->text(), "9");
}

TEST_F(ViewRendererTest, TheSampleLaysOutCleanlyAndTheCheckFindsFaults) {
  // An empty list is expected. The picture is saved for someone to look at.
  EXPECT_EQ(qrk::test::LayoutProblems(container), std::vector<std::string>{});
  qrk::test::SavePicture(container, "renderer-sample");

  // A caption too narrow for its text, and two controls on top of each other.
  sample.caption->setFrame({10, 76, 12, 22});
  sample.ok->setFrame({140, 44, 90, 28});
  renderer.refresh();
  const auto problems = qrk::test::LayoutProblems(container);
  // The message also carries the widths, so only its start is matched.
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [](const std::string& problem) { return problem.starts_with("caption is too narrow"); }));
  // secret was added before ok, and the overlap message names the earlier child first.
  EXPECT_NE(std::find(problems.begin(), problems.end(), "secret overlaps ok"), problems.end());
}

}  // namespace
