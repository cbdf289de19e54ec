// The hosted-panel adapter: how each panel's open rules build and refresh
// it, the one save error path that names every refused value, and the
// panel context its controls and windows find through the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "Host/PDEInterface.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "TestControls.h"
#include "TestPPD.h"
#include "Toolkit/View.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

using platform::kCFPreferencesCurrentUser;

// The dialog's side: a PPD, print settings and a session with a printer.
class Host : public platform::PDEPlugInCallback {
 public:
  explicit Host(ppd_file_t* ppd) : ppd_(ppd) { session_.setCurrentPrinter(platform::Printer("Hosted_Printer")); }
  ppd_file_t* ppdFile() override { return ppd_; }
  platform::PrintSettings* printSettings() override { return &settings_; }
  platform::PrintSession* printSession() override { return &session_; }
  platform::PageFormat* pageFormat() override { return &pageFormat_; }
  bool willChangePPDOptionKeyValue(std::string_view, std::string_view) override { return true; }

 private:
  ppd_file_t* ppd_;
  platform::PrintSettings settings_;
  platform::PrintSession session_;
  platform::PageFormat pageFormat_;
};

// A panel without interface files that records what an open does.
class RecordingPanel : public HostedPanelMNFeatures {
 public:
  RecordingPanel(platform::PDEPlugInCallback* callback, PanelOpenRulesFeatures rules)
      : HostedPanelMNFeatures(callback, ControlsTestBundle(), rules) {}

  std::string panelKind() override { return "test"; }
  bool saveValuesAndReturnError(std::string*) override { return true; }
  bool shouldPrint() override { return true; }

  void CreatePanel(platform::Window* window) override {
    log.push_back("build");
    HostedPanelMNFeatures::CreatePanel(window);
  }
  int SetUIDataToIniData() override {
    log.push_back("initial");
    return 0;
  }
  int ResetControlStatus() override {
    log.push_back("reset");
    return 0;
  }
  bool GetValueFromPreset() override {
    log.push_back("preset");
    return true;
  }
  int GetValueFromPreference() override {
    log.push_back("preference");
    return 0;
  }

  std::vector<std::string> log;
  bool bindable = true;
  int helpStatus = 0;

 protected:
  std::vector<std::string> InterfaceFiles() const override { return {}; }
  bool BindInterfaces() override { return bindable; }
  platform::View* PanelRootView() const override { return view_.get(); }
  const char* TitleKey() const override { return "Title"; }
  int RegisterHelpBook() override { return helpStatus; }
  void DidShowValues(ppd_file_t*) override { log.push_back("shown"); }

 private:
  std::unique_ptr<platform::View> view_ = std::make_unique<platform::View>();
};

using Log = std::vector<std::string>;

// The three panels' rules, and what two opens (the first with a help book
// that could not be registered) do and answer.
TEST(HostedPanel, EachPanelsOpenRulesBuildOnceAndRefreshAsTheirDesignSays) {
  auto ppd = OpenPPD(FixturePath("controls.ppd"));
  ASSERT_TRUE(ppd);
  const struct {
    const char* panel;
    PanelOpenRulesFeatures rules;
    Log first, second;
    bool firstAnswer, secondAnswer;
  } cases[] = {
      {"features",
       {.missingInterfaceFails = true, .valuesFromPreset = true},
       {"build", "initial", "preset", "shown"},
       {"preset", "shown"},
       false,
       true},
      {"accounting", {.buildOnlyOnce = true}, {"build", "initial", "preference", "shown"}, {}, false, true},
      {"print type",
       {.resetOnEveryOpen = true, .helpAnswerOnEveryOpen = true},
       {"build", "initial", "preference", "shown"},
       {"initial", "reset", "preference", "shown"},
       false,
       false},
  };
  for (const auto& c : cases) {
    Host host(ppd.get());
    RecordingPanel panel(&host, c.rules);
    panel.helpStatus = -43;
    std::string error;
    EXPECT_EQ(panel.restoreValuesAndReturnError(&error), c.firstAnswer) << c.panel;
    EXPECT_EQ(error.empty(), c.firstAnswer) << c.panel;
    EXPECT_EQ(panel.log, c.first) << c.panel;
    EXPECT_FALSE(panel.isFirstInitialize()) << c.panel;
    panel.log.clear();
    EXPECT_EQ(panel.SimulationOpenPDE(), c.secondAnswer) << c.panel;
    EXPECT_EQ(panel.log, c.second) << c.panel;
  }
}

// Without a printer nothing is built; interface files that do not bind fail
// only the panel that cannot do without them, and the panel built once
// gives up its build.
TEST(HostedPanel, AnOpenWithoutPrinterOrInterfaceBuildsNothing) {
  auto ppd = OpenPPD(FixturePath("controls.ppd"));
  ASSERT_TRUE(ppd);
  const struct {
    const char* panel;
    PanelOpenRulesFeatures rules;
    bool withPrinter;
    bool answer;
    bool stillFirst;
  } cases[] = {
      {"features, no printer", {.missingInterfaceFails = true}, false, true, true},
      {"features, no interface", {.missingInterfaceFails = true}, true, false, true},
      {"accounting, no printer", {.buildOnlyOnce = true}, false, true, false},
      {"accounting, no interface", {.buildOnlyOnce = true}, true, true, false},
      {"print type, no interface", {.resetOnEveryOpen = true}, true, true, true},
  };
  for (const auto& c : cases) {
    Host host(c.withPrinter ? ppd.get() : nullptr);
    RecordingPanel panel(&host, c.rules);
    panel.bindable = false;
    EXPECT_EQ(panel.SimulationOpenPDE(), c.answer) << c.panel;
    EXPECT_TRUE(panel.log.empty()) << c.panel;
    EXPECT_EQ(panel.isFirstInitialize(), c.stillFirst) << c.panel;
    EXPECT_EQ(panel.panelView(), nullptr) << c.panel;
  }
}

// A ticket key and a control that refuses to give its value.
class RefusingControl : public TwoStateControl {
 public:
  using TwoStateControl::TwoStateControl;
  bool ConvertToTickectData(TicketBuffer&) override { return false; }
};

class TicketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ppd = OpenPPD(FixturePath("controls.ppd"));
    ASSERT_TRUE(ppd);
    panel.CreatePanel(window.get());
  }
  template <class Control = TwoStateControl>
  Control* Add(BasePrintPanelMNFeatures& owner, const CtrlAccessInfo* access) {
    auto* view = window->contentView()->addSubview(std::make_unique<platform::Button>());
    auto* control =
        owner.AdoptControl(std::make_unique<Control>(view, nullptr, nullptr, access, kCFPreferencesCurrentUser));
    control->InitializeCtrl(nullptr, nullptr);
    owner.RunTimeAddNewControl(control);
    return control;
  }
  PopupWinInPanelMNFeatures* AddWindow() {
    auto* child = panel.AdoptWindow(std::make_unique<PopupWinInPanelMNFeatures>());
    child->CreatePanel(nullptr);
    panel.RunTimeAddNewWindow(child);
    return child;
  }

  static constexpr CtrlAccessInfo kFirst = {0, 0, "test.First", nullptr};
  static constexpr CtrlAccessInfo kRefused = {0, 0, "test.Refused", nullptr};
  static constexpr CtrlAccessInfo kLast = {0, 0, "test.Last", nullptr};
  static constexpr CtrlAccessInfo kInWindow = {0, 0, "test.InWindow", nullptr};

  PPDHandle ppd;
  std::unique_ptr<platform::Window> window = std::make_unique<platform::Window>();
  Host host{nullptr};
  RecordingPanel panel{&host, {}};
};

// Regression: refused values were dropped (the Account panels) or found
// again by walking the controls with casts (Features). Every value is
// attempted; every refusal with a name is told; controls without a value
// to write (no ticket key) are no refusal.
TEST_F(TicketTest, EveryRefusedValueIsNamedAndTheOthersAreStillWritten) {
  Add(panel, &kFirst)->setDataValue(1);
  Add<RefusingControl>(panel, &kRefused);
  Add(panel, nullptr);
  Add(panel, &kLast)->setDataValue(1);
  Add<RefusingControl>(*AddWindow(), &kInWindow);
  platform::PrintSettings settings;

  std::vector<std::string> refused;
  EXPECT_EQ(panel.SetValueToTicket(&settings, false, nullptr, &refused), 1);
  EXPECT_EQ(refused, (std::vector<std::string>{"test.Refused", "test.InWindow"}));
  std::string value;
  EXPECT_EQ(platform::PMPrintSettingsGetValue(&settings, "test.First", &value), 0);
  EXPECT_EQ(platform::PMPrintSettingsGetValue(&settings, "test.Last", &value), 0);

  std::string error;
  EXPECT_FALSE(panel.WriteTicket(&settings, &error));
  EXPECT_EQ(error, "not written: test.Refused, test.InWindow");
  EXPECT_FALSE(panel.WriteTicket(nullptr, &error));
  EXPECT_EQ(error, "no print settings");
}

TEST_F(TicketTest, APanelWhoseValuesAreAllWrittenAnswersSuccess) {
  Add(panel, &kFirst);
  Add(panel, nullptr);
  Add(*AddWindow(), &kLast);
  platform::PrintSettings settings;
  std::string error;
  EXPECT_TRUE(panel.WriteTicket(&settings, &error));
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(panel.SetValueToTicket(&settings, false), 0);
}

// The narrow interfaces a plug-in's controls ask their panel through.
class PrinterName : public PanelContextFeatures {
 public:
  std::string name = "panel";
};
class OtherContext : public PanelContextFeatures {};

// Regression: controls cast their parent to the concrete panel to reach
// what it knew. The panel hands its context over once; a control of a
// child window finds it through the window, a window with its own context
// gives that one, and an interface the context does not have is null.
TEST_F(TicketTest, ControlsAndWindowsFindThePanelsContextThroughTheirPanel) {
  PrinterName context;
  auto* onPanel = Add(panel, nullptr);
  PopupWinInPanelMNFeatures* child = AddWindow();
  auto* inWindow = Add(*child, nullptr);
  EXPECT_EQ(inWindow->GetPanelContextAs<PrinterName>(), nullptr);

  panel.SetPanelContext(&context);
  EXPECT_EQ(onPanel->GetPanelContextAs<PrinterName>(), &context);
  EXPECT_EQ(inWindow->GetPanelContextAs<PrinterName>(), &context);
  EXPECT_EQ(child->GetPanelContextAs<PrinterName>(), &context);
  EXPECT_EQ(inWindow->GetPanelContextAs<OtherContext>(), nullptr);

  PrinterName own;
  own.name = "window";
  child->SetPanelContext(&own);
  EXPECT_EQ(inWindow->GetPanelContextAs<PrinterName>()->name, "window");
  EXPECT_EQ(onPanel->GetPanelContextAs<PrinterName>()->name, "panel");
}

}  // namespace
}  // namespace pde::test
