// The booklet and tab margin shift windows in-process, on the example
// printer: typing, stepping and switching units keep both units together,
// wrong entries are refused with the field's message, Cancel and Default,
// and what reaches the print settings and the summary.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "FeaturesTestSupport.h"
#include "PFMarginWindows.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace {

using features::test::ExamplePPD;
using features::test::FeaturesBundle;
using features::test::ShownFeaturesPanel;
using qrk::test::HostFake;

// The tab window's Default button, as the interface file tags it.
constexpr pde::CtrlID kTabDefaultButtonTag = 218;

struct MarginPanel : ShownFeaturesPanel {
  // Choices of the PPD marked before the panel reads them.
  explicit MarginPanel(const std::map<std::string, std::string>& marks = {})
      : ShownFeaturesPanel(ExamplePPD("Default00"), [&marks](HostFake& host) {
          for (const auto& [option, choice] : marks) ppdMarkOption(host.ppdFile(), option.c_str(), choice.c_str());
        }) {
    platform::Application::shared().clearRecords();
  }

  PFMarginWndMN& booklet() { return *dynamic_cast<PFMarginWndMN*>(panel.getBookletMarginWnd()); }
  PFMarginWndMN& tab() { return *dynamic_cast<PFMarginWndMN*>(panel.getTabMarginWnd()); }

  // Runs the window modally; `user` acts while it is open and must close it.
  // Alerts the window shows are answered with their first button.
  void Run(PFMarginWndMN& margin, const std::function<void()>& user) { features::test::RunFeatureWindow(margin, user); }
};

platform::TextField& Field(BaseControlMNFeatures* control) {
  return *dynamic_cast<platform::TextField*>(control->GetControlPtr());
}
platform::Stepper& Stepper(BaseControlMNFeatures* control) {
  return *dynamic_cast<platform::Stepper*>(control->GetControlPtr());
}
bool Click(BaseControlMNFeatures* control) {
  return dynamic_cast<platform::Button*>(control->GetControlPtr())->performClick();
}

TEST(MarginWindows, TypingSteppingAndSwitchingUnitsKeepBothUnitsTogether) {
  MarginPanel p;
  PFMarginWndMN& booklet = p.booklet();
  p.Run(booklet, [&] {
    EXPECT_TRUE(Field(booklet.mmField()).isHidden());
    EXPECT_TRUE(Field(booklet.inchField()).performReplace("0.5"));
    EXPECT_EQ(Stepper(booklet.inchStepper()).intValue(), 5);
    EXPECT_EQ(Field(booklet.mmField()).stringValue(), "13");  // 12.7 mm
    EXPECT_EQ(Stepper(booklet.mmStepper()).intValue(), 13);
    EXPECT_TRUE(Click(booklet.okButton()));
  });
  PFMarginWndMN& tab = p.tab();
  p.Run(tab, [&] {
    EXPECT_EQ(Field(tab.inchField()).stringValue(), "0.50");
    EXPECT_EQ(Field(tab.mmField()).stringValue(), "12.7");
    EXPECT_TRUE(Click(tab.mmRadio()));
    EXPECT_TRUE(Field(tab.inchField()).isHidden());
    EXPECT_FALSE(Field(tab.mmField()).isHidden());
    EXPECT_TRUE(Field(tab.mmField()).performReplace("15"));
    EXPECT_EQ(Field(tab.inchField()).stringValue(), "0.59");  // 0.5906 inch, held at the maximum
    // At the top a click beeps and changes nothing; one step down is taken.
    EXPECT_TRUE(Stepper(tab.mmStepper()).performClick(platform::StepperArrow::Up));
    EXPECT_EQ(platform::Application::shared().beepCount(), 1);
    EXPECT_EQ(Field(tab.mmField()).stringValue(), "15");
    EXPECT_TRUE(Stepper(tab.mmStepper()).performClick(platform::StepperArrow::Down));
    EXPECT_EQ(Field(tab.mmField()).stringValue(), "14.9");
    EXPECT_EQ(Stepper(tab.inchStepper()).intValue(), 59);
    EXPECT_TRUE(Click(tab.okButton()));
  });
  ASSERT_TRUE(p.panel.saveValuesAndReturnError(nullptr));
  // The job takes the booklet shift in half millimetres and the tab shift
  // in tenths.
  EXPECT_EQ(p.host.setting(BookletMarginMMShiftTicket), "26");
  EXPECT_EQ(p.host.setting(BookletMarginInchesShiftTicket), "5");
  EXPECT_EQ(p.host.setting(TabMarginMMShiftTicket), "149");
  EXPECT_EQ(p.host.setting(TabMarginMMRadioTicket), "1");
  EXPECT_EQ(p.host.setting(AutoFitSwitchTicket), "1");
}

TEST(MarginWindows, AWrongEntryGetsTheFieldsMessageAndTheWindowKeepsTheLastGoodValue) {
  const struct {
    const char* window;
    const char* typed;
    const char* shown;       // what the field holds after the typing
    int beeps;               // keystrokes the field refused
    const char* messageKey;  // null: the entry is accepted
    int stepper;             // the inch stepper afterwards
  } cases[] = {
      {"booklet", "1.1", "1.1", 0, "Message22e2", 0},  // 11 tenths is above 1.0 inch
      {"booklet", "1.", "1.", 0, "Message22e2", 0},    // unfinished
      {"booklet", ".5", ".5", 0, "Message22e2", 0},   {"booklet", "1.0", "1.0", 0, nullptr, 10},
      {"tab", "1", "1", 0, "Message22b2", 50},   // 100 hundredths is above 0.59
      {"tab", "0.555", "0.55", 1, nullptr, 55},  // a fifth character is refused
      {"tab", "x", "", 1, "Message22b2", 50},    // not a character of the field
  };
  for (const auto& c : cases) {
    MarginPanel p;
    PFMarginWndMN& window = std::string(c.window) == "booklet" ? p.booklet() : p.tab();
    const std::string where = std::string(c.window) + " \"" + c.typed + "\"";
    auto& app = platform::Application::shared();
    p.Run(window, [&] {
      platform::TextField& field = Field(window.inchField());
      field.setStringValue("");
      (void)field.performTyping(c.typed);
      EXPECT_EQ(field.stringValue(), c.shown) << where;
      EXPECT_EQ(app.beepCount(), c.beeps) << where;
      EXPECT_EQ(Stepper(window.inchStepper()).intValue(), c.stepper) << where;
      if (!c.messageKey) {
        EXPECT_TRUE(Click(window.okButton()));
        return;
      }
      const std::string message = *LocalizedText(FeaturesBundle(), c.messageKey, std::nullopt);
      // The unit cannot change while the field refuses its entry, and the
      // window cannot close with OK; each time the field's message shows.
      EXPECT_TRUE(Click(window.mmRadio()));
      EXPECT_EQ(window.inchesRadio()->GetControlPtr()->intValue(), 1) << where;
      EXPECT_EQ(window.mmRadio()->GetControlPtr()->intValue(), 0) << where;
      EXPECT_TRUE(Click(window.okButton()));
      EXPECT_TRUE(window.GetPanelControlPtr()->isVisible()) << where;
      ASSERT_EQ(app.alerts().size(), 2u) << where;
      EXPECT_EQ(app.alerts()[0].informativeText, message) << where;
      EXPECT_EQ(app.alerts()[1].informativeText, message) << where;
      EXPECT_EQ(field.stringValue(), c.shown) << where;
      EXPECT_TRUE(Click(window.cancelButton()));
    });
  }
}

// Regression: the summary showed the field's text, so after Cancel it named
// a length the job did not carry.
TEST(MarginWindows, CancelKeepsTheConfirmedLengthWhichTheSummaryShowsAndDefaultRestoresTheTables) {
  MarginPanel p(std::map<std::string, std::string>{{"QRTabMarginShiftEx", "True"}});
  PFMarginWndMN& tab = p.tab();
  p.Run(tab, [&] {
    EXPECT_TRUE(Field(tab.inchField()).performReplace("0.30"));
    EXPECT_TRUE(Click(tab.okButton()));
  });
  p.Run(tab, [&] {
    EXPECT_EQ(Field(tab.inchField()).stringValue(), "0.30");
    EXPECT_TRUE(Field(tab.inchField()).performReplace("0.40"));
    EXPECT_TRUE(Click(tab.cancelButton()));
  });
  ASSERT_TRUE(p.panel.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(p.host.setting(TabMarginInchesShiftTicket), "30");
  EXPECT_EQ(p.host.setting(TabMarginMMShiftTicket), "76");  // 7.62 mm
  const auto summary = p.Summary();
  const std::string key = *LocalizedText(FeaturesBundle(), "Tab Margin Text", std::nullopt);
  ASSERT_TRUE(summary.count(key)) << key;
  EXPECT_EQ(summary.at(key),
            "0.30 " + *LocalizedText(FeaturesBundle(), "Tab Margin Inch Side Static Text", std::nullopt));
  p.Run(tab, [&] {
    EXPECT_EQ(Field(tab.inchField()).stringValue(), "0.30");
    EXPECT_TRUE(Click(tab.GetPanelControl(&kTabDefaultButtonTag)));
    EXPECT_EQ(Field(tab.inchField()).stringValue(), "0.50");
    EXPECT_EQ(Field(tab.mmField()).stringValue(), "12.7");
    EXPECT_TRUE(Click(tab.okButton()));
  });
  ASSERT_TRUE(p.panel.saveValuesAndReturnError(nullptr));
  EXPECT_EQ(p.host.setting(TabMarginMMShiftTicket), "127");
}

}  // namespace
