// Shared pieces of the Features plug-in's tests.
#include "FeaturesTestSupport.h"

#include <stdexcept>

#include "Toolkit/View.h"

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
