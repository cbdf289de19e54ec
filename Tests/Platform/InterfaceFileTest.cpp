// Interface files: the Qt Designer subset read into views, outlets bound by
// name, a modal window from a file driven to OK, and clear errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "Interface/InterfaceDocument.h"
#include "PlatformMatchers.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/ImageView.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"

namespace platform {
namespace {

using qrk::test::Made;

// This folder holds Panel.ui and the pixmap files it names; loadFromString also resolves pixmap
// names against it.
const std::filesystem::path kFixtures = PLATFORM_FIXTURES;

// The outlets a window class of the plug-ins would keep.
struct OffsetWindowOutlets {
  // Each pointer starts null and is filled by bindOutlets, so a failed bind leaves a null that can
  // be detected.
  Window* window = nullptr;
  Box* pagesBox = nullptr;
  TextField* pagesField = nullptr;
  Stepper* pagesStepper = nullptr;
  PopUpButton* unitPopUp = nullptr;
  Button* autoFitCheck = nullptr;
  Button* inchRadio = nullptr;
  TextField* pagesCaption = nullptr;
  ImageView* alertIcon = nullptr;
  DatePicker* printTime = nullptr;
  Button* okButton = nullptr;
  // A second top-level window of the file, bound by name like any view.
  Window* helpWindow = nullptr;
};

// Loads Panel.ui and binds each outlet by objectName. A load failure returns null, while a failed
// bind only fails the test and still returns the document.
std::unique_ptr<InterfaceDocument> LoadPanel(OffsetWindowOutlets& o) {
  std::string error;
  auto doc = InterfaceDocument::load(kFixtures / "Panel.ui", &error);
  EXPECT_THAT(doc, Made(error));
  if (!doc) return nullptr;
  // Each pair names an objectName and the pointer to fill with the view of that name;
  // "OffsetWindow" names the top widget.
  bool bound = doc->bindOutlets({{"OffsetWindow", o.window},
                                 {"pagesBox", o.pagesBox},
                                 {"pagesField", o.pagesField},
                                 {"pagesStepper", o.pagesStepper},
                                 {"unitPopUp", o.unitPopUp},
                                 {"autoFitCheck", o.autoFitCheck},
                                 {"inchRadio", o.inchRadio},
                                 {"pagesCaption", o.pagesCaption},
                                 {"alertIcon", o.alertIcon},
                                 {"printTime", o.printTime},
                                 {"okButton", o.okButton},
                                 {"helpWindow", o.helpWindow}},
                                &error);
  EXPECT_TRUE(bound) << error;
  // The document is returned even when binding failed, so a test can still inspect what loaded.
  return doc;
}

TEST(InterfaceFileTest, WidgetsBecomeViewsWithTheirProperties) {
  OffsetWindowOutlets o;
  auto doc = LoadPanel(o);
  ASSERT_NE(doc, nullptr);

  EXPECT_EQ(doc->rootWindow(), o.window);
  EXPECT_EQ(o.window->title(), "Offset by pages");
  EXPECT_EQ(o.pagesBox->title(), "Pages");
  // Qt's y = 20 from the top of a 300-high window, 200 high: 80 from the bottom.
  EXPECT_EQ(o.pagesBox->frame(), (Rect{10, 80, 380, 200}));
  EXPECT_EQ(o.pagesField->frame(), (Rect{10, 148, 100, 22}));
  EXPECT_EQ(o.pagesField->superview(), o.pagesBox);  // through the layout
  EXPECT_EQ(o.pagesField->tag(), 301);
  EXPECT_EQ(o.pagesField->stringValue(), "5");
  EXPECT_TRUE(o.pagesField->isEditable());
  EXPECT_EQ(o.pagesStepper->minValue(), 1);
  EXPECT_EQ(o.pagesStepper->maxValue(), 12);
  EXPECT_EQ(o.pagesStepper->intValue(), 5);
  ASSERT_EQ(o.unitPopUp->numberOfItems(), 3);
  EXPECT_EQ(o.unitPopUp->itemAtIndex(2)->title(), "By copies");
  // The index is zero-based: 1 is the second of the three items.
  EXPECT_EQ(o.unitPopUp->indexOfSelectedItem(), 1);
  EXPECT_EQ(o.autoFitCheck->buttonType(), ButtonType::Switch);
  EXPECT_EQ(o.autoFitCheck->intValue(), 1);
  EXPECT_EQ(o.inchRadio->buttonType(), ButtonType::Radio);
  EXPECT_FALSE(o.inchRadio->isEnabled());
  EXPECT_FALSE(o.pagesCaption->isEditable());
  EXPECT_TRUE(o.pagesCaption->isHidden());
  EXPECT_EQ(o.pagesCaption->stringValue(), "Pages per offset:");
  ASSERT_NE(o.alertIcon->image(), nullptr);
  EXPECT_EQ(o.alertIcon->image()->width(), 16);
  // description() has the form YYYY-MM-DD HH:MM:SS +ZZZZ, so characters 11 to 15 are the hour and
  // minutes.
  EXPECT_EQ(o.printTime->dateValue().description().substr(11, 5), "14:30");
  EXPECT_EQ(o.printTime->elements(), DatePicker::Elements::TimeOnly);
  EXPECT_EQ(o.okButton->title(), "OK");
  // viewWithTag searches the window's views, and tag 1 belongs to OK.
  EXPECT_EQ(o.window->viewWithTag(1), o.okButton);

  // A dialog inside the file is a window of its own, not a subview.
  ASSERT_EQ(doc->windows().size(), 2u);
  EXPECT_EQ(o.helpWindow->title(), "Help");
  EXPECT_EQ(o.window->viewWithTag(1), o.okButton);
  // The help window has a view with tag 1 of its own, yet the main window still finds its own OK
  // button, so the dialog's views are not searched from the main window.
  EXPECT_NE(o.helpWindow->viewWithTag(1), nullptr);
}

TEST(InterfaceFileTest, OutletOfAnotherKindOrNameIsReported) {
  std::string error;
  auto doc = InterfaceDocument::load(kFixtures / "Panel.ui", &error);
  ASSERT_THAT(doc, Made(error));
  Button* button = nullptr;
  Stepper* stepper = nullptr;
  Window* window = nullptr;
  // All three bad pairs go into one call, and every error must appear in the single message.
  // pagesBox exists as a view, yet bound to a Window pointer it is reported as a missing outlet,
  // not as a view of another kind.
  EXPECT_FALSE(doc->bindOutlets({{"pagesField", button}, {"noSuchOutlet", stepper}, {"pagesBox", window}}, &error));
  // A pointer of the wrong kind is left null rather than pointed at a mismatched view.
  EXPECT_EQ(button, nullptr);
  EXPECT_NE(error.find("\"pagesField\" is a view of another kind"), std::string::npos) << error;
  EXPECT_NE(error.find("no outlet named \"noSuchOutlet\""), std::string::npos) << error;
  EXPECT_NE(error.find("no outlet named \"pagesBox\""), std::string::npos) << error;
}

TEST(InterfaceFileTest, ModalWindowFromAFileRunsUntilItsOkButton) {
  OffsetWindowOutlets o;
  auto doc = LoadPanel(o);
  ASSERT_NE(doc, nullptr);
  Application& app = Application::shared();
  // OK stops the modal loop, and the stepper copies its value into the field, which the test reads
  // afterwards.
  o.okButton->setAction([&](Control*) { app.stopModal(); });
  o.pagesStepper->setAction([&](Control* sender) { o.pagesField->setIntValue(sender->intValue()); });

  int step = 0;
  bool returned = false;
  // The hook plays one user action per call while the loop runs: step 0 presses the up arrow of
  // tag 302, step 1 picks item 2 of tag 303, and every later step clicks tag 1.
  app.setModalHook([&](Window& modal) {
    // The hook may only run while runModalForWindow has not yet returned.
    EXPECT_FALSE(returned);
    switch (step++) {
      case 0:
        return user::PressStepperArrow(modal, 302, StepperArrow::Up);
      case 1:
        return user::PickMenuItem(modal, 303, 2);
      default:
        return user::ClickButton(modal, 1);
    }
  });
  // kModalResponseStop comes back because OK's action called stopModal.
  EXPECT_EQ(app.runModalForWindow(o.window), kModalResponseStop);
  returned = true;
  // Clearing the hook keeps it from driving the modal windows of later tests.
  app.setModalHook(nullptr);
  EXPECT_EQ(step, 3);
  // Step 0 raised the stepper from 5 to 6 and its action copied that into the field; step 1
  // selected item 2.
  EXPECT_EQ(o.pagesField->stringValue(), "6");
  EXPECT_EQ(o.unitPopUp->indexOfSelectedItem(), 2);
}

TEST(InterfaceFileTest, BadFilesGiveClearErrors) {
  const std::string head = "<?xml version=\"1.0\"?><ui version=\"4.0\">";
  const std::string dialog = "<widget class=\"QDialog\" name=\"w\">";
  // Each case is a document with one fault, and the error must contain its text: an unclosed
  // widget, a wrong root element, no top widget, an unknown class, a number with trailing text, a
  // repeated name, a pixmap outside the folder, a missing pixmap, and a bool that is neither true
  // nor false.
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {head + dialog + "<widget class=\"QPushButton\" name=\"b\">", "malformed XML"},
      {"<?xml version=\"1.0\"?><form/>", "no <ui> element"},
      {head + "</ui>", "exactly one top widget"},
      {head + dialog + "<widget class=\"QTableView\" name=\"t\"/></widget></ui>",
       "widget \"t\" (QTableView): unsupported widget class"},
      {head + dialog +
           "<widget class=\"QPushButton\" name=\"b\"><property name=\"tag\"><number>1x</number></property></widget>"
           "</widget></ui>",
       "property tag is not a number"},
      {head + dialog +
           "<widget class=\"QPushButton\" name=\"b\"/><widget class=\"QCheckBox\" name=\"b\"/></widget></ui>",
       "objectName \"b\" is used twice"},
      {head + dialog +
           "<widget class=\"QLabel\" name=\"i\"><property name=\"pixmap\"><pixmap>../secret.png</pixmap>"
           "</property></widget></widget></ui>",
       "pixmap must name a file in the interface file's folder"},
      {head + dialog +
           "<widget class=\"QLabel\" name=\"i\"><property name=\"pixmap\"><pixmap>Missing.png</pixmap>"
           "</property></widget></widget></ui>",
       "pixmap file cannot be read"},
      {head + dialog +
           "<widget class=\"QCheckBox\" name=\"c\"><property name=\"checked\"><bool>yes</bool></property></widget>"
           "</widget></ui>",
       "property checked is not true or false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // kFixtures is the folder that pixmap names in the string are resolved against.
    EXPECT_EQ(InterfaceDocument::loadFromString(c.text, kFixtures, &error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }

  std::string error;
  // A missing file gives an error that names the file.
  EXPECT_EQ(InterfaceDocument::load(kFixtures / "NoSuchFile.ui", &error), nullptr);
  EXPECT_NE(error.find("NoSuchFile.ui: no such interface file"), std::string::npos) << error;
}

// Widgets nested inside widgets, in a view or a dialog, directly or through
// layouts.
std::string Nested(const std::string& top, std::size_t levels, bool layouts) {
  // Builds levels QFrame widgets, each inside the last and optionally wrapped in a QVBoxLayout
  // item, named f0 inward. For example, two levels without layouts give top, then f0, then f1.
  std::string open, close;
  for (std::size_t i = 0; i < levels; ++i) {
    if (layouts) open += "<layout class=\"QVBoxLayout\"><item>";
    open += "<widget class=\"QFrame\" name=\"f" + std::to_string(i) + "\">";
    // Every level closes with the same text, so appending the closings in the same loop still
    // balances the tags.
    close += layouts ? "</widget></item></layout>" : "</widget>";
  }
  return "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"" + top + "\" name=\"top\">" + open + close +
         "</widget></ui>";
}

// A damaged or hostile file nested far deeper than any real one is refused
// with a reason, not followed until the stack runs out.
TEST(InterfaceFileTest, DeepNestingIsRefused) {
  for (const char* top : {"QWidget", "QDialog"}) {
    for (bool layouts : {false, true}) {
      SCOPED_TRACE(std::string(top) + (layouts ? " with layouts" : ""));
      std::string error;
      // At 100000 levels, loading must stop with the depth-limit message rather than recurse that
      // deep.
      EXPECT_EQ(InterfaceDocument::loadFromString(Nested(top, 100000, layouts), kFixtures, &error), nullptr);
      EXPECT_NE(error.find("nested more than 256 levels deep"), std::string::npos) << error;
      // Deep as no real file is, still read.
      auto doc = InterfaceDocument::loadFromString(Nested(top, 80, layouts), kFixtures, &error);
      ASSERT_THAT(doc, Made(error));
      // f79 is the innermost of 80 levels, so the whole nest was read.
      EXPECT_NE(doc->viewNamed("f79"), nullptr);
    }
  }
}

TEST(InterfaceFileTest, PanelViewFileHasAViewAsRoot) {
  std::string error;
  // This file has a plain widget on top, so rootWindow is null and rootView holds the views.
  auto doc = InterfaceDocument::load(kFixtures / "Sample.plugin/Contents/Resources/QRSample.ui", &error);
  ASSERT_THAT(doc, Made(error));
  EXPECT_EQ(doc->rootWindow(), nullptr);
  ASSERT_NE(doc->rootView(), nullptr);
  auto* setup = dynamic_cast<Button*>(doc->rootView()->viewWithTag(101));
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->title(), "Setup…");
  EXPECT_EQ(setup->frame(), (Rect{10, 66, 80, 24}));
}

}  // namespace
}  // namespace platform
