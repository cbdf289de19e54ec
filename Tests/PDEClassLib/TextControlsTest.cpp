// Text fields, their formatter and confirmation check, and steppers: tables
// of typed texts and values with what the user sees and what is written.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "PDEClassLibFeatures.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Application.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace pde::test {
namespace {

// Digits and the full stop; any character below U+FFFF for the wide case.
inline constexpr TextEditFilterData kNumberFilter = {{{1, {{'.', '9'}}}, {1, {{'.', '9'}}}}, "Bad Margin"};
inline constexpr TextEditFilterData kAnyFilter = {{{1, {{0x20, 0xFF}}}, {1, {{0x20, 0xFFFF}}}}, "Bad Margin"};
inline constexpr CtrlAccessInfo kFieldAccess = {kValueTypeString, 0, nullptr, nullptr};

TEST(TextEditFormatter, RefusesTooLongOrFilteredEditsWithABeep) {
  const struct {
    const TextEditFilterData* filter;
    std::uint32_t maxLength;
    const char* typed;
    const char* shown;  // what the field holds after typing
    int beeps;
  } cases[] = {
      {&kNumberFilter, 3, "2.5", "2.5", 0},
      {&kNumberFilter, 3, "12.5", "12.", 1},                            // the fourth key is refused
      {&kNumberFilter, 3, "2a", "2", 1},                                // a letter breaks the filter
      {&kAnyFilter, 3, "\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9", 0},  // Latin 1: width 1 each
      {&kAnyFilter, 3, "\u65e5\u672c", "\u65e5", 1},                    // width 2 each: the second is refused
  };
  for (const auto& c : cases) {
    platform::TextField field;
    field.setFormatter(std::make_unique<TextEditFormatterMNFeatures>(c.filter, c.maxLength));
    const int before = platform::Application::shared().beepCount();
    const bool accepted = field.performTyping(c.typed);
    EXPECT_EQ(field.stringValue(), c.shown) << c.typed;
    EXPECT_EQ(platform::Application::shared().beepCount() - before, c.beeps) << c.typed;
    EXPECT_EQ(accepted, c.beeps == 0) << c.typed;
    EXPECT_EQ(field.lastErrorDescription(), c.beeps ? kStringTooLong : "") << c.typed;
  }
}

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.CreatePanel(&window);
    auto* view = window.contentView()->addSubview(std::make_unique<platform::TextField>());
    view->setTag(601);
    field = panel.AdoptControl(std::make_unique<TextEditCtrlMNFeatures>());
    field->CreateControl(view, &iniData, nullptr, &kFieldAccess, nullptr, &kNumberFilter);
    panel.RunTimeAddNewControl(field);
    ppd = OpenPPD(FixturePath("controls.ppd"));
    panel.InitializeUserPane(ControlsTestBundle(), ppd.get());
  }
  void TearDown() override { platform::Application::shared().setModalHook(nullptr); }

  TextEditIniData iniData = {"", "", 1, 3};
  platform::Window window;
  PPDHandle ppd;
  BasePrintPanelMNFeatures panel;
  TextEditCtrlMNFeatures* field = nullptr;
};

TEST_F(TextFieldTest, ConfirmationChecksLengthAndFilterAndExplainsARefusal) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"", true}, {"1", true}, {"2.5", true}, {"12.5", false}, {"2a", false}};
  for (const auto& c : cases) {
    platform::Application::shared().clearRecords();
    // Set by program, past the formatter's partial check.
    field->GetControlPtr()->setStringValue(c.text);
    field->GetValueFromUI();
    std::string error;
    EXPECT_EQ(field->InvalidateDataAndReturnError(&error), c.valid) << c.text;
    EXPECT_TRUE(platform::Application::shared().alerts().empty()) << c.text;
    EXPECT_EQ(field->InvalidateData(), c.valid) << c.text;
    const auto& alerts = platform::Application::shared().alerts();
    ASSERT_EQ(alerts.size(), c.valid ? 0u : 1u) << c.text;
    if (!c.valid) {
      EXPECT_EQ(error, "Bad Margin");
      EXPECT_EQ(alerts[0].informativeText, "Enter a margin of 1 to 3 characters.");
      EXPECT_EQ(alerts[0].buttonTitles, std::vector<std::string>{"Close"});
      EXPECT_EQ(std::filesystem::path(alerts[0].iconPath).filename(), "AlertIcon.png");
      EXPECT_EQ(window.firstResponder(), field->GetControlPtr());
    }
  }
}

TEST_F(TextFieldTest, DisplayWidthIsTheSizeAndLongTextIsCutAtACharacter) {
  field->GetControlPtr()->setStringValue("\u65e5\u672c");
  field->GetValueFromUI();
  EXPECT_EQ(field->GetDataBlkSize(), 4u);
  // 128 two-byte characters: the 256-byte block keeps 127 of them whole.
  std::string longText;
  for (int i = 0; i < 128; ++i) longText += "\u00e9";
  field->GetControlPtr()->setStringValue(longText);
  const char* block = static_cast<const char*>(field->GetValueFromUI());
  EXPECT_EQ(std::string(block), longText.substr(0, 254));
}

inline constexpr LittleArrayIniData kStepperIniData = {10, 10, -1, 0, 50, 1};
inline constexpr CtrlAccessInfo kStepperAccess = {kValueTypeNumber, 0, "com.kelvarion.qrn.printsettings.TestArrow",
                                                  nullptr};

TEST(LittleArrayVarnel, WritesOnlyValuesInItsRangeAndSummarisesTenths) {
  const struct {
    std::int32_t value;
    const char* written;  // null: nothing written
    const char* summary;
  } cases[] = {{0, "0", "0.0"}, {25, "25", "2.5"}, {50, "50", "5.0"}, {51, nullptr, "5.1"}, {-1, nullptr, "-0.1"}};
  for (const auto& c : cases) {
    platform::Stepper view;
    LittleArrayVarnelMNFeatures stepper;
    stepper.LittleArrayControl(&view, &kStepperIniData, nullptr, &kStepperAccess, "", "Offset");
    stepper.InitializeCtrl(nullptr, nullptr);
    EXPECT_EQ(view.minValue(), 0);
    EXPECT_EQ(view.maxValue(), 50);
    stepper.setExternalValueToData(&c.value, 4, 2);
    platform::PrintSettings settings;
    EXPECT_EQ(stepper.SetValueToTicket(&settings, false), c.written != nullptr) << c.value;
    std::string value;
    const bool stored =
        platform::PMPrintSettingsGetValue(&settings, kStepperAccess.ticketKey, &value) == platform::kPMNoError;
    EXPECT_EQ(stored, c.written != nullptr) << c.value;
    if (c.written) {
      EXPECT_EQ(value, c.written);
    }
    platform::PlistDictionary dictionary;
    platform::PlistArray order;
    stepper.GetSummaryText(&dictionary, &order);
    EXPECT_EQ(*dictionary["Offset"].asString(), c.summary) << c.value;
  }
}

// A static text is counted like any control and shows its state in its
// colour; a reset brings it back enabled, black and shown.
TEST(StaticTextEditControl, GreysWhileDisabledAndResetsToBlack) {
  const struct {
    const char* ops;  // D disable, E enable, H hide, R reset
    bool enabled, hidden;
  } cases[] = {{"D", false, false}, {"DDE", false, false}, {"DDEE", true, false}, {"DHR", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ops);
    platform::TextField view;
    StaticTextEditControlMNFeatures text;
    text.CreateControl(&view, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (const char* op = c.ops; *op; ++op) {
      switch (*op) {
        case 'D':
          text.Disable();
          break;
        case 'E':
          text.Enable();
          break;
        case 'H':
          text.Hide();
          break;
        case 'R':
          text.ResetStatus();
          break;
      }
    }
    EXPECT_EQ(view.isEnabled(), c.enabled);
    EXPECT_EQ(view.isHidden(), c.hidden);
    EXPECT_EQ(view.textColor(), c.enabled ? platform::Color::black() : platform::Color::lightGray());
  }
}

// Text handed to a field or a static text is shown whole up to its NUL,
// whatever size comes with it: a field's size is a display width, smaller
// than the byte count of wide text.
TEST(TextControls, ExternalTextIsShownWholeWhateverSizeComesWithIt) {
  const std::string wide = "\u65e5\u672c";  // display width 4, 6 bytes
  const std::string longLatin(300, 'a');
  const struct {
    const std::string* text;
    std::uint32_t size;
    std::string shown;
  } cases[] = {
      {&wide, 4, wide},
      {&wide, 0, wide},
      {&wide, 6, wide},
      {&longLatin, 300, longLatin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size));
    platform::TextField fieldView, staticView;
    TextEditCtrlMNFeatures field;
    field.CreateControl(&fieldView, nullptr, nullptr, &kFieldAccess, nullptr, nullptr);
    StaticTextEditControlMNFeatures text;
    text.CreateControl(&staticView, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(field.SetExternalValueToUI(c.text->c_str(), c.size));
    EXPECT_TRUE(text.SetExternalValueToUI(c.text->c_str(), c.size));
    EXPECT_EQ(fieldView.stringValue(), c.shown);
    EXPECT_EQ(staticView.stringValue(), c.shown);
  }
}

}  // namespace
}  // namespace pde::test
