// The panel base: control lookup across registries and child windows, the
// stop rules of the panel-wide operations, preference and preset fallbacks,
// the print context and terminate.
#include <gtest/gtest.h>

#include "HostFake.h"
#include "PlatformMatchers.h"
#include "Printing/PrintSession.h"
#include "TestControls.h"
#include "TestPPD.h"
#include "TestSupport.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

using platform::kCFPreferencesCurrentUser;
using qrk::test::Succeeds;

// Printer name put on the fixture's session in SetUp; the print-context test compares the panel's
// and a child's printer string against it.
constexpr char kPrinter[] = "Office_Printer_2";

// A child window whose panel-wide answers the test chooses.
class ChildWindow : public BasePrintPanelMNFeatures {
 public:
  // The log pointer is not owned. It points at the fixture's vector, so window calls and control
  // calls land in one record in the order they happen, and that vector must outlive the window.
  explicit ChildWindow(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  // What Open returns after the base Open has run; a non-zero value stops the panel from opening
  // the windows registered after this one.
  int openResult = 0;
  // Returned by SetValueToPreference, which does not call the base, so this window's own controls
  // store nothing; the panel reports any non-zero answer as a failed result.
  int preferenceResult = 0;
  // False makes the panel's preset read stop at this window, so later windows are not asked.
  bool presetResult = true;
  // The base Open runs first so the window's own controls still open; only the returned value is
  // replaced.
  int Open() override {
    log_->push_back(name_ + ".Open");
    BasePrintPanelMNFeatures::Open();
    return openResult;
  }
  int SetValueToPreference() override {
    log_->push_back(name_ + ".SetValueToPreference");
    return preferenceResult;
  }
  bool GetValueFromPreset() override {
    log_->push_back(name_ + ".GetValueFromPreset");
    // The base read runs so this window's controls still take their preset values before the
    // chosen answer replaces the result.
    BasePrintPanelMNFeatures::GetValueFromPreset();
    return presetResult;
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Each test gets a new panel bound to a fresh window, and a session whose current printer is
// kPrinter.
class PanelTest : public ::testing::Test {
 protected:
  // CreatePanel must come before any registration: before it, RunTimeAddNewControl registers
  // nothing and lookups find nothing. The printer is set here so SetCurrentPrintSettings can
  // succeed later.
  void SetUp() override {
    window = std::make_unique<platform::Window>();
    panel.CreatePanel(window.get());
    session.setCurrentPrinter(platform::Printer(kPrinter));
  }
  // Puts a button carrying the tag into the window's content view and hands the wrapping control
  // to owner, which owns it. The control is not registered, so the caller can choose the ordinary
  // or the installable registry. The name prefixes each entry the control writes to log, such as
  // "a.Open".
  TwoStateControl* MakeControl(BasePrintPanelMNFeatures& owner, int tag, const std::string& name,
                               const CtrlAccessInfo* access = nullptr, const CheckBoxIniData* ini = nullptr) {
    auto* view = window->contentView()->addSubview(std::make_unique<platform::Button>());
    view->setTag(tag);
    auto* control =
        owner.AdoptControl(std::make_unique<TwoStateControl>(view, ini, nullptr, access, kCFPreferencesCurrentUser));
    control->name = name;
    control->log = &log;
    control->InitializeCtrl(nullptr, nullptr);
    return control;
  }
  // Same as MakeControl, then registers the control in owner's ordinary registry.
  TwoStateControl* AddControl(BasePrintPanelMNFeatures& owner, int tag, const std::string& name,
                              const CtrlAccessInfo* access = nullptr, const CheckBoxIniData* ini = nullptr) {
    auto* control = MakeControl(owner, tag, name, access, ini);
    owner.RunTimeAddNewControl(control);
    return control;
  }
  // The child gets CreatePanel with no window so that its own registries exist; the panel owns it
  // and asks it after its own controls in panel-wide operations.
  ChildWindow* AddWindow(const std::string& name) {
    auto* child = panel.AdoptWindow(std::make_unique<ChildWindow>(name, &log));
    child->CreatePanel(nullptr);
    panel.RunTimeAddNewWindow(child);
    return child;
  }

  // Calls recorded by the test controls and child windows, in call order; tests compare it whole.
  std::vector<std::string> log;
  std::unique_ptr<platform::Window> window;
  BasePrintPanelMNFeatures panel;
  platform::PrintSession session;
  platform::PrintSettings settings;
};

// Tag 60 sits in both the installable and the ordinary registry, and the ordinary control wins.
// Tag 50 sits in both windows, and the first-added window wins. Tag 70 is found in the second
// window after the first misses.
TEST_F(PanelTest, ControlLookupPrefersOrdinaryThenInstallableThenWindowsInOrder) {
  ChildWindow* first = AddWindow("first");
  ChildWindow* second = AddWindow("second");
  auto* inFirst = AddControl(*first, 50, "inFirst");
  AddControl(*second, 50, "inSecond");
  auto* installable = MakeControl(panel, 60, "installable");
  panel.RunTimeAddNewInstallableControl(installable);
  auto* ordinary = AddControl(panel, 60, "ordinary");
  auto* onlySecond = AddControl(*second, 70, "onlySecond");
  // A control with no view, registered but not adopted; the tag 0 lookup below still misses,
  // because controls without a view are passed over.
  TwoStateControl viewless(nullptr, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  panel.RunTimeAddNewControl(&viewless);

  const CtrlID inWindows = 50, shared = 60, secondOnly = 70, missing = 0;
  EXPECT_EQ(panel.GetPanelControl(&inWindows), inFirst);
  EXPECT_EQ(panel.GetPanelControl(&shared), ordinary);
  EXPECT_EQ(panel.GetPanelControl(&secondOnly), onlySecond);
  EXPECT_EQ(panel.GetPanelControl(&missing), nullptr) << "controls without a view are skipped";
  EXPECT_EQ(panel.GetPanelControl(nullptr), nullptr);
  // Registration sets the owning panel as parent, for controls and windows alike.
  EXPECT_EQ(ordinary->GetParenetPanel(), &panel);
  EXPECT_EQ(first->GetParentWnd(), &panel);
}

// The returned value is the control's index in the registry. Before CreatePanel and after
// terminate it is 0 without anything being registered, so 0 alone does not show success.
TEST_F(PanelTest, RegistriesAnswerTheIndexOnlyWhileTheyExist) {
  BasePrintPanelMNFeatures fresh;
  platform::Button view;
  TwoStateControl control(&view, nullptr, nullptr, nullptr, kCFPreferencesCurrentUser);
  const CtrlID tag = 0;
  EXPECT_EQ(fresh.RunTimeAddNewControl(&control), 0);
  EXPECT_EQ(fresh.GetPanelControl(&tag), nullptr) << "nothing registered before CreatePanel";
  fresh.CreatePanel(nullptr);
  EXPECT_EQ(fresh.RunTimeAddNewControl(&control), 0);
  // The same control registered twice takes index 1, so duplicates are not refused, and the lookup
  // returns the first.
  EXPECT_EQ(fresh.RunTimeAddNewControl(&control), 1);
  EXPECT_EQ(fresh.GetPanelControl(&tag), &control);
  fresh.terminate();
  // terminate drops both the registries and the printer string.
  EXPECT_EQ(fresh.GetPanelControl(&tag), nullptr);
  EXPECT_EQ(fresh.RunTimeAddNewControl(&control), 0);
  EXPECT_EQ(fresh.GetCurrentPrinterString(), nullptr);
}

// Controls are opened first, in registration order, and their answers are ignored. Windows follow,
// and w2's answer of 5 ends the run before w3.
TEST_F(PanelTest, AWindowAnsweringNonZeroStopsTheLaterWindowsOnly) {
  AddControl(panel, 1, "a")->openResult = 3;  // a control's answer stops nothing
  AddControl(panel, 2, "b");
  AddWindow("w1");
  AddWindow("w2")->openResult = 5;
  AddWindow("w3");
  panel.Open();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Open", "b.Open", "w1.Open", "w2.Open"}));
}

// Two passes: every control's value reaches its view before any Simulation runs, so a constraint
// sees all views already current.
TEST_F(PanelTest, CurrentValuesGoToAllViewsBeforeAnyConstraintRuns) {
  AddControl(panel, 1, "a");
  AddControl(panel, 2, "b");
  panel.SetCurrentValueToUI();
  EXPECT_EQ(log, (std::vector<std::string>{"a.SetControlValueToUI", "b.SetControlValueToUI", "a.Simulation",
                                           "b.Simulation"}));
}

TEST_F(PanelTest, MissingPreferencesAndPresetsFallBackToTheDefaultPerControl) {
  qrk::test::PrivatePreferenceFolders folders;
  static constexpr CtrlAccessInfo accessA = {0, 0, "com.kelvarion.qrn.printsettings.ATicket",
                                             "com.kelvarion.qrn.printsettings.AReference"};
  static constexpr CtrlAccessInfo accessB = {0, 0, "com.kelvarion.qrn.printsettings.BTicket",
                                             "com.kelvarion.qrn.printsettings.BReference"};
  // Per the expectations below, a control with these start values reads 1 when nothing is stored.
  static constexpr CheckBoxIniData ini = {0, 1, -1, nullptr};
  auto* a = AddControl(panel, 1, "a", &accessA, &ini);
  auto* b = AddControl(panel, 2, "b", &accessB, &ini);
  // Both fallback reads below work against this print context.
  ASSERT_TRUE(panel.SetCurrentPrintSettings(&settings, nullptr, nullptr, &session));

  // a stores 0. Both controls are then set to 7, so any value read back shows where it came from.
  a->setDataValue(0);
  EXPECT_TRUE(a->SetValueToPreference());
  a->setDataValue(7);
  b->setDataValue(7);
  // b has nothing stored, yet the whole read still returns 0, so a missing value is not a failure.
  EXPECT_EQ(panel.GetValueFromPreference(), 0);
  EXPECT_EQ(a->dataValue(), 0) << "stored value";
  EXPECT_EQ(b->dataValue(), 1) << "nothing stored: the default";

  const std::string zero = "0";
  // Only b's ticket key is written. The preset read takes values from the settings, not the
  // preferences, so a ignores its stored 0 and falls back to 1, while b reads 0.
  ASSERT_THAT(platform::PMPrintSettingsSetValue(&settings, accessB.ticketKey, &zero, false), Succeeds());
  a->setDataValue(7);
  b->setDataValue(7);
  EXPECT_TRUE(panel.GetValueFromPreset());
  EXPECT_EQ(a->dataValue(), 1) << "nothing in the settings: the default";
  EXPECT_EQ(b->dataValue(), 0);
}

// w2's false stops the read before w3; w1 is asked first because windows go in registration order.
TEST_F(PanelTest, PresetReadingStopsAtTheFirstWindowThatFails) {
  AddWindow("w1");
  AddWindow("w2")->presetResult = false;
  AddWindow("w3");
  EXPECT_TRUE(panel.GetValueFromPreset());
  EXPECT_EQ(log, (std::vector<std::string>{"w1.GetValueFromPreset", "w2.GetValueFromPreset"}));
}

// Any failed store makes the result 1, and a later success does not clear it. A failing window
// also stops the windows after it.
TEST_F(PanelTest, PreferenceResultReportsAnyFailedStore) {
  qrk::test::PrivatePreferenceFolders folders;
  static constexpr CtrlAccessInfo access = {0, 0, nullptr, "com.kelvarion.qrn.printsettings.AReference"};
  struct Case {
    const char* name;
    bool firstHasBlock, secondHasBlock;
    std::vector<int> windowResults;
    int result;
    std::size_t windowsAsked;
  };
  // In the fourth case w0 answers 0 and w1 answers 2. The panel returns 1, not 2, and w2 is never
  // logged, so windowsAsked is 2.
  const Case cases[] = {
      {"all stored", true, true, {}, 0, 0},
      {"first control fails, last succeeds", false, true, {}, 1, 0},
      {"controls fail, windows succeed", false, false, {0, 0}, 1, 2},
      {"a window fails: later ones not asked", true, true, {0, 2, 0}, 1, 2},
      {"nothing registered", true, true, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // A fresh owner per case keeps registrations from piling up; its controls still go into the
    // fixture's window.
    BasePrintPanelMNFeatures owner;
    owner.CreatePanel(nullptr);
    // With nothing registered, the store counts as success.
    if (std::string(c.name) != "nothing registered") {
      AddControl(owner, 1, "a", &access);
      AddControl(owner, 2, "b", &access);
      // The ordinary registry keeps registration order, so index 0 is a and index 1 is b.
      auto* a = static_cast<TwoStateControl*>(owner.getCtrlGroupArrayRef()->at(0));
      auto* b = static_cast<TwoStateControl*>(owner.getCtrlGroupArrayRef()->at(1));
      // A control without a data block cannot store.
      if (!c.firstHasBlock) a->dropDataBlock();
      if (!c.secondHasBlock) b->dropDataBlock();
    }
    for (std::size_t i = 0; i < c.windowResults.size(); ++i) {
      auto* child = owner.AdoptWindow(std::make_unique<ChildWindow>("w" + std::to_string(i), &log));
      child->CreatePanel(nullptr);
      child->preferenceResult = c.windowResults[i];
      owner.RunTimeAddNewWindow(child);
    }
    ASSERT_TRUE(owner.SetCurrentPrintSettings(&settings, nullptr, nullptr, &session));
    EXPECT_EQ(owner.SetValueToPreference(), c.result);
    // Controls write no record for a preference store, so the log length counts only the windows
    // asked.
    EXPECT_EQ(log.size(), c.windowsAsked);
  }
}

TEST_F(PanelTest, PrintContextReachesTheWindowsAndAMissingPrinterFails) {
  ChildWindow* child = AddWindow("w");
  // The context is passed down to windows registered before the call, so the child sees the same
  // printer string and settings.
  EXPECT_TRUE(panel.SetCurrentPrintSettings(&settings, nullptr, nullptr, &session));
  ASSERT_NE(panel.GetCurrentPrinterString(), nullptr);
  EXPECT_EQ(*panel.GetCurrentPrinterString(), kPrinter);
  EXPECT_EQ(*child->GetCurrentPrinterString(), kPrinter);
  EXPECT_EQ(child->GetCurrentPMPrintSettings(), &settings);

  platform::PrintSession noPrinter;
  // A session with no current printer makes the call fail and leaves an empty, not null, printer
  // string.
  EXPECT_FALSE(panel.SetCurrentPrintSettings(&settings, nullptr, nullptr, &noPrinter));
  EXPECT_EQ(*panel.GetCurrentPrinterString(), "");
  // SetCurrentPrinterString on its own follows the same rule and also passes the name down to
  // windows.
  EXPECT_FALSE(panel.SetCurrentPrinterString(&noPrinter));
  EXPECT_TRUE(panel.SetCurrentPrinterString(&session));
  EXPECT_EQ(*child->GetCurrentPrinterString(), kPrinter);

  XppdMultimapFeatures map;
  // The PPD map pointer also reaches child windows.
  panel.SetxppdPtr(&map);
  EXPECT_EQ(child->Getxppd(), &map);
}

TEST_F(PanelTest, SetUpAndResetApplyThePPDConstraintsOfInstallableControls) {
  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  ASSERT_TRUE(ppd);
  qrk::test::HostFake callback(ppd.get());
  auto* plain = AddControl(panel, 1, "plain");
  auto* installable = MakeControl(panel, 2, "installable");
  panel.RunTimeAddNewInstallableControl(installable);
  AddWindow("w");

  // The PPD constrains only installable controls, so the plain control and the window write no
  // record. The call also sets the localize table name.
  EXPECT_EQ(panel.InitializeUserPane(nullptr, ppd.get()), 0);
  EXPECT_EQ(panel.GetLocalizeTableName(), "Localizable_T1");
  EXPECT_EQ(log, (std::vector<std::string>{"installable.Constrain(ppd)"}));
  // The views now send their actions to the controls.
  ASSERT_TRUE(static_cast<platform::Button*>(plain->GetControlPtr())->performClick());

  plain->Disable();
  plain->Hide();
  log.clear();
  // ResetControlStatus shows and enables controls again. Without a print context it has no PPD, so
  // no constraint runs.
  panel.ResetControlStatus();
  EXPECT_TRUE(plain->GetControlPtr()->isEnabled());
  EXPECT_FALSE(plain->GetControlPtr()->isHidden());
  EXPECT_TRUE(log.empty()) << "no session: no PPD to constrain with";

  ASSERT_TRUE(panel.SetCurrentPrintSettings(&settings, ppd.get(), &callback, &session));
  // Once SetCurrentPrintSettings has supplied the PPD, ResetCurrentControlStatus constrains the
  // installable control again.
  panel.ResetCurrentControlStatus();
  EXPECT_EQ(log, (std::vector<std::string>{"installable.Constrain(ppd)"}));
}

TEST_F(PanelTest, ScrambleListReachesControlsAndWindows) {
  static constexpr CtrlAccessInfo access = {kValueTypePassword, kValueTypePassword,
                                            "com.kelvarion.qrn.printsettings.PwTicket", nullptr};
  static constexpr CtrlAccessInfo childAccess = {kValueTypePassword, kValueTypePassword,
                                                 "com.kelvarion.qrn.printsettings.ChildPwTicket", nullptr};
  auto* password = AddControl(panel, 1, "pw", &access);
  ChildWindow* child = AddWindow("w");
  auto* childPassword = AddControl(*child, 2, "childPw", &childAccess);
  password->setDataValue(1234);
  childPassword->setDataValue(5678);
  // Views in this list are stored scrambled, including one owned by a child window's control, so
  // the list is passed down to windows.
  const ViewArray scramble = {password->GetControlPtr(), childPassword->GetControlPtr()};
  EXPECT_EQ(panel.SetValueToTicket(&settings, false, &scramble), 0);
  std::string value;
  ASSERT_THAT(platform::PMPrintSettingsGetValue(&settings, access.ticketKey, &value), Succeeds());
  EXPECT_NE(value, "1234");
  ASSERT_THAT(platform::PMPrintSettingsGetValue(&settings, childAccess.ticketKey, &value), Succeeds());
  EXPECT_NE(value, "5678");
  // Without a list, the same value is stored as its plain digits, replacing the scrambled one.
  EXPECT_EQ(panel.SetValueToTicket(&settings, false, nullptr), 0);
  ASSERT_THAT(platform::PMPrintSettingsGetValue(&settings, access.ticketKey, &value), Succeeds());
  EXPECT_EQ(value, "1234");
}

}  // namespace
}  // namespace pde::test
