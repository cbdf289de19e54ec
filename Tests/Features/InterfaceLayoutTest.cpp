// The Features interface file as the bundle ships it: every outlet and tag
// the panel needs, the seven windows with their titles, and a layout a
// person can use: every view inside its parent, no two shown views of one
// parent overlapping, and push buttons side by side or stacked kept apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "Interface/InterfaceDocument.h"
#include "PlatformMatchers.h"
#include "Toolkit/Button.h"

namespace {

using qrk::test::Made;

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Push buttons closer than this read as one control: their bezels touch.
constexpr double kButtonSpacing = 8;

bool IsPushButton(const platform::View& view) {
  auto* button = dynamic_cast<const platform::Button*>(&view);
  return button && button->buttonType() == platform::ButtonType::MomentaryPush;
}

// The free space between two frames that share a row or a column, or a
// negative number when they share neither.
double Gap(const platform::Rect& a, const platform::Rect& b) {
  const bool sameRow = a.y < b.y + b.height && b.y < a.y + a.height;
  const bool sameColumn = a.x < b.x + b.width && b.x < a.x + a.width;
  if (sameRow) return std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  if (sameColumn) return std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return -1;
}

// Every problem of the view's subtree: a child outside its parent, or two
// shown children of one parent overlapping.
void CheckLayout(const platform::View& parent, double width, double height, const std::string& where,
                 std::vector<std::string>& problems) {
  const auto& children = parent.subviews();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const platform::View& child = *children[i];
    const platform::Rect frame = child.frame();
    const std::string name = where + "/" + child.objectName();
    if (frame.x < 0 || frame.y < 0 || frame.x + frame.width > width || frame.y + frame.height > height) {
      problems.push_back(name + " lies outside its parent");
    }
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      if (child.isHidden() || children[j]->isHidden()) continue;
      if (Overlap(frame, children[j]->frame())) problems.push_back(name + " overlaps " + children[j]->objectName());
      if (IsPushButton(child) && IsPushButton(*children[j])) {
        const double gap = Gap(frame, children[j]->frame());
        if (gap >= 0 && gap < kButtonSpacing) problems.push_back(name + " touches " + children[j]->objectName());
      }
    }
    CheckLayout(child, frame.width, frame.height, name, problems);
  }
}

TEST(FeaturesInterface, PanelAndWindowsAreLaidOutInsideThemselvesWithoutOverlap) {
  std::string error;
  auto document = platform::LoadInterfaceFromBundle(*features::test::FeaturesBundle(), "QRPrintFeature", &error);
  ASSERT_THAT(document, Made(error));
  std::vector<std::string> problems;
  const platform::View* panel = document->rootView();
  ASSERT_NE(panel, nullptr);
  CheckLayout(*panel, panel->frame().width, panel->frame().height, "PrintFeaturesView", problems);
  for (const auto& window : document->windows()) {
    CheckLayout(*window->contentView(), window->frame().width, window->frame().height, window->objectName(), problems);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  // The buttons whose tags the file gives, hidden until their feature is
  // built, and the seven windows.
  const struct {
    const char* outlet;
    int tag;
  } buttons[] = {{"pfTabMarginSetupButton", 101},   {"pfSeparatorSetupButton", 102},
                 {"pfNumInSeqSetupButton", 111},    {"pfTrimmerSetupButton", 112},
                 {"pfBookletMarginSetupButton", 0}, {"pfOffsetStackingSetupButton", 0}};
  for (const auto& b : buttons) {
    auto* button = dynamic_cast<platform::Button*>(document->viewNamed(b.outlet));
    ASSERT_NE(button, nullptr) << b.outlet;
    EXPECT_EQ(button->tag(), b.tag) << b.outlet;
    EXPECT_TRUE(button->isHidden()) << b.outlet;
  }
  const std::vector<std::string> windows = {"SeparatorWnd",     "TabMarginWnd",           "TrimmerWnd",
                                            "BookletMarginWnd", "OffsetStackingPagesWnd", "OffsetStackingUnitsWnd",
                                            "NumberInSeqWnd"};
  for (const std::string& name : windows) {
    const platform::Window* window = document->windowNamed(name);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_FALSE(window->title().empty()) << name;
  }
}

}  // namespace
