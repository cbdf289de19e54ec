// A margin setup window driven as a user drives it: radio buttons, a check
// box, a pop-up, a text field, a stepper and an OK button inside a modal
// window opened from a panel; the effect of each action on the other
// controls, then on the print settings and preferences the panel writes.
#include <gtest/gtest.h>

#include <map>

#include "ControlsTestSupport.h"
#include "PDEClassLibFeatures.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "TestSupport.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

using platform::kCFPreferencesCurrentUser;
namespace user = platform::user;

// The session's printer. Preference keys are built under this name, and the last test checks that
// the window reports it.
constexpr char kPrinter[] = "Margin_Printer";

// View tags. The constraint tables below and the user actions in the tests find controls by these
// numbers.
constexpr CtrlID kMMRadioID = 401, kInchRadioID = 402, kShiftCheckID = 403, kSidePopupID = 404, kMarginFieldID = 405,
                 kMarginStepperID = 406, kMarginTextID = 407, kOKButtonID = 408;

// The inch radio button, when on, disables the field and the stepper; the
// right side (item 2) disables the stepper too, so the stepper's disables
// are counted from two owners. The shift check box, when off, hides the
// margin text. Each radio button's update table names the other one.
inline constexpr const CtrlID* kInchOnDisables[] = {&kMarginFieldID, &kMarginStepperID, nullptr};
// One entry per value, in value order: off (0) disables nothing, and on (1) disables the field and
// the stepper.
inline constexpr CtrlIDList kInchDisableTable[] = {nullptr, kInchOnDisables};
inline constexpr const CtrlID* kUpdateInch[] = {&kInchRadioID, nullptr};
inline constexpr const CtrlID* kUpdateMM[] = {&kMMRadioID, nullptr};
inline constexpr CtrlIDList kMMUpdateTable[] = {kUpdateInch};
inline constexpr CtrlIDList kInchUpdateTable[] = {kUpdateMM};
// Slots in order: disable, hide, update, and a fourth that these controls leave empty. The
// millimetre button only updates.
inline constexpr CtrlConstrainInfo kMMRadioCnstrnInfo = {{}, {}, kMMUpdateTable, {}};
inline constexpr CtrlConstrainInfo kInchRadioCnstrnInfo = {kInchDisableTable, {}, kInchUpdateTable, {}};
inline constexpr const CtrlID* kShiftOffHides[] = {&kMarginTextID, nullptr};
// The reverse of the inch table: the entry for off (0) hides the margin text, and on hides
// nothing.
inline constexpr CtrlIDList kShiftHideTable[] = {kShiftOffHides, nullptr};
inline constexpr CtrlConstrainInfo kShiftCnstrnInfo = {{}, kShiftHideTable, {}, {}};
inline constexpr const CtrlID* kRightDisables[] = {&kMarginStepperID, nullptr};
// Picking index 1 (Right) disables the stepper, which is why picking left later leaves only the
// inches disabling it.
inline constexpr CtrlIDList kSideDisableTable[] = {nullptr, kRightDisables};
inline constexpr CtrlConstrainInfo kSideCnstrnInfo = {kSideDisableTable, {}, {}, {}};

// Gives every ticket key the same prefix; it is undefined right after use.
#define TEST_KEY(name) "com.kelvarion.qrn.printsettings.Test" name
// The third field is the print-settings key that Setting() reads, and the fourth is the preference
// name that Preference() combines with the printer.
inline constexpr CtrlAccessInfo kMMAccess = {kValueTypeNumber, 0, TEST_KEY("MarginMMRadio"), "TestMarginMMRadio"};
inline constexpr CtrlAccessInfo kInchAccess = {kValueTypeNumber, 0, TEST_KEY("MarginInchRadio"), "TestMarginInchRadio"};
inline constexpr CtrlAccessInfo kShiftAccess = {kValueTypeNumber, 0, TEST_KEY("MarginShift"), "TestMarginShift"};
inline constexpr CtrlAccessInfo kSideAccess = {kValueTypeNumber, 0, TEST_KEY("MarginSide"), "TestMarginSide"};
// A string value, so the field stores the typed "2.5" as text. The other controls store numbers
// such as "0", "1" and "12".
inline constexpr CtrlAccessInfo kFieldAccess = {kValueTypeString, 0, TEST_KEY("MarginText"), "TestMarginText"};
inline constexpr CtrlAccessInfo kStepperAccess = {kValueTypeNumber, 0, TEST_KEY("MarginArrow"), "TestMarginArrow"};
#undef TEST_KEY

// The text fields are localisation keys: the opening test sees "Millimetres" shown as "Millimetres
// (default table)".
inline constexpr RadioButtonIniData kMMIniData = {1, 1, -1, "Millimetres", "Millimetres"};
inline constexpr RadioButtonIniData kInchIniData = {0, 0, -1, "Inches", "Inches"};
// Shift starts off, so the hide table above hides the margin text at the first opening (hide count
// 1).
inline constexpr CheckBoxIniData kShiftIniData = {0, 0, -1, "Shift"};
// Item keys, null-terminated. The opening test sees the second item localised as "Right".
inline constexpr const char* kSideKeys[] = {"Side Left", "Side Right", nullptr};
inline constexpr ListCtrlIniData kSideIniData = {1, 1, -1, kSideKeys};
// The stepper opens at 10. Two Up presses before it is disabled give the 12 expected in the
// settings and preferences.
inline constexpr LittleArrayIniData kStepperIniData = {10, 10, -1, 0, 50, 1};
// "1.0" is what the field shows at the first opening.
inline constexpr TextEditIniData kFieldIniData = {"", "1.0", 1, 3};
// Digits and the full stop.
inline constexpr TextEditFilterData kMarginFilter = {{{1, {{'.', '9'}}}, {1, {{'.', '9'}}}}, "Bad Margin"};

// OK takes what the user set into the controls and ends the modal session.
class OKButton : public BaseButtonMNFeatures {
 public:
  // Set in SetUp after the control is created. The handler dereferences it, so it must be set
  // before any click on OK.
  PopupWinInPanelMNFeatures* window = nullptr;
  // Copies the UI into the controls first, so that the later ticket and preference writes see the
  // confirmed values. ChangeActivedStatus is what makes IsActived() answer true afterwards, and
  // DeactivateWindow ends the modal session (modal depth returns to 0).
  bool UIEventHandler() override {
    window->SetValueFromUIToControl();
    window->ChangeActivedStatus();
    window->DeactivateWindow();
    return true;
  }
};

// Builds a panel with one modal child window holding eight controls. The two radio buttons also
// belong to a radio group.
class SetupWindowTest : public ::testing::Test {
 protected:
  // The printer is set on the session before anything reads it, because preference keys are built
  // under it. Controls are created and wired before the panel gets its print settings and is
  // initialised, and preferences are read last.
  void SetUp() override {
    bundle = ControlsTestBundle();
    ppd = OpenPPD(FixturePath("controls.ppd"));
    session.setCurrentPrinter(platform::Printer(kPrinter));
    panel.CreatePanel(nullptr);

    // The panel owns the window and registers it, so the panel's ticket and preference writes
    // reach the window's controls.
    auto* setup = panel.AdoptWindow(std::make_unique<PopupWinInPanelMNFeatures>());
    // "Window Title" is a localisation key; the opening test sees it shown as "Margin Shift".
    setup->PopupWinInPanel(&windowObject, "Window Title");
    panel.RunTimeAddNewWindow(setup);
    window = setup;

    mm = Add<RadioButtonMNFeatures>(View<platform::Button>(kMMRadioID, platform::ButtonType::Radio));
    mm->RadioButton(mm->GetControlPtr(), &kMMIniData, &kMMRadioCnstrnInfo, &kMMAccess, kCFPreferencesCurrentUser);
    inch = Add<RadioButtonMNFeatures>(View<platform::Button>(kInchRadioID, platform::ButtonType::Radio));
    inch->RadioButton(inch->GetControlPtr(), &kInchIniData, &kInchRadioCnstrnInfo, &kInchAccess,
                      kCFPreferencesCurrentUser);
    // Registering both buttons with the group gives radio exclusion and lets GetcurRadio() report
    // 1 once inches is clicked.
    group.RunTimeAddNewControl(mm);
    group.RunTimeAddNewControl(inch);
    shift = Add<CheckBoxMNFeatures>(View<platform::Button>(kShiftCheckID, platform::ButtonType::Switch));
    shift->CheckBox(shift->GetControlPtr(), &kShiftIniData, &kShiftCnstrnInfo, &kShiftAccess,
                    kCFPreferencesCurrentUser);
    // The side pop-up is configured through CreateControl with its item keys, its disable table
    // and its access info.
    side = Add<PopupControlMNFeatures>(View<platform::PopUpButton>(kSidePopupID));
    side->CreateControl(side->GetControlPtr(), &kSideIniData, &kSideCnstrnInfo, &kSideAccess,
                        kCFPreferencesCurrentUser);
    field = Add<TextEditCtrlMNFeatures>(View<platform::TextField>(kMarginFieldID));
    field->CreateControl(field->GetControlPtr(), &kFieldIniData, nullptr, &kFieldAccess,
                         std::string(kCFPreferencesCurrentUser).c_str(), &kMarginFilter);
    stepper = Add<LittleArrayVarnelMNFeatures>(View<platform::Stepper>(kMarginStepperID));
    stepper->LittleArrayControl(stepper->GetControlPtr(), &kStepperIniData, nullptr, &kStepperAccess,
                                kCFPreferencesCurrentUser, "Margin");
    // Made non-editable before it is wrapped, so the control is a display of "Margin Text",
    // localised as "Margin:".
    auto* textView = View<platform::TextField>(kMarginTextID);
    textView->setEditable(false);
    text = Add<StaticTextEditControlMNFeatures>(textView);
    text->CreateControl(textView, nullptr, nullptr, nullptr, nullptr, nullptr, "Margin Text");
    ok = Add<OKButton>(View<platform::Button>(kOKButtonID));
    ok->CreateControl(ok->GetControlPtr(), "OK");
    // Links OK to the window whose values it confirms and whose modal session it ends.
    ok->window = window;

    ASSERT_TRUE(panel.SetCurrentPrintSettings(&settings, ppd.get(), nullptr, &session));
    // Localises titles from the bundle's tables and the PPD.
    panel.InitializeUserPane(bundle, ppd.get());
    // No stored preferences yet: every control takes its default.
    panel.GetValueFromPreference();
  }
  // The modal hook lives in the shared application and its lambdas capture test locals by
  // reference, so it must not outlive the test.
  void TearDown() override { platform::Application::shared().setModalHook(nullptr); }

  // Adds a view to the window object's content and tags it, so that tables and user actions can
  // find it.
  template <class V, class... Args>
  V* View(int tag, Args... args) {
    auto* view = windowObject.contentView()->addSubview(std::make_unique<V>(platform::Rect{}, args...));
    view->setTag(tag);
    return view;
  }
  // Registers a new control of the window on the view.
  template <class C>
  C* Add(platform::Control* view) {
    // The window takes ownership; the returned pointer stays valid as long as the window does.
    auto* control = window->AdoptControl(std::make_unique<C>());
    // The qualified call reaches the base's one-argument form, which a derived class's own
    // CreateControl declaration would otherwise hide.
    control->BaseControlMNFeatures::CreateControl(view);
    window->RunTimeAddNewControl(control);
    return control;
  }
  // Reads the stored preference for name under kPrinter for the current user and host; nullopt
  // when nothing was stored.
  std::optional<std::string> Preference(const char* name) {
    std::string key;
    CreateKeyWithCurrentPrinter(name, kPrinter, &key);
    return platform::CFPreferencesCopyValue(key, platform::kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                            platform::kCFPreferencesCurrentHost);
  }
  // Any failing status becomes nullopt, so a missing key fails the comparison against the expected
  // text.
  std::optional<std::string> Setting(const char* key) {
    std::string value;
    if (platform::PMPrintSettingsGetValue(&settings, key, &value) != platform::kPMNoError) return std::nullopt;
    return value;
  }
  platform::Control* ViewOf(BaseControlMNFeatures* control) { return control->GetControlPtr(); }

  qrk::test::PrivatePreferenceFolders folders;
  const platform::Bundle* bundle = nullptr;
  PPDHandle ppd;
  platform::PrintSession session;
  platform::PrintSettings settings;
  platform::Window windowObject;
  BasePrintPanelMNFeatures panel;
  PopupWinInPanelMNFeatures* window = nullptr;
  RadioGroupMNFeatures group;
  RadioButtonMNFeatures *mm = nullptr, *inch = nullptr;
  CheckBoxMNFeatures* shift = nullptr;
  PopupControlMNFeatures* side = nullptr;
  TextEditCtrlMNFeatures* field = nullptr;
  LittleArrayVarnelMNFeatures* stepper = nullptr;
  StaticTextEditControlMNFeatures* text = nullptr;
  OKButton* ok = nullptr;
};

// The hook runs while the window is modal, records what is shown, and ends the session through OK.
// ActivateWindow answers 0.
TEST_F(SetupWindowTest, OpeningShowsLocalizedTitlesAndTheCurrentValues) {
  std::map<std::string, std::string> seen;
  platform::Application::shared().setModalHook([&](platform::Window& shown) {
    seen["window"] = shown.title();
    seen["mm"] = static_cast<platform::Button*>(ViewOf(mm))->title();
    seen["ok"] = static_cast<platform::Button*>(ViewOf(ok))->title();
    seen["side"] = static_cast<platform::PopUpButton*>(ViewOf(side))->itemAtIndex(1)->title();
    seen["text"] = ViewOf(text)->stringValue();
    seen["field"] = ViewOf(field)->stringValue();
    seen["stepper"] = std::to_string(ViewOf(stepper)->intValue());
    seen["textHidden"] = ViewOf(text)->isHidden() ? "yes" : "no";
    return user::ClickButton(shown, kOKButtonID);
  });
  EXPECT_EQ(window->ActivateWindow(), 0);
  // Titles come from the PPD's table (Localizable_T1), the radio button's
  // from the default table.
  const std::map<std::string, std::string> expected = {{"window", "Margin Shift"},
                                                       {"mm", "Millimetres (default table)"},
                                                       {"ok", "OK"},
                                                       {"side", "Right"},
                                                       {"text", "Margin:"},
                                                       {"field", "1.0"},
                                                       {"stepper", "10"},
                                                       {"textHidden", "yes"}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(window->IsActived());
}

// Steps run inside the hook, so failures are collected by name and compared afterwards; any failed
// step shows up in the test output.
TEST_F(SetupWindowTest, UserActionsConstrainTheOtherControlsAndReachSettingsAndPreferences) {
  std::vector<std::string> failures;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) failures.push_back(what);
  };
  platform::Application::shared().setModalHook([&](platform::Window& shown) {
    check(user::PressStepperArrow(shown, kMarginStepperID, platform::StepperArrow::Up), "stepper up");
    check(user::PressStepperArrow(shown, kMarginStepperID, platform::StepperArrow::Up), "stepper up again");
    check(user::ReplaceText(shown, kMarginFieldID, "2.5"), "type 2.5");

    // The right side disables the stepper: counted once.
    check(user::PickMenuItem(shown, kSidePopupID, 1), "pick right");
    // The count is 1 because the side pop-up is the only owner disabling the stepper so far.
    check(stepper->GetConstrainCount() == 1 && !ViewOf(stepper)->isEnabled(), "right disables the stepper");

    // Inches: the millimetre button goes off, the field and the stepper are
    // disabled (the stepper now by two owners).
    check(user::ClickButton(shown, kInchRadioID), "click inches");
    check(ViewOf(mm)->intValue() == 0 && ViewOf(inch)->intValue() == 1, "radio exclusion");
    check(group.GetcurRadio() == 1, "inches current");
    check(field->GetConstrainCount() == 1 && !ViewOf(field)->isEnabled(), "inches disable the field");
    // Right side plus inches: two owners, count 2.
    check(stepper->GetConstrainCount() == 2, "stepper disabled by two owners");
    // A disabled stepper refuses the press, so the value stays 12 (10 plus two presses).
    check(!user::PressStepperArrow(shown, kMarginStepperID, platform::StepperArrow::Up), "disabled stepper refuses");

    // Back to the left side: the stepper stays disabled by the inches.
    check(user::PickMenuItem(shown, kSidePopupID, 0), "pick left");
    // Leaving the right side removes only its own disable; the inches still hold the stepper
    // disabled.
    check(stepper->GetConstrainCount() == 1 && !ViewOf(stepper)->isEnabled(), "one owner left");

    // Shift on shows the margin text that shift off hid.
    check(text->GetHideCount() == 1 && ViewOf(text)->isHidden(), "text hidden while shift is off");
    check(user::ClickButton(shown, kShiftCheckID), "click shift");
    check(text->GetHideCount() == 0 && !ViewOf(text)->isHidden(), "shift shows the text");

    check(user::ClickButton(shown, kOKButtonID), "OK");
    return true;
  });
  // Reached only after OK has ended the modal session inside the hook.
  EXPECT_EQ(window->ActivateWindow(), 0);
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_EQ(platform::Application::shared().modalDepth(), 0);
  EXPECT_FALSE(windowObject.isVisible());

  // The panel writes the window's values through its child-window registry.
  panel.SetValueToTicket(&settings, false);
  // The panel writes preferences for the child window's controls too; 0 means no error.
  EXPECT_EQ(panel.SetValueToPreference(), 0);
  // Millimetres 0 and inches 1 after exclusion, shift on, side index 1, the typed "2.5", and 10 +
  // 2 = 12 for the stepper.
  const struct {
    const CtrlAccessInfo* access;
    const char* value;
  } expected[] = {{&kMMAccess, "0"},   {&kInchAccess, "1"},    {&kShiftAccess, "1"},
                  {&kSideAccess, "1"}, {&kFieldAccess, "2.5"}, {&kStepperAccess, "12"}};
  for (const auto& row : expected) {
    EXPECT_EQ(Setting(row.access->ticketKey), row.value) << row.access->ticketKey;
    EXPECT_EQ(Preference(row.access->preferenceKey), row.value) << row.access->preferenceKey;
  }
}

// Counts are recomputed on each opening. If they accumulated, the third opening would show more
// than the second instead of 2 and 1 again.
TEST_F(SetupWindowTest, ReopeningResetsCountedDisablesInsteadOfAccumulating) {
  std::vector<int> stepperCounts;
  std::vector<int> fieldCounts;
  int opening = 0;
  platform::Application::shared().setModalHook([&](platform::Window& shown) {
    stepperCounts.push_back(stepper->GetConstrainCount());
    fieldCounts.push_back(field->GetConstrainCount());
    // Only the first opening changes values; the later ones just confirm with OK.
    if (opening++ == 0) {
      // The counts on reopening are what this test checks, not the clicks.
      (void)user::ClickButton(shown, kInchRadioID);
      (void)user::PickMenuItem(shown, kSidePopupID, 1);
    }
    return user::ClickButton(shown, kOKButtonID);
  });
  window->ActivateWindow();
  window->ActivateWindow();
  window->ActivateWindow();
  // First opening: millimetres and left, nothing disabled. Later openings
  // show the confirmed inches and right side: two owners, each time.
  EXPECT_EQ(stepperCounts, (std::vector<int>{0, 2, 2}));
  EXPECT_EQ(fieldCounts, (std::vector<int>{0, 1, 1}));
}

// A window built without a window object: ActivateWindow answers 0 without calling the hook or
// opening a modal session, and the window never becomes active.
TEST_F(SetupWindowTest, WindowWithoutWindowObjectShowsNothingAndAnswersZero) {
  PopupWinInPanelMNFeatures empty;
  empty.PopupWinInPanel(nullptr, "Window Title");
  empty.InitializeUserPane(bundle, ppd.get());
  int hookCalls = 0;
  platform::Application::shared().setModalHook([&](platform::Window&) {
    ++hookCalls;
    return false;
  });
  EXPECT_EQ(empty.ActivateWindow(), 0);
  EXPECT_EQ(hookCalls, 0);
  EXPECT_EQ(platform::Application::shared().modalDepth(), 0);
  EXPECT_FALSE(empty.IsActived());
}

// The window answers the panel's printer, so its controls' preference keys are built under the
// same name as the panel's.
TEST_F(SetupWindowTest, WindowControlsKeepPreferencesUnderTheParentsPrinter) {
  ASSERT_NE(window->GetCurrentPrinterString(), nullptr);
  EXPECT_EQ(*window->GetCurrentPrinterString(), *panel.GetCurrentPrinterString());
  EXPECT_EQ(*window->GetCurrentPrinterString(), kPrinter);
}

}  // namespace
}  // namespace pde::test
