// The Account copy of the class library, linked into the same binary as the
// Features copy: each copy keeps its own classes and both work side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "ControlsTestSupport.h"
#include "FeaturesCopyProbe.h"
#include "PDEClassLibAccount.h"
#include "Preferences/Preferences.h"
#include "TestPPD.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

TEST(Coexistence, BothCopiesLiveInOneProcessWithTheirOwnClasses) {
  EXPECT_NE(std::string(typeid(BaseControlMNAccount).name()), FeaturesBaseControlTypeName());

  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  ASSERT_TRUE(ppd);
  const std::vector<std::string> keywords = {"OptA", "OptB", "Tray", "Staple", "Bins"};
  XppdMultimapAccount map;
  CQuickXPPDAccount worker;
  worker.setKeywords(keywords);
  worker.SetXppd(ppd.get(), &map);
  std::vector<std::string> entries;
  map.forEach([&](std::string_view key, const x_constraints& v) {
    entries.push_back(std::string(key) + "=" + std::to_string(v.group) + "," + std::to_string(v.option) + "," +
                      std::to_string(v.choice));
  });
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, FeaturesConvertedEntries(ppd.get(), keywords));
  EXPECT_EQ(entries.size(), 10u);

  // An Account panel finds its own control and applies its counted hide.
  platform::Window window;
  BasePrintPanelMNAccount panel;
  panel.CreatePanel(&window);
  auto* view = window.contentView()->addSubview(std::make_unique<platform::Button>());
  view->setTag(2009);
  BaseControlMNAccount control;
  control.CreateControl(view);
  EXPECT_EQ(panel.RunTimeAddNewControl(&control), 0);
  static constexpr CtrlID tag = 2009;
  ASSERT_EQ(panel.GetPanelControl(&tag), &control);
  static constexpr const CtrlID* list[] = {&tag, nullptr};
  control.HideControlConstrains(list);
  EXPECT_TRUE(view->isHidden());
}

// In a process of its own: the notice is once per process.
TEST(Coexistence, TheUserIsToldOnceThatAPasswordWasNotRememberedWhicheverPlugInFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto scenario = [] {
    const platform::Bundle* bundle = ControlsTestBundle();
    auto& app = platform::Application::shared();
    app.clearRecords();
    FeaturesTellPasswordNotRemembered(bundle);
    TellPasswordNotRemembered(bundle, std::nullopt);
    TellPasswordNotRemembered(bundle, std::nullopt);
    const std::size_t notices = app.takeNotices().size();
    std::fprintf(stderr, "%zu notices, %zu alerts\n", notices, app.alerts().size());
    std::fflush(stderr);
    std::_Exit(notices == 1 && app.alerts().empty() ? 0 : 1);
  };
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pde::test
