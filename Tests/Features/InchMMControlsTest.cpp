// The number field, its stepper and its formatter on a window of their own:
// typing moves the stepper, a click writes the field, entries outside the
// range are refused with the field's message, clicks at the ends beep.
#include <gtest/gtest.h>

#include <string>

#include "FeaturesTestSupport.h"
#include "PFInchMMControls.h"
#include "Toolkit/Application.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"

namespace {

constexpr pde::CtrlID kFieldTag = 11;
constexpr pde::CtrlID kStepperTag = 12;
const pde::CtrlID* const kFieldList[] = {&kFieldTag, nullptr};
const pde::CtrlID* const kStepperList[] = {&kStepperTag, nullptr};
const pde::CtrlIDList kFieldUpdates[] = {kStepperList};
const pde::CtrlIDList kStepperUpdates[] = {kFieldList};
const pde::CtrlConstrainInfo kFieldConstrain = {{}, {}, kFieldUpdates, {}};
const pde::CtrlConstrainInfo kStepperConstrain = {{}, {}, kStepperUpdates, {}};
const pde::CtrlAccessInfo kFieldAccess = {pde::kValueTypeString, pde::kValueTypeString, "test.field", nullptr};
const pde::CtrlAccessInfo kStepperAccess = {pde::kValueTypeNumber, pde::kValueTypeNumber, "test.stepper", nullptr};
const pde::TextEditIniData kFieldIni = {"1", "1", 1, 1};
const pde::LittleArrayIniData kStepperIni = {1, 1, 1, 1, 5, 1};
const pde::EditValueRangeData kRange = {1, 5};
constexpr char kMessageKey[] = "Message22b";
const pde::TextEditFilterData kDigits = {{{1, {{'0', '9'}}}, {1, {{'0', '9'}}}}, kMessageKey};

// A window holding one whole-number field (1 to 5) and its stepper.
struct NumberWindow {
  NumberWindow() {
    field.setTag(kFieldTag);
    stepper.setTag(kStepperTag);
    window.CreatePanel(nullptr);
    fieldCtrl.CreateControl(&field, &kFieldIni, &kFieldConstrain, &kFieldAccess, nullptr, &kDigits, "Title", &kRange);
    stepperCtrl.CreateControl(&stepper, &kStepperIni, &kStepperConstrain, &kStepperAccess, "", nullptr, kFieldList);
    window.RunTimeAddNewControl(&fieldCtrl);
    window.RunTimeAddNewControl(&stepperCtrl);
    window.InitializeUserPane(features::test::FeaturesBundle(), nullptr);
    window.GetValueFromPreset();
    window.SetCurrentValueToUI();
    platform::Application::shared().clearRecords();
  }

  platform::TextField field;
  platform::Stepper stepper;
  PopupWinInPanelMNFeatures window;
  PFInchMMTextEditCtrlMN fieldCtrl;
  PFInchMMLittleArrowControlMN stepperCtrl;
};

TEST(InchMMControls, TypingMovesTheStepperAndAClickWritesTheField) {
  NumberWindow w;
  EXPECT_EQ(w.field.stringValue(), "1");
  EXPECT_TRUE(w.field.performReplace("4"));
  EXPECT_EQ(w.stepper.intValue(), 4);
  ASSERT_TRUE(w.stepper.performClick(platform::StepperArrow::Up));
  EXPECT_EQ(w.field.stringValue(), "5");
  EXPECT_EQ(w.stepper.intValue(), 5);
  EXPECT_EQ(platform::Application::shared().beepCount(), 0);
}

TEST(InchMMControls, AClickAtAnEndBeepsAndChangesNothing) {
  NumberWindow w;
  ASSERT_TRUE(w.stepper.performClick(platform::StepperArrow::Down));  // already at 1
  EXPECT_EQ(platform::Application::shared().beepCount(), 1);
  EXPECT_EQ(w.field.stringValue(), "1");
  EXPECT_EQ(w.stepper.intValue(), 1);
}

TEST(InchMMControls, AnEntryOutsideTheRangeIsRefusedWithTheFieldsMessage) {
  NumberWindow w;
  auto& app = platform::Application::shared();
  EXPECT_TRUE(w.field.performReplace("3"));
  // 9 passes the keystroke filter but not the range: the stepper keeps 3.
  EXPECT_TRUE(w.field.performReplace("9"));
  EXPECT_EQ(w.stepper.intValue(), 3);
  w.fieldCtrl.GetValueFromUI();
  EXPECT_FALSE(w.fieldCtrl.InvalidateData());
  ASSERT_EQ(app.alerts().size(), 1u);
  EXPECT_EQ(app.alerts()[0].informativeText,
            *LocalizedText(features::test::FeaturesBundle(), kMessageKey, std::nullopt));
  // A click while the field is refused shows the message and keeps the value.
  ASSERT_TRUE(w.stepper.performClick(platform::StepperArrow::Up));
  EXPECT_EQ(app.alerts().size(), 2u);
  EXPECT_EQ(w.stepper.intValue(), 3);
  EXPECT_EQ(w.field.stringValue(), "9");
  // An empty field is refused too.
  EXPECT_TRUE(w.field.performReplace(""));
  w.fieldCtrl.GetValueFromUI();
  EXPECT_FALSE(w.fieldCtrl.InvalidateData());
}

}  // namespace
