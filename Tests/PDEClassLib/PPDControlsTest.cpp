// PPD-bound check boxes and pop-ups on a panel: picking a choice marks the
// PPD through libcups and refreshes the conflict marks of the other
// controls; the run-time laid out variants create their views in a group
// box at their rows.
#include <gtest/gtest.h>

#include <map>

#include "ControlsTestSupport.h"
#include "PDEClassLibFeatures.h"
#include "PlatformMatchers.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

using qrk::test::Succeeds;

namespace user = platform::user;

constexpr CtrlID kDuplexID = 501, kPunchID = 502, kMediaID = 503, kFoldID = 504;

// Thick media (item 2) disables the punch check box through the tables.
inline constexpr const CtrlID* kThickDisables[] = {&kPunchID, nullptr};
inline constexpr CtrlIDList kMediaDisableTable[] = {nullptr, kThickDisables};
inline constexpr CtrlConstrainInfo kMediaCnstrnInfo = {kMediaDisableTable, {}, {}, {}};
inline constexpr CtrlAccessInfo kDuplexAccess = {kValueTypeNumber, 0, "com.kelvarion.qrn.printsettings.TestDuplex",
                                                 nullptr};
inline constexpr PPDCtrlPositionData kLayout = {20, 5, 10, 3};

class PPDControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundle = ControlsTestBundle();
    ppd = OpenPPD(FixturePath("controls.ppd"));
    FillMultimapFromPPD(ppd.get(), &multimap, xConst2Hash_O1O2, xConst2Hash_O1O2C2, xConst2Hash_O1C1O2,
                        xConst2Hash_O1C1O2C2);
    session.setCurrentPrinter(platform::Printer("PPD_Printer"));
    panel.CreatePanel(&window);
    box = window.contentView()->addSubview(std::make_unique<platform::Box>());

    duplex = panel.AdoptControl(std::make_unique<PPDPopupControlMNFeatures>());
    duplex->CreateControl(PopUp(kDuplexID), "Duplex", &duplexIniData, nullptr, &kDuplexAccess, "", nullptr);
    panel.RunTimeAddNewControl(duplex);
    media = panel.AdoptControl(std::make_unique<PPDPopupControlMNFeatures>());
    media->CreateControl(PopUp(kMediaID), "Media", &mediaIniData, &kMediaCnstrnInfo, nullptr, "", nullptr);
    panel.RunTimeAddNewControl(media);
    punch = panel.AdoptControl(std::make_unique<PPDCheckBoxExtMNFeatures>());
    punch->CreateControl(nullptr, "Punch", &punchIniData, nullptr, nullptr, "", 1, 0, box, &kLayout);
    panel.RunTimeAddNewControl(punch);
    fold = panel.AdoptControl(std::make_unique<PPDCheckBoxMNFeatures>());
    auto* foldView = window.contentView()->addSubview(
        std::make_unique<platform::Button>(platform::Rect{}, platform::ButtonType::Switch));
    foldView->setTag(kFoldID);
    fold->PPDCheckBox(foldView, "Fold", &foldIniData, nullptr, nullptr, "");
    panel.RunTimeAddNewControl(fold);

    ASSERT_TRUE(panel.SetCurrentPrintSettings(&settings, ppd.get(), nullptr, &session));
    panel.SetxppdPtr(&multimap);
    panel.InitializeUserPane(bundle, ppd.get());
    // The created check box is found by its tag like any other control.
    ASSERT_NE(punch->GetControlPtr(), nullptr);
    punch->GetControlPtr()->setTag(kPunchID);
    panel.Open();
  }

  platform::PopUpButton* PopUp(int tag) {
    auto* view = window.contentView()->addSubview(std::make_unique<platform::PopUpButton>());
    view->setTag(tag);
    return view;
  }
  std::string Marked(const char* option) {
    const ppd_choice_t* choice = ppdFindMarkedChoice(ppd.get(), option);
    return choice ? choice->choice : "";
  }
  std::vector<bool> ItemsEnabled(PPDPopupControlMNFeatures* control) {
    auto* popUp = static_cast<platform::PopUpButton*>(control->GetControlPtr());
    std::vector<bool> enabled;
    for (int i = 0; i < popUp->numberOfItems(); ++i) enabled.push_back(popUp->itemAtIndex(i)->isEnabled());
    return enabled;
  }

  const platform::Bundle* bundle = nullptr;
  PPDHandle ppd;
  XppdMultimapFeatures multimap;
  platform::PrintSession session;
  platform::PrintSettings settings;
  platform::Window window;
  platform::Box* box = nullptr;
  BasePrintPanelMNFeatures panel;
  ListCtrlIniData duplexIniData = {1, 1, -1, nullptr};
  ListCtrlIniData mediaIniData = {1, 7, -1, nullptr};
  CheckBoxIniData punchIniData = {0, 5, -1, nullptr};
  CheckBoxIniData foldIniData = {0, 5, -1, nullptr};
  PPDPopupControlMNFeatures* duplex = nullptr;
  PPDPopupControlMNFeatures* media = nullptr;
  PPDCheckBoxExtMNFeatures* punch = nullptr;
  PPDCheckBoxMNFeatures* fold = nullptr;
};

TEST_F(PPDControlsTest, SetUpFromThePPD) {
  auto* popUp = static_cast<platform::PopUpButton*>(duplex->GetControlPtr());
  ASSERT_EQ(popUp->numberOfItems(), 3);
  EXPECT_EQ(popUp->itemAtIndex(1)->title(), "Long edge");
  EXPECT_EQ(popUp->itemAtIndex(1)->representedObject(), "Long");
  EXPECT_FALSE(popUp->autoenablesItems());
  // PPD defaults go into the shared records; a default the option lacks
  // leaves the record as it was.
  EXPECT_EQ(duplexIniData.defaultData, 2u);
  EXPECT_EQ(mediaIniData.defaultData, 7u);
  EXPECT_EQ(punchIniData.defaultData, 0u);
  // The marked choice is the value: Long edge, the second item.
  EXPECT_EQ(*static_cast<std::int32_t*>(duplex->GetValueFromControl()), 2);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  // The created check box sits in its row of the group box.
  EXPECT_EQ(punch->GetControlPtr()->superview(), box);
  EXPECT_EQ(punch->GetBounds(), (platform::Rect{20, 70, 250, 25}));
  EXPECT_EQ(static_cast<platform::Button*>(punch->GetControlPtr())->title(), "Punch");
  EXPECT_EQ(static_cast<platform::Button*>(punch->GetControlPtr())->buttonType(), platform::ButtonType::Switch);
  // Two-sided printing is marked, so punching conflicts.
  EXPECT_FALSE(punch->GetControlPtr()->isEnabled());
}

TEST_F(PPDControlsTest, PickingAChoiceMarksThePPDAndRefreshesConflicts) {
  ASSERT_TRUE(user::PickMenuItem(window, kDuplexID, 0));
  EXPECT_EQ(Marked("Duplex"), "None");
  EXPECT_TRUE(punch->GetControlPtr()->isEnabled());

  ASSERT_TRUE(static_cast<platform::Button*>(punch->GetControlPtr())->performClick());
  EXPECT_EQ(Marked("Punch"), "True");
  // Folding lists True before False: checking still marks True.
  ASSERT_TRUE(user::ClickButton(window, kFoldID));
  EXPECT_EQ(Marked("Fold"), "True");

  // Thick media forbids short-edge binding in the two-sided menu, and its
  // table disables the punch check box.
  ASSERT_TRUE(user::PickMenuItem(window, kMediaID, 1));
  EXPECT_EQ(Marked("Media"), "Thick");
  EXPECT_EQ(ItemsEnabled(duplex), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(punch->GetConstrainCount(), 1);
  EXPECT_FALSE(user::PickMenuItem(window, kDuplexID, 2));

  // The marks are the values: nothing goes to the print settings.
  panel.SetValueFromUIToControl();
  panel.SetValueToTicket(&settings, false);
  std::string value;
  EXPECT_NE(platform::PMPrintSettingsGetValue(&settings, kDuplexAccess.ticketKey, &value), platform::kPMNoError);
  EXPECT_TRUE(duplex->BaseSetValueToTicket(&settings, false));
  EXPECT_THAT(platform::PMPrintSettingsGetValue(&settings, kDuplexAccess.ticketKey, &value), Succeeds());
  EXPECT_EQ(value, "1");
}

TEST_F(PPDControlsTest, ConflictingMarkSkipsTheRefreshButAppliesTheTables) {
  ASSERT_TRUE(user::PickMenuItem(window, kDuplexID, 2));
  EXPECT_EQ(Marked("Duplex"), "Short");
  // Thick conflicts with the marked short edge: CUPS reports it, the menus
  // keep their marks, the tables still act.
  ASSERT_TRUE(user::PickMenuItem(window, kMediaID, 1));
  EXPECT_EQ(ItemsEnabled(duplex), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(punch->GetConstrainCount(), 1);
  EXPECT_FALSE(punch->GetControlPtr()->isEnabled());
}

TEST_F(PPDControlsTest, SummaryShowsTheChoiceTextsInTheOptionsOrder) {
  // Punch lists False first, Fold True first; Fold's on text is 31 bytes,
  // too long for the summary's buffer. Media has no marked choice and no
  // PPD default it knows, so it has no value to show.
  const struct {
    int punch, fold;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {1, 1, {{"Two-sided", "Long edge"}, {"Punch", "Punch holes"}, {"Fold", ""}}},
      {0, 0, {{"Two-sided", "Long edge"}, {"Punch", "No holes"}, {"Fold", "Off"}}},
  };
  for (const auto& c : cases) {
    punch->setExternalValueToData(&c.punch, 4, 2);
    fold->setExternalValueToData(&c.fold, 4, 2);
    platform::PlistDictionary dictionary;
    platform::PlistArray order;
    panel.GetSummaryText(&dictionary, &order);
    std::map<std::string, std::string> seen;
    for (const auto& [title, text] : dictionary) seen[title] = *text.asString();
    EXPECT_EQ(seen, c.expected) << "punch " << c.punch;
    EXPECT_EQ(order.size(), 3u);
  }
}

TEST_F(PPDControlsTest, RunTimePopupAndTitleTakeTheirRows) {
  auto* title = panel.AdoptControl(std::make_unique<PPDStaticTextCtrlExtMNFeatures>());
  platform::TextField model;
  model.setEditable(false);
  title->CreateControl(&model, "Duplex", nullptr, nullptr, nullptr, nullptr, 100, 2, 0, box, &kLayout);
  auto* popup = panel.AdoptControl(std::make_unique<PPDPopupControlExtMNFeatures>());
  ListCtrlIniData iniData = {1, 1, -1, nullptr};
  popup->CreateControl(nullptr, "Duplex", &iniData, nullptr, nullptr, "", 300, 100, title, 2, 0, box, &kLayout);
  panel.RunTimeAddNewControl(title);
  panel.RunTimeAddNewControl(popup);
  title->InitializeCtrl(bundle, ppd.get());
  popup->InitializeCtrl(bundle, ppd.get());

  // Row 2 of 3: one row and gap above the bottom offset.
  EXPECT_EQ(title->GetBounds(), (platform::Rect{20, 40, 100, 25}));
  EXPECT_EQ(popup->GetBounds(), (platform::Rect{120, 40, 200, 25}));
  EXPECT_EQ(title->GetControlPtr()->stringValue(), "Two-sided:");
  EXPECT_EQ(title->GetControlPtr()->superview(), box);
  auto* popUp = static_cast<platform::PopUpButton*>(popup->GetControlPtr());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->superview(), box);
  EXPECT_EQ(popUp->menu()->title(), "Two-sided");
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  EXPECT_EQ(popup->GetDefaultValue(), 2);
  EXPECT_EQ(iniData.defaultData, 2u);
  // Unlike other static texts, the title follows its option's PPD calls.
  title->PPDCtrlHide();
  EXPECT_TRUE(title->GetControlPtr()->isHidden());
}

}  // namespace
}  // namespace pde::test
