// Shared pieces of the Features plug-in's tests.
#include "FeaturesTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Toolkit/Application.h"
#include "Toolkit/View.h"
#include "Toolkit/Window.h"

namespace features::test {

platform::Bundle* FeaturesBundle() {
  static platform::Bundle* bundle = [] {
    std::string error;
    platform::Bundle* loaded = platform::Bundle::load(FEATURES_BUNDLE, &error);
    if (!loaded) throw std::runtime_error(error);
    return loaded;
  }();
  return bundle;
}

std::filesystem::path ExamplePPD(const std::string& mode) {
  return std::filesystem::path(EXAMPLE_PPDS) / (mode + ".ppd");
}

std::filesystem::path FixturePPD(const std::string& name) { return std::filesystem::path(FEATURES_FIXTURES) / name; }

// Lets user() act while the window runs modally. The hook handles only the first opening of this
// window's own panel and declines any other window.
void RunFeatureWindow(PFFeatureWindowMN& window, const std::function<void()>& user) {
  platform::Window* own = window.GetPanelControlPtr();
  bool acted = false;
  platform::Application::shared().setModalHook([&](platform::Window& open) {
    if (&open != own || acted) return false;
    acted = true;
    user();
    return true;
  });
  window.ActivateWindow();
  // Cleared before the checks, because the hook captures this frame's locals by reference.
  platform::Application::shared().setModalHook({});
  EXPECT_TRUE(acted);
  EXPECT_FALSE(own->isVisible()) << "the window was left open";
}

// Selects each page of the group pop-up in turn and returns the first visible subview whose
// identifier is the keyword, cast to a pop-up (null if it is another kind). The pop-up stays on
// the page where the search stopped. A missing pop-up, a failed selection or no match gives null.
platform::PopUpButton* ShownFeaturesPanel::PageList(const std::string& keyword) const {
  platform::PopUpButton* pages = panel.GroupPopUp();
  for (int page = 0; pages && page < pages->numberOfItems(); ++page) {
    if (!pages->performSelectItem(page)) return nullptr;
    for (const auto& view : panel.GetFeaturesGroupBox()->subviews()) {
      if (view->identifier() == keyword && !view->isHidden()) return dynamic_cast<platform::PopUpButton*>(view.get());
    }
  }
  return nullptr;
}

}  // namespace features::test
