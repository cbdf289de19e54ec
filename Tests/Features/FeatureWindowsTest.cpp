// The Features panel's feature windows, in-process: each window's shared
// buttons (OK, Cancel, Default, Help) on the example printers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "Help/HelpViewer.h"
#include "PFSeparatorWindow.h"
#include "PFWindows.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/Window.h"

namespace {

using features::test::ExamplePPD;
using features::test::ShownFeaturesPanel;
namespace fs = std::filesystem;

struct BuiltPanel : ShownFeaturesPanel {
  explicit BuiltPanel(const fs::path& ppd) : ShownFeaturesPanel(ppd) {}

  // The panel's feature windows that this printer has, with their help pages.
  struct Entry {
    PFFeatureWindowMN* window;
    const char* name;
    std::string helpPage;
  };
  std::vector<Entry> Windows() const {
    std::vector<Entry> all = {
        {dynamic_cast<PFFeatureWindowMN*>(panel.getTabMarginWnd()), "tab margin", "TabMarginShift.htm"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getBookletMarginWnd()), "booklet margin", "Margins_"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getTrimmerWnd()), "trimmer", "Trimmer.htm"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getSepWnd()), "separator", "SpecifyPosition.htm"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getNumInSeqWnd()), "number in sequence", "NumberInSequence.htm"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getOffsetStackingPagesWnd()), "offset by pages", "PageOffset.htm"},
        {dynamic_cast<PFFeatureWindowMN*>(panel.getOffsetStackingUnitsWnd()), "offset by copies", "PageOffset.htm"}};
    std::vector<Entry> present;
    for (const Entry& entry : all) {
      if (entry.window) present.push_back(entry);
    }
    return present;
  }
};

// Runs the window modally; `user` acts while it is open. Answers whether the
// window was shown at all.
bool RunWindow(PFFeatureWindowMN& window, const std::function<void(platform::Window&)>& user) {
  bool shown = false;
  platform::Application::shared().setModalHook([&](platform::Window& open) {
    shown = true;
    user(open);
    return true;
  });
  window.ActivateWindow();
  platform::Application::shared().setModalHook({});
  return shown;
}

bool Click(BaseControlMNFeatures* button) {
  auto* view = button ? dynamic_cast<platform::Button*>(button->GetControlPtr()) : nullptr;
  return view && view->performClick();
}

TEST(FeatureWindows, EveryWindowHasItsButtonsAndItsHelpPageAndClosesWithCancelOrOK) {
  std::vector<std::string> pages;
  platform::SetHelpPresenter([&pages](const std::string& url) {
    pages.push_back(url);
    return true;
  });
  std::set<std::string> seen;
  for (const char* mode : {"Default00", "Default01", "Default02", "Default03"}) {
    BuiltPanel built(ExamplePPD(mode));
    for (const auto& entry : built.Windows()) {
      seen.insert(entry.name);
      const std::string where = std::string(mode) + " " + entry.name;
      ASSERT_TRUE(entry.window->okButton() && entry.window->cancelButton() && entry.window->helpButton()) << where;
      for (auto* button : {static_cast<BaseControlMNFeatures*>(entry.window->okButton()),
                           static_cast<BaseControlMNFeatures*>(entry.window->cancelButton()),
                           static_cast<BaseControlMNFeatures*>(entry.window->helpButton())}) {
        EXPECT_NE(button->GetControlPtr(), nullptr) << where << ": a button without its view";
      }
      // Help opens a page of the bundle, and the window stays open until
      // Cancel closes it.
      pages.clear();
      bool cancelled = false;
      EXPECT_TRUE(RunWindow(*entry.window, [&](platform::Window& open) {
        EXPECT_TRUE(Click(entry.window->helpButton())) << where;
        EXPECT_TRUE(open.isVisible()) << where << ": Help closed the window";
        cancelled = Click(entry.window->cancelButton());
      })) << where;
      EXPECT_TRUE(cancelled) << where;
      ASSERT_EQ(pages.size(), 1u) << where;
      EXPECT_NE(pages[0].find("/Help/" + entry.helpPage), std::string::npos) << where << ": " << pages[0];
      const std::string file = pages[0].substr(std::string("file://").size());
      EXPECT_TRUE(fs::is_regular_file(file)) << where << ": " << file;
      // OK closes it too (the separator window once it holds a page list).
      bool closed = false;
      EXPECT_TRUE(RunWindow(*entry.window, [&](platform::Window&) {
        if (auto* separator = dynamic_cast<PFSeparatorWndMN*>(entry.window)) {
          separator->pageField()->GetControlPtr()->setStringValue("2");
        }
        closed = Click(entry.window->okButton());
      }));
      EXPECT_TRUE(closed) << where;
    }
  }
  platform::SetHelpPresenter({});
  // Every kind of window is on one example printer or another.
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
