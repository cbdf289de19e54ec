// The description tables as the classes walk them: the booklet margin
// window's worked examples, null slots, and initial values.
#include <gtest/gtest.h>

#include "BookletMarginFixture.h"
#include "ControlsTestSupport.h"
#include "PlugInTextFunctions.h"
#include "Preferences/Preferences.h"
#include "TestControls.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

using namespace booklet;

// A panel with one button per tag, each wrapped in a two-state control.
class TablePanel : public ::testing::Test {
 protected:
  // The panel is bound to the window so lookups by tag can find the views.
  void SetUp() override {
    window = std::make_unique<platform::Window>();
    panel.CreatePanel(window.get());
  }
  // The panel owns each control. The optional constrain tables decide which other tags it hides,
  // disables or refreshes as its value changes.
  TwoStateControl* AddControl(CtrlID tag, const CtrlConstrainInfo* constrain = nullptr,
                              const CheckBoxIniData* ini = nullptr) {
    auto* view = window->contentView()->addSubview(std::make_unique<platform::Button>());
    view->setTag(tag);
    auto* control = panel.AdoptControl(
        std::make_unique<TwoStateControl>(view, ini, constrain, nullptr, platform::kCFPreferencesCurrentUser));
    control->name = std::to_string(tag);
    panel.RunTimeAddNewControl(control);
    return control;
  }
  // Reads the view itself, not the control's counters, so the test sees what the user would.
  bool Hidden(CtrlID tag) { return window->viewWithTag(tag)->isHidden(); }
  bool Enabled(CtrlID tag) { return static_cast<platform::Control*>(window->viewWithTag(tag))->isEnabled(); }

  std::unique_ptr<platform::Window> window;
  BasePrintPanelMNFeatures panel;
};

TEST_F(TablePanel, MillimetreRadioShowsAndHidesItsControlsAndRefreshesTheInchRadio) {
  // The millimetre radio's hide table has one slot, for 0, listing the four millimetre controls.
  // Its update table has one slot, listing the inch radio.
  auto* mm = AddControl(BookletMarginMMRadioBtnID, &BookletMarginMMRadioCnstrnInfoPtr);
  auto* inches = AddControl(BookletMarginInchesRadioBtnID);
  const CtrlID mmControls[] = {BookletMarginMMTextEditID, BookletMarginMMLittleArrowID, BookletMarginMMStaticTextID,
                               BookletMarginMMSideTextID};
  for (CtrlID tag : mmControls) AddControl(tag);
  // No bundle and no PPD, so only the tables act here.
  panel.InitializeUserPane(nullptr, nullptr);

  struct Step {
    int from, to;
    bool mmHidden;
  };
  // Starting with the controls hidden for "off", as the window shows them.
  mm->HideControlConstrains(BookletMarginMMRadioHideCnstrnArray0);
  // Each step releases the old value's slot and applies the new one. From 0 to 1, the starting
  // hide is released and nothing new is hidden, so the controls show; from 1 to 0 they are hidden
  // again.
  const Step steps[] = {{0, 1, false}, {1, 0, true}, {0, 1, false}};
  int updates = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.from) + " -> " + std::to_string(step.to));
    // setUIValue gives the handler the old value; the button state is the new one.
    mm->setUIValue(step.from);
    static_cast<platform::Button*>(mm->GetControlPtr())->setState(step.to);
    mm->UIEventHandler();
    for (CtrlID tag : mmControls) EXPECT_EQ(Hidden(tag), step.mmHidden) << tag;
    // The inch radio is refreshed at every step, whether the new value is 1 or 0.
    EXPECT_EQ(inches->updates, ++updates);
  }
}

TEST_F(TablePanel, NullSlotsAndIndicesBeyondTheTableTouchNothing) {
  static constexpr CtrlID target = 900;
  static constexpr const CtrlID* list[] = {&target, nullptr};
  static constexpr CtrlIDList slots[] = {nullptr, list};
  // The same two-slot table serves as both disable and hide table: slot 0 is null, and slot 1
  // lists the target.
  static constexpr CtrlConstrainInfo info = {slots, slots, {}, {}};
  auto* owner = AddControl(901, &info);
  AddControl(target);
  panel.InitializeUserPane(nullptr, nullptr);

  struct Step {
    int from, to;
    bool hidden, enabled;
  };
  // Releasing slot 1 from 1 to 0 takes the counters below zero, and the view stays shown and
  // enabled. Going back to 1 brings them to 0 again, and the view is still visible.
  const Step steps[] = {
      {1, 0, false, true},  // slot 0 is null; slot 1 (old) is shown and enabled again: counters -1
      {0, 1, false, true},  // back to 0: the view shows as before
      {1, 7, false, true},  // 7 is past the table: nothing for new; old slot 1 again
  };
  for (const Step& step : steps) {
    owner->setUIValue(step.from);
    owner->GetControlPtr()->setIntValue(step.to);
    owner->UIEventHandler();
    EXPECT_EQ(Hidden(target), step.hidden);
    EXPECT_EQ(Enabled(target), step.enabled);
  }
  // Indices below 0 or past the last slot give null, and a default-constructed table does not
  // exist.
  EXPECT_EQ(PerValueTable(slots).listFor(-1), nullptr);
  EXPECT_EQ(PerValueTable(slots).listFor(2), nullptr);
  EXPECT_EQ(PerValueTable(slots).listFor(1), list);
  EXPECT_FALSE(PerValueTable().exists());
}

TEST_F(TablePanel, DefaultOnWithNoPreviousValueDisablesWithoutEnabling) {
  static constexpr CtrlID onTarget = 910, offTarget = 911;
  static constexpr const CtrlID* onList[] = {&onTarget, nullptr};
  static constexpr const CtrlID* offList[] = {&offTarget, nullptr};
  // Value 0 disables offTarget, and value 1 disables onTarget.
  static constexpr CtrlIDList disable[] = {offList, onList};
  static constexpr CtrlConstrainInfo info = {disable, {}, {}, {}};
  static constexpr CheckBoxIniData ini = {0, 1, -1, "Title"};
  auto* box = AddControl(912, &info, &ini);
  AddControl(onTarget);
  AddControl(offTarget);
  panel.InitializeUserPane(nullptr, nullptr);

  // Start values go into the UI block; then the default, 1, becomes the value.
  panel.SetUIDataToIniData();
  box->SetControlValueToDefault();
  // With no previous value, only the slot for value 1 applies. onTarget is disabled, and nothing
  // is released for offTarget, so its counter stays 0 instead of going to -1.
  panel.SetCurrentValueToUI();
  EXPECT_EQ(box->GetControlPtr()->intValue(), 1);
  EXPECT_FALSE(Enabled(onTarget));
  EXPECT_TRUE(Enabled(offTarget));
  EXPECT_EQ(panel.GetPanelControl(&offTarget)->GetConstrainCount(), 0) << "nothing was enabled for the old value";
}

TEST(ControlTables, WorkedExamplesHoldTheirLayout) {
  EXPECT_EQ(BookletMarginInchesLittleArrowAccessInfo.ticketKey,
            std::string_view("com.kelvarion.qrn.printsettings.BookletMarginInchesShiftTicket"));
  EXPECT_EQ(BookletMarginInchesLittleArrowAccessInfo.preferenceKey, nullptr);
  EXPECT_EQ(BookletMarginInchesLittleArrowIniData.maximum, 10);
  EXPECT_EQ(BookletMarginInchesTextEditAccessInfo.valueType, 0x63667374u);
  EXPECT_EQ(BookletMarginInchesTextEditIniData.maxLength, 3u);
  // The filter record is the one the common text check reads.
  EXPECT_EQ(validateInput(u"0.5", &BookletMarginInchesTextEditFilterData.filters), 1);
  EXPECT_EQ(validateInput(u"0,5", &BookletMarginInchesTextEditFilterData.filters), 0);
  EXPECT_EQ(FourCharCode("pwcf"), kValueTypePassword);
}

// A pop-up's tables are indexed by the position from 0; its UI block holds
// the position from 1, 0 before anything was picked.
TEST_F(TablePanel, PopUpHidesAndDisablesByPositionAndRecordsItsValue) {
  static constexpr CtrlID hideTarget = 920, disableTarget = 921, updateTarget = 922, popUpTag = 923;
  static constexpr const CtrlID* hideList[] = {&hideTarget, nullptr};
  static constexpr const CtrlID* disableList[] = {&disableTarget, nullptr};
  static constexpr const CtrlID* updateList[] = {&updateTarget, nullptr};
  static constexpr CtrlIDList hides[] = {nullptr, hideList, nullptr};
  static constexpr CtrlIDList disables[] = {nullptr, disableList, nullptr};
  static constexpr CtrlIDList updates[] = {updateList, updateList, updateList};
  static constexpr CtrlConstrainInfo info = {disables, hides, updates, {}};
  // A null-terminated list of title keys, one per item; the middle key has no translation in the
  // test bundle.
  static constexpr const char* keys[] = {"First", "Untranslated Item", "Third", nullptr};
  static constexpr ListCtrlIniData ini = {0, 1, 0, keys};
  auto* view = window->contentView()->addSubview(std::make_unique<platform::PopUpButton>());
  view->setTag(popUpTag);
  auto* popUp = panel.AdoptControl(std::make_unique<PopupControlMNFeatures>());
  popUp->CreateControl(view, &ini, &info, nullptr, platform::kCFPreferencesCurrentUser);
  panel.RunTimeAddNewControl(popUp);
  AddControl(hideTarget);
  AddControl(disableTarget);
  auto* updated = AddControl(updateTarget);
  // The bundle is needed here to turn the keys into item titles.
  panel.InitializeUserPane(ControlsTestBundle(), nullptr);
  // A key without a translation is its own title.
  EXPECT_EQ(view->itemAtIndex(1)->title(), "Untranslated Item");
  // This leaves the UI block at 0, as if nothing had been picked.
  panel.SetUIDataToIniData();

  // Picking 1 from nothing hides and disables once and releases nothing. Picking 1 again changes
  // nothing, so neither the tables nor the update run. Picking 2 releases slot 1 and applies the
  // null slot 2, bringing both counts back to 0. Picking 0 touches only null slots. Every real
  // change refreshes updateTarget.
  const struct {
    int pick;  // position from 0
    int hideCount, disableCount, updates;
  } steps[] = {
      {1, 1, 1, 1},  // from nothing picked: hidden and disabled, nothing shown or enabled
      {1, 1, 1, 1},  // no change: no step runs
      {2, 0, 0, 2},  // the second item's lists come back
      {0, 0, 0, 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.pick);
    ASSERT_TRUE(platform::user::PickMenuItem(*window, popUpTag, step.pick));
    EXPECT_EQ(panel.GetPanelControl(&hideTarget)->GetHideCount(), step.hideCount);
    EXPECT_EQ(panel.GetPanelControl(&disableTarget)->GetConstrainCount(), step.disableCount);
    EXPECT_EQ(updated->updates, step.updates);
    // The UI block holds the position plus one, so picking position 2 stores 3.
    EXPECT_EQ(*static_cast<std::int32_t*>(popUp->GetValueFromUIDataBlk()), step.pick + 1);
  }
}

}  // namespace
}  // namespace pde::test
