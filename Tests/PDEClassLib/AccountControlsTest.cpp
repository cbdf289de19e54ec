// The Account copy's own classes: the installable control and the version
// text.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "PDEClassLibAccount.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

// Each ID belongs to one checkbox built below. The ID lists end with nullptr, and kPairs ends with
// a pair of two nullptrs.
constexpr CtrlID kFirstID = 701, kSecondID = 702;
inline constexpr const CtrlID* kFirstList[] = {&kFirstID, nullptr};
inline constexpr const CtrlID* kSecondList[] = {&kSecondID, nullptr};
// "A" is also a prefix of "AB", so a marked "AB" matches the first pair. The table below shows
// this: the second list is never constrained.
inline constexpr InstallableOptionPair kPairs[] = {{"A", kFirstList}, {"AB", kSecondList}, {nullptr, nullptr}};
inline constexpr InstallableCnstrnInfo kFinisherCnstrnInfo = {kPairs, {}};

// Each case builds a fresh PPD, panel and pair of checkboxes, so one case's constraint counts
// cannot carry into the next. The checkboxes are registered before the installable control, so
// their tagged views exist when it constrains them.
TEST(InstallableControl, FirstPairWhosePrefixBeginsTheMarkedChoiceDisablesItsList) {
  const struct {
    const char* marked;
    int answer;
    int firstCount, secondCount;
  } cases[] = {{"A", 1000, 1, 0}, {"A2", 1000, 1, 0}, {"AB", 1000, 1, 0}, {"B", 0, 0, 0}, {"None", 0, 0, 0}};
  for (const auto& c : cases) {
    auto ppd = OpenPPD(FixturePath("controls.ppd"));
    Mark(ppd.get(), "Finisher", c.marked);
    platform::Window window;
    BasePrintPanelMNAccount panel;
    panel.CreatePanel(&window);
    BaseControlMNAccount* controls[2];
    for (int i = 0; i < 2; ++i) {
      auto* view = window.contentView()->addSubview(std::make_unique<platform::Button>());
      view->setTag(i == 0 ? kFirstID : kSecondID);
      controls[i] = panel.AdoptControl(std::make_unique<CheckBoxMNAccount>());
      controls[i]->CreateControl(view);
      panel.RunTimeAddNewControl(controls[i]);
    }
    auto* installable = panel.AdoptControl(std::make_unique<InstallableControlMNAccount>());
    installable->CreateControl("Finisher", &kFinisherCnstrnInfo);
    panel.RunTimeAddNewInstallableControl(installable);
    // The answer is 1000 when a pair's prefix begins the marked "Finisher" choice, as with "A",
    // "A2" and "AB". It is 0 for "B" and "None", and then neither control is constrained.
    EXPECT_EQ(installable->ConstrainPanelControlFromPPD(ppd.get()), c.answer) << c.marked;
    EXPECT_EQ(controls[0]->GetConstrainCount(), c.firstCount) << c.marked;
    EXPECT_EQ(controls[1]->GetConstrainCount(), c.secondCount) << c.marked;
  }
}

// With cdfSupported false the bundle version gets a trailing full stop: "ver.1.2." against
// "ver.1.2". InitializeCtrl leaves the view hidden in both cases.
TEST(VersionStringSText, ShowsTheBundleVersionWithAFullStopWithoutCacheFile) {
  const struct {
    bool cdfSupported;
    const char* expected;
  } cases[] = {{true, "ver.1.2"}, {false, "ver.1.2."}};
  for (const auto& c : cases) {
    platform::TextField view;
    VersionStringSTextMNAccount version;
    version.CreateControl(&view, "Version", c.cdfSupported);
    EXPECT_TRUE(version.InitializeCtrl(ControlsTestBundle(), nullptr));
    EXPECT_TRUE(view.isHidden());
    EXPECT_TRUE(version.InitializeTitle(ControlsTestBundle()));
    EXPECT_EQ(view.stringValue(), c.expected);
  }
}

}  // namespace
}  // namespace pde::test
