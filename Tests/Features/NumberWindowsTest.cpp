// The offset stacking list and the number windows (number in sequence,
// offset per page, offset per copy): opening them, the numbers they take,
// and what reaches the job, in-process and through the built qrk-print.
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FeaturesTestHost.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace {

namespace fs = std::filesystem;
using features::test::ExamplePPD;
using features::test::FeaturesBundle;
using features::test::TestHost;

// Window and button tags of the offset windows.
constexpr int kPagesOK = 604, kPagesCancel = 605;
constexpr int kUnitsCancel = 705;

struct Panel {
  explicit Panel(const std::function<void(TestHost&)>& before = {})
      : host(ExamplePPD("Default00")), panel(&host, FeaturesBundle()) {
    if (before) before(host);
    panel.supportedPPDOptionKeys();
    window.setBorrowedContentView(panel.panelView());
    restored = panel.restoreValuesAndReturnError(nullptr);
  }
  ~Panel() { window.setBorrowedContentView(nullptr); }

  // The list showing the keyword, with its page of the group box shown
  // (a hidden list takes no user action).
  platform::PopUpButton* List(const std::string& keyword) const {
    platform::PopUpButton* pages = panel.GroupPopUp();
    for (int page = 0; pages && page < pages->numberOfItems(); ++page) {
      if (!pages->performSelectItem(page)) return nullptr;
      for (const auto& view : panel.GetFeaturesGroupBox()->subviews()) {
        if (view->identifier() == keyword && !view->isHidden()) return dynamic_cast<platform::PopUpButton*>(view.get());
      }
    }
    return nullptr;
  }

  qrk::test::PrivatePreferenceFolders preferences;
  TestHost host;
  PrintFeaturesPDEqrk panel;
  platform::Window window;
  bool restored = false;
};

// Records the windows that open; each is closed with the button of `close`.
struct OpenedWindows {
  explicit OpenedWindows(int close) {
    platform::Application::shared().setModalHook([this, close](platform::Window& window) {
      titles.push_back(window.title());
      return platform::user::ClickButton(window, close);
    });
  }
  ~OpenedWindows() { platform::Application::shared().setModalHook({}); }
  std::vector<std::string> titles;
};

TEST(OffsetStackingList, ChoosingByPagesOrByCopiesOpensItsWindowOnlyWhenTheChoiceChanges) {
  Panel built;
  platform::PopUpButton* jog = built.List("QRJog");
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
    OpenedWindows windows(step.close);
    ASSERT_TRUE(jog->performSelectItem(step.item)) << step.item;
    EXPECT_EQ(windows.titles, step.opened) << step.item;
  }
  EXPECT_EQ(built.host.marked("QRJog"), "Pages");
  EXPECT_EQ(built.panel.getOffsetStackingValue(), 4);
}

// Regression: the list's own key was written before the host had accepted
// the "QRJog" choice, so a refused choice left a job whose key said
// "offset by pages" while the PPD said otherwise. The key follows only an
// accepted choice.
TEST(OffsetStackingList, ItsKeyIsWrittenOnlyOnceTheHostAcceptedTheChoice) {
  for (const bool refuse : {false, true}) {
    Panel built([](TestHost& host) { ppdMarkOption(host.ppdFile(), "QRJog", "Pages"); });
    ASSERT_EQ(built.panel.getOffsetStackingValue(), 4);
    built.host.refuseChoices(refuse);
    EXPECT_EQ(built.panel.shouldPrint(), !refuse);
    EXPECT_EQ(built.host.setting(OffsetStackingListTicket), refuse ? "" : "4") << refuse;
  }
}

}  // namespace
