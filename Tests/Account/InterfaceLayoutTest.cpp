// The bundle's interface files as a person sees them: every control inside
// its window, none covering another (except the twins that take turns in
// one place), every caption wide enough for its English text, masked
// password fields, and a keyboard order through every window.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "AccountTestSupport.h"
#include "Bundle/Bundle.h"
#include "Interface/InterfaceDocument.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "PTWindows.h"
#include "PlatformMatchers.h"
#include "PrintTypePDEqrk.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/TextMeasure.h"
#include "Toolkit/Window.h"

namespace jba::test {
namespace {

using platform::View;
using qrk::test::Made;

// Views that share one place because only one of them is ever shown.
const std::set<std::pair<int, int>> kTwins = {
    {3007, 3008}, {2007, 2008}, {4006, 4015}, {4011, 4014}, {4017, 4018},
};

// Uses strict comparisons, so frames that only share an edge do not count. For example, a at x 0
// width 10 and b at x 10: 10 < 10 fails, so there is no overlap. A frame of zero width or height
// never overlaps anything.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Checks the subviews of one container: inside it, and not on each other.
void CheckLayout(const View& container, const std::string& where) {
  const auto& children = container.subviews();
  // Frames are tested against the container's own width and height with a 0 origin, so each
  // child's frame is taken in its container's coordinates, and a child is only compared with its
  // siblings, never with views at other depths.
  for (std::size_t i = 0; i < children.size(); ++i) {
    const platform::Rect r = children[i]->frame();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= container.frame().width &&
                r.y + r.height <= container.frame().height)
        << where << ": " << children[i]->objectName() << " lies outside its window";
    // A view of zero area would pass the containment and overlap checks trivially, so it is
    // refused on its own.
    EXPECT_GT(r.width * r.height, 0) << where << ": " << children[i]->objectName();
    // Starting j after i compares each pair of siblings once.
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      // Twins are found by their tags, not their names, so both views of a pair must carry the
      // tags listed in kTwins.
      const int a = children[i]->tag(), b = children[j]->tag();
      // kTwins stores each pair low tag first, so the pair is ordered with min and max before the
      // lookup: tags 3008 and 3007 become {3007, 3008} and are skipped.
      if (kTwins.count({std::min(a, b), std::max(a, b)})) continue;
      EXPECT_FALSE(Overlap(r, children[j]->frame()))
          << where << ": " << children[i]->objectName() << " covers " << children[j]->objectName();
    }
    // Recursion keeps the same label, so a fault deep in a group is reported under the window's
    // name, and each nested view is checked against its direct parent's frame.
    CheckLayout(*children[i], where);
  }
}

// The text a control shows fits its width (a check box or radio button
// also needs room for its box, a push button for its bezel).
void CheckCaptions(const View& view, const std::string& where) {
  // Only direct subviews are measured here, and the recursion at the end covers every level below,
  // buttons and fields included.
  for (const auto& child : view.subviews()) {
    const double width = child->frame().width;
    if (auto* button = dynamic_cast<const platform::Button*>(child.get())) {
      // A push button gets 12 beyond its text and every other button type gets 22. For example, a
      // check box whose title measures 80 needs a width of at least 102.
      const double extra = button->buttonType() == platform::ButtonType::MomentaryPush ? 12 : 22;
      EXPECT_LE(platform::TextWidth(button->title()) + extra, width) << where << ": " << button->title();
    } else if (auto* popUp = dynamic_cast<const platform::PopUpButton*>(child.get())) {
      // Every item of a pop-up is measured, not just the selected one, because the control shows
      // whichever item is chosen. Each item needs its text width plus 24.
      for (int i = 0; i < popUp->numberOfItems(); ++i) {
        EXPECT_LE(platform::TextWidth(popUp->itemAtIndex(i)->title()) + 24, width)
            << where << ": " << popUp->itemAtIndex(i)->title();
      }
    } else if (auto* field = dynamic_cast<const platform::TextField*>(child.get()); field && !field->isEditable()) {
      EXPECT_LE(platform::TextWidth(field->stringValue()), width) << where << ": " << field->stringValue();
    }
    CheckCaptions(*child, where);
  }
}

TEST(InterfaceLayout, EveryControlHasItsPlaceAndItsCaptionFits) {
  PanelUnderTest t;
  // The panel's root view is checked first, then each of its windows through its own content view.
  const platform::View* panel = t.panel->panelView();
  ASSERT_NE(panel, nullptr);
  CheckLayout(*panel, "panel");
  CheckCaptions(*panel, "panel");
  // The three windows have different types, so each is cast to the shared base to fit one list and
  // reach GetPanelControlPtr.
  for (BasePrintPanelMNAccount* window : {static_cast<BasePrintPanelMNAccount*>(t.panel->getjbaInfoWnd()),
                                          static_cast<BasePrintPanelMNAccount*>(t.panel->getjbaInfoAdminWnd()),
                                          static_cast<BasePrintPanelMNAccount*>(t.panel->getjbaInputWnd())}) {
    platform::Window* frame = window->GetPanelControlPtr();
    ASSERT_NE(frame, nullptr);
    // "no translation" is the fallback text used for a missing key, as Text in PrintTypeTest
    // passes it, so a title equal to it means the window's title was never looked up.
    EXPECT_NE(frame->title(), "no translation");
    // The window title also serves as the label in every failure message for that window.
    CheckLayout(*frame->contentView(), frame->title());
    CheckCaptions(*frame->contentView(), frame->title());
  }
}

TEST(InterfaceLayout, OutletsTagsMaskingAndKeyboardOrder) {
  // Every control of the tables has its view, found by its tag.
  PanelUnderTest t;
  std::vector<CtrlID> tags = {jbaMngTypeLboxID,
                              jbaInfoWndPushID,
                              jbaHelpBtnID,
                              jbaAcountMODETTID,
                              versionstringSTextCtrlIDJBA,
                              jbaAcountMODESTID,
                              jbaAcountMODEPOPUPLISTID,
                              jbaAcountMODESETTingPOPUPLISTID};
  // The ranges are inclusive: 22 + 22 + 19 tags plus the 8 named above give 71 lookups.
  for (CtrlID tag = 3001; tag <= 3022; ++tag) tags.push_back(tag);
  for (CtrlID tag = 2001; tag <= 2022; ++tag) tags.push_back(tag);
  for (CtrlID tag = 4001; tag <= 4019; ++tag) tags.push_back(tag);
  for (CtrlID tag : tags) {
    BaseControlMNAccount* control = t.panel->GetPanelControl(&tag);
    // The check short-circuits, so a missing control fails the expectation without a call through
    // a null pointer.
    EXPECT_TRUE(control && control->GetControlPtr()) << tag;
  }
  // Passwords, and the masked twins, never show their text.
  for (CtrlID tag : {3009, 3014, 2009, 2014, 4008, 4013, 4014, 4015, 4018}) {
    auto* field = dynamic_cast<platform::TextField*>(t.panel->GetPanelControl(&tag)->GetControlPtr());
    // ASSERT stops the test if the view behind a tag is not a text field, before isSecure is
    // called on it.
    ASSERT_NE(field, nullptr) << tag;
    EXPECT_TRUE(field->isSecure()) << tag;
  }
  // Each window's keyboard order goes round its own controls.
  for (const char* file : {kUserWindowInterface, kAdminWindowInterface, kInputWindowInterface}) {
    std::string error;
    // Each interface file is loaded again from the bundle, so the chain that is checked is the one
    // stored in the file, not one the panel may have rewired.
    auto document = platform::LoadInterfaceFromBundle(*AccountBundle(), file, &error);
    ASSERT_THAT(document, Made(error));
    // The walk starts at the first subview of the content view, so that view must be part of the
    // chain.
    const platform::View* start = document->rootWindow()->contentView()->subviews().front().get();
    const platform::View* view = start;
    std::size_t stops = 0;
    // A do-while checks the start view itself. The loop ends on returning to the start or after
    // 100 hops, so a chain that loops without reaching the start still ends.
    do {
      ASSERT_NE(view->nextKeyView(), nullptr) << file << ": " << view->objectName();
      // Every stop must belong to the file's root window, so a chain that strays into another
      // window fails even if it later comes back.
      EXPECT_EQ(view->window(), document->rootWindow()) << file;
      view = view->nextKeyView();
    } while (view != start && ++stops < 100);
    EXPECT_EQ(view, start) << file;
    // The count is not increased on the hop that returns to the start, so a ring of N views ends
    // with stops equal to N - 1: at least 10 means at least 11 views in the ring.
    EXPECT_GE(stops, 10u) << file;
  }
}

TEST(InterfaceLayout, ThePrintTypePanelAndItsWindows) {
  // Private preference folders keep values stored by this test away from the user's and from other
  // tests.
  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::HostFake host(std::filesystem::path(EXAMPLES) / "ppd" / "Default00.ppd", PrinterOfThisTest());
  PrintTypePDEqrk panel(AccountBundle(), &host);
  ASSERT_NE(panel.panelView(), nullptr);
  std::string error;
  // Values are restored before the checks, so the layout is checked in the state a user would
  // first see.
  ASSERT_TRUE(panel.restoreValuesAndReturnError(&error)) << error;
  CheckLayout(*panel.panelView(), "print-type panel");
  CheckCaptions(*panel.panelView(), "print-type panel");
  // Unlike the account panel, this one also has an error window, which is checked like the four
  // setup windows.
  for (BasePrintPanelMNAccount* window : {static_cast<BasePrintPanelMNAccount*>(panel.getSecurePrintWndPtr()),
                                          static_cast<BasePrintPanelMNAccount*>(panel.getSamplePrintWndPtr()),
                                          static_cast<BasePrintPanelMNAccount*>(panel.getDelayedPrintWndPtr()),
                                          static_cast<BasePrintPanelMNAccount*>(panel.getMailBoxPrintWndPtr()),
                                          static_cast<BasePrintPanelMNAccount*>(panel.getErrMsgWindow())}) {
    platform::Window* frame = window->GetPanelControlPtr();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->title(), "no translation");
    CheckLayout(*frame->contentView(), frame->title());
    CheckCaptions(*frame->contentView(), frame->title());
  }
  // The warning's message wraps: its lines fit the label's height.
  platform::Window* warning = panel.getPassCodeAboutWndPtr()->GetPanelControlPtr();
  ASSERT_NE(warning, nullptr);
  CheckLayout(*warning->contentView(), "passcode warning");
  const platform::View* message = warning->viewWithTag(PrintTypeAboutWndMessageTag);
  ASSERT_NE(message, nullptr);
  // The line count divides the message width by 90% of the label width and rounds up. For example,
  // text of width 450 in a label of width 250 gives 450 / 225 = 2 lines.
  const double lines =
      std::ceil(platform::TextWidth(panel.getPassCodeAboutWndPtr()->message()) / (message->frame().width * 0.9));
  // Each line is allowed 18, so the two lines of the example need a label height of at least 36.
  EXPECT_LE(lines * 18, message->frame().height);

  // Every control of the tables has its view; the passcodes are masked.
  std::vector<CtrlID> tags = {101, 102, 103, 104, 105, 106, 201, 202, 203, 211};
  // Each base adds eight tags. Base 1010 gives 1013, 1014, 1015, 1017, 1018, 1019, 2014 and 2015.
  // Four bases make 32, and with the 10 above and the 12 below there are 54 lookups in all.
  for (CtrlID base : {1010, 1020, 1030, 1040}) {
    for (CtrlID tag : {base + 3, base + 4, base + 5, base + 7, base + 8, base + 9, base + 1004, base + 1005}) {
      tags.push_back(tag);
    }
  }
  for (CtrlID tag : {1012, 2012, 1022, 2022, 1026, 2026, 1031, 2031, 1041, 2041, 1042, 2042}) tags.push_back(tag);
  for (CtrlID tag : tags) {
    BaseControlMNAccount* control = panel.GetPanelControl(&tag);
    EXPECT_TRUE(control && control->GetControlPtr()) << tag;
  }
  // In this panel only the Secure and Mailbox passcodes must be masked.
  for (CtrlID tag : {SecureTags::kPasscode, MailBoxTags::kPasscode}) {
    auto* field = dynamic_cast<platform::TextField*>(panel.GetPanelControl(&tag)->GetControlPtr());
    ASSERT_NE(field, nullptr) << tag;
    EXPECT_TRUE(field->isSecure()) << tag;
  }
  // Each window's keyboard order goes round its own controls.
  for (const char* file : {kSecureWindowInterface, kSampleWindowInterface, kDelayedWindowInterface,
                           kMailBoxWindowInterface, kPassCodeWarningInterface}) {
    auto document = platform::LoadInterfaceFromBundle(*AccountBundle(), file, &error);
    ASSERT_THAT(document, Made(error));
    // Unlike the account windows, the start is the first subview that has a next key view at all,
    // so labels outside the chain are skipped.
    const platform::View* start = nullptr;
    for (const auto& child : document->rootWindow()->contentView()->subviews()) {
      if (child->nextKeyView()) {
        start = child.get();
        break;
      }
    }
    ASSERT_NE(start, nullptr) << file;
    const platform::View* view = start;
    std::size_t stops = 0;
    do {
      ASSERT_NE(view->nextKeyView(), nullptr) << file << ": " << view->objectName();
      view = view->nextKeyView();
    } while (view != start && ++stops < 100);
    EXPECT_EQ(view, start) << file;
    // With the count rule above, at least 1 means at least two views in the ring, which allows the
    // small warning window.
    EXPECT_GE(stops, 1u) << file;
  }
}

}  // namespace
}  // namespace jba::test
